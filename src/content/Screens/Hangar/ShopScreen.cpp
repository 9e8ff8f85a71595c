/*
 * Builds the shop: a balance pill, a free coin offer tied to a rewarded ad, four coin packs priced
 * in gems, and a separate modal that confirms an exchange. The functions here lay out widgets and
 * pass them to components, which do the work: WalletView for the balance, DailyRewardHandler for
 * the offer, ShopCoinSlot for each pack and CoinPurchaseValidation for the confirmation. Shop
 * calls the builders in turn and then hides its own modal. The confirmation hangs on the canvas
 * rather than inside the shop panel, and hides itself when built.
 */
#include "content/Screens/Economy/EconomyScreens.h"
#include "content/Screens/Hangar/HangarScreens.h"
#include "content/Screens/Style.h"
#include "game/Progression/DailyReward/DailyRewardHandler.h"
#include "game/Progression/Market/WalletView.h"
#include "game/Progression/Shop/GemExchange.h"
#include "platform/Ui/Layout.h"

namespace Gearvolt {
namespace {

// The columns fill this width: margin 40, the daily card 252, a gap of 24 and the packs 736 end at
// x 1052, which leaves 28 on the right.
constexpr Vector2 PanelSize{1080.0f, 600.0f};
constexpr Vector2 PackSize{172.0f, 300.0f};

// The tags are typed by hand, not computed, so a changed amount needs its tag checked. The first
// pack gives 500 / 10 = 50 coins a gem; 1200 / 20 = 60 is 20% more, 3250 / 50 = 65 is 30% more,
// and 7000 / 100 = 70 is the best rate.
struct Pack {
  int Coins;
  int Gems;
  // Must not be null, since PackSlot reads its first character; an empty string means no badge.
  const char* Tag;
};

/// Gems buy coins, a little cheaper by the pack.
constexpr Pack Packs[] = {{500, 10, ""}, {1200, 20, "+20%"}, {3250, 50, "+30%"}, {7000, 100, "BEST"}};

void Balance(SceneObject& panel) {
  Image& pill = UiBuild::Add<Image>(panel, "ShopBalance", Plate{Style::Track, 30.0f});
  pill.Box().Anchor({0.0f, 0.0f}).Place({40.0f, 36.0f}, {370.0f, 60.0f});
  pill.Touchable = false;
  HangarScreens::Glyph(pill.Object(), "CoinGlyph", "\uF178", Style::Yellow, 34.0f)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({16.0f, 0.0f}, {40.0f, 40.0f});
  Label& coins = Style::Text(pill.Object(), "ShopCoinLabel", "0", 28.0f);
  coins.Box().Anchor({0.0f, 0.5f}).Place({62.0f, -2.0f}, {120.0f, 44.0f});
  coins.Horizontal = HorizontalAlign::Left;
  HangarScreens::Glyph(pill.Object(), "GemGlyph", "\uF1C8", Style::Violet, 32.0f)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({196.0f, 0.0f}, {40.0f, 40.0f});
  Label& gems = Style::Text(pill.Object(), "ShopGemLabel", "0", 28.0f);
  gems.Box().Anchor({0.0f, 0.5f}).Place({242.0f, -2.0f}, {110.0f, 44.0f});
  gems.Horizontal = HorizontalAlign::Left;
  // Both arguments are labels, so their order is what ties coins to the left figure and gems to
  // the right one. The zeros written above are placeholders for the view to replace.
  pill.Object().Add<WalletView>(WalletViewDesign{coins, gems});
}

// The whole card is the button, and the coin, the amount and the price are laid on top of it. The
// amount and price labels start empty; their numbers travel in the ShopCoinSlotDesign.
void PackSlot(SceneObject& row, const Pack& pack, int index) {
  Button& slot = UiBuild::Add<Button>(row, "CoinPack_" + std::to_string(index), Style::Panel(Style::NavyLight));
  slot.Box().Size = PackSize;
  slot.SquashScale = 0.95f;
  // The coin grows with the pack: 54, 68, 82 and 96 for indexes 0 to 3. The largest ends at y 44 +
  // 96 = 140, just above the amount at 150, so a fifth step of 110 would run into it.
  Image& coin = EconomyScreens::Coin(slot.Object(), "PackCoin", 54.0f + 14.0f * static_cast<float>(index));
  coin.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 44.0f}, coin.Box().Size);
  Label& coins = Style::Text(slot.Object(), "PackCoins", "", 36.0f);
  coins.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 150.0f}, {160.0f, 44.0f});
  coins.AutoShrink = true;
  coins.Tint = Style::Yellow;
  if (*pack.Tag) {
    Image& tag = UiBuild::Add<Image>(slot.Object(), "PackTag", Plate{Style::Red, 14.0f});
    tag.Box().Anchor({1.0f, 0.0f}).Place({-10.0f, 10.0f}, {84.0f, 32.0f});
    tag.Touchable = false;
    Style::Text(tag.Object(), "PackTagLabel", pack.Tag, 22.0f);
  }
  Image& price = UiBuild::Add<Image>(slot.Object(), "PackPrice", Style::Key(Style::Violet));
  price.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -16.0f}, {150.0f, 76.0f});
  // The price is drawn like a key but is only a picture. Touch is off so that a press on it goes
  // to the slot beneath.
  price.Touchable = false;
  HangarScreens::Glyph(price.Object(), "Gem", "\uF1C8", Color::White(), 32.0f)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({14.0f, -4.0f}, {36.0f, 36.0f});
  Label& gems = Style::Text(price.Object(), "PackGems", "", 32.0f);
  gems.Box().Anchor({0.0f, 0.5f}).Place({56.0f, -4.0f}, {80.0f, 44.0f});
  // Filled by position: coins come before gems in both the labels and the numbers, and a swap
  // would still compile.
  slot.Object().Add<ShopCoinSlot>(ShopCoinSlotDesign{slot, coins, gems, pack.Coins, pack.Gems, {}});
}

void DailyOffer(World& world, const GameServices& services, SceneObject& panel) {
  Image& card = UiBuild::Add<Image>(panel, "DailyOffer", Style::Panel(Style::NavyLight));
  card.Box().Anchor({0.0f, 0.0f}).Place({40.0f, 130.0f}, {252.0f, 430.0f});
  card.Touchable = false;
  auto& group = card.Object().Add<CanvasGroup>();
  Label& title = Style::Text(card.Object(), "DailyTitle", "FREE COINS", 30.0f);
  title.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 22.0f}, {230.0f, 40.0f});
  title.Tint = Style::Green;
  HangarScreens::Glyph(card.Object(), "DailyGlyph", "\uF567", Style::Blue, 86.0f)
      .Box()
      .Anchor({0.5f, 0.0f})
      .Place({0.0f, 72.0f}, {120.0f, 100.0f});
  Label& count = Style::Text(card.Object(), "DailyRewardCount", "", 24.0f);
  count.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 190.0f}, {232.0f, 64.0f});
  count.AutoShrink = true;
  Button& watch = Style::KeyButton(card.Object(), "DailyRewardButton", "+0", Style::Green, 212.0f);
  watch.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -28.0f}, {212.0f, 84.0f});
  // The handler needs the key's caption to replace the "+0". This relies on KeyButton naming its
  // caption object "Label" and putting a Label component on it.
  Label& caption = *watch.Object().GetTransform().Find("Label")->Object().Get<Label>();
  DailyRewardDesign design{watch, group, count, caption, nullptr, nullptr, services.Online.Offers};
  // Copied into a local pointer so that the closures below hold the pointer itself and not the
  // services parameter, which they may outlive.
  RewardedAds* ads = services.Online.Ads;
  // Asked afresh at each call; without an ad service the answer is simply no.
  design.AdReady = [ads] { return ads && ads->IsReady(); };
  auto& handler =
      world.Create("DailyReward", &panel.GetTransform()).Add<DailyRewardHandler>(*services.Store, std::move(design));
  // Set after Add because it needs the finished handler. The closure is kept in the handler it
  // refers to, so that reference lasts as long as the closure does.
  handler.ShowAd = [ads, &handler](RewardAdType type) { HangarScreens::ShowRewardedAd(ads, handler, type); };
}

// The component is placed on the modal's root, the same object that the design receives as a
// pointer and that is switched off at the end.
void Confirmation(SceneObject& canvas) {
  SceneObject& panel = EconomyScreens::Modal(canvas, "GemExchangePanel", {560.0f, 420.0f});
  SceneObject& root = panel.GetTransform().Parent()->Object();
  Label& ask = Style::Text(panel, "ExchangeTitle", "BUY COINS?", 44.0f);
  ask.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 40.0f}, {480.0f, 56.0f});
  ask.Tint = Style::Yellow;
  Image& coin = EconomyScreens::Coin(panel, "ExchangeCoin", 64.0f);
  coin.Box().Anchor({0.5f, 0.0f}).Place({-110.0f, 140.0f}, coin.Box().Size);
  Label& coins = Style::Text(panel, "ExchangeCoins", "", 44.0f);
  coins.Box().Anchor({0.5f, 0.0f}).Place({40.0f, 142.0f}, {240.0f, 60.0f});
  HangarScreens::Glyph(panel, "ExchangeGem", "\uF1C8", Style::Violet, 44.0f)
      .Box()
      .Anchor({0.5f, 0.0f})
      .Place({-110.0f, 222.0f}, {60.0f, 60.0f});
  Label& gems = Style::Text(panel, "ExchangeGems", "", 44.0f);
  gems.Box().Anchor({0.5f, 0.0f}).Place({40.0f, 222.0f}, {240.0f, 60.0f});
  Button& confirm = Style::KeyButton(panel, "ConfirmExchangeButton", "CONFIRM", Style::Green, 400.0f);
  confirm.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -40.0f}, {400.0f, 84.0f});
  root.Add<CoinPurchaseValidation>(CoinPurchaseDesign{coins, gems, confirm, &root, {}, Color::White(), Style::Red});
  root.SetActive(false);
}

}  // namespace

void HangarScreens::Shop(World& world, const GameServices& services, SceneObject& canvas) {
  SceneObject& panel = EconomyScreens::Modal(canvas, "ShopPanel", PanelSize);
  SceneObject& root = panel.GetTransform().Parent()->Object();
  Label& title = Style::Text(panel, "ShopTitle", "SHOP", 52.0f);
  title.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 30.0f}, {300.0f, 64.0f});
  title.Tint = Style::Yellow;
  Balance(panel);
  DailyOffer(world, services, panel);
  RectTransform& packs = UiBuild::Node(panel, "CoinPacks");
  // Four packs of 172 and three gaps of 16 make 736. The counts and the gap are written out here,
  // for the row below and again as the list's Spacing, so another pack or gap means changing them
  // all.
  packs.Anchor({0.0f, 0.0f}).Place({316.0f, 130.0f}, {4.0f * PackSize.x + 3.0f * 16.0f, 430.0f});
  Label& caption = Style::Text(packs.Object(), "PacksCaption", "GEMS FOR COINS", 26.0f);
  caption.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 30.0f}, {600.0f, 36.0f});
  caption.Tint = Color::Hex(0xAEB8DA);
  RectTransform& row = UiBuild::Node(packs.Object(), "PackRow");
  row.Anchor({0.5f, 1.0f}).Place({0.0f, -24.0f}, {4.0f * PackSize.x + 3.0f * 16.0f, PackSize.y});
  auto& list = row.Object().Add<ListLayout>();
  list.Direction = Flow::Horizontal;
  list.Spacing = 16.0f;
  int index = 0;
  // The index gives each slot its name and its coin size, so the table's order also decides which
  // coin looks biggest.
  for (const Pack& pack : Packs) PackSlot(row.Object(), pack, index++);
  Confirmation(canvas);
  root.SetActive(false);
  OpenWith(world, "ShopButton", &root);
}

}  // namespace Gearvolt
