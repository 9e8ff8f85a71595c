/*
 * Builds the bar at the top of the economy screens: the profile card at the left and the energy,
 * coin and gem counters at the right. Bar makes an EconomyBar and passes it through the builders,
 * each of which stores handles to the widgets that need updating later. The counters share one
 * pill layout from Counter, with a callback drawing the icon. Icon and Coin are also used outside
 * the bar, so a change to them shows elsewhere.
 */
#include "content/Screens/Economy/EconomyScreens.h"
#include "content/Screens/Style.h"

namespace Gearvolt {
namespace {

constexpr float CounterTop = 16.0f;

/// Shows a tag only while its label has something to say.
class HideWhenEmpty final : public Component {
 public:
  Handle<SceneObject> Tag;
  Handle<Label> Text;

 protected:
  void LateUpdate() override {
    // Does nothing once either handle is empty.
    if (Tag && Text) Tag->SetActive(!Text->Text.empty());
  }
};
constexpr float CounterHeight = 80.0f;
constexpr float RightEdge = -120.0f;  // the settings button sits right of the counters

const Color Gold = Color::Hex(0xFFC933);
const Color GoldDeep = Color::Hex(0xC98A12);
const Color Gem = Color::Hex(0x4FE3FF);
const Color Bolt = Color::Hex(0xB8FF3D);

Plate Pill() {
  return {Style::Navy.WithAlpha(0.9f), 28.0f, Style::Shadow, 12.0f, {0.0f, 6.0f}, {}, 0.0f, Color::Hex(0x34467A), 3.0f};
}

/// A counter: a dark pill with its icon on a disc at the left and its amount.
Label& Counter(SceneObject& bar, std::string name, float right, float width,
               const std::function<void(SceneObject&)>& icon) {
  Image& pill = UiBuild::Add<Image>(bar, name + "Counter", Pill());
  // The pill is 16 lower in height than CounterHeight and starts 8 further down, so the 80 high
  // icon slot sticks out by 8 above and below it.
  pill.Box().Anchor({1.0f, 0.0f}).Place({right, CounterTop + 8.0f}, {width, CounterHeight - 16.0f});
  RectTransform& slot = UiBuild::Node(pill.Object(), "Icon");
  slot.Anchor({0.0f, 0.5f}).Place({-14.0f, 0.0f}, {CounterHeight, CounterHeight});
  icon(slot.Object());
  // The label gets the plain name and the pill the one with "Counter" added. The name is moved
  // here because this is its last use.
  Label& value = Style::Text(pill.Object(), std::move(name), "0", 34.0f);
  // Starts at 76, just inside the icon's box, and stops 16 short of the pill's right end: a 170
  // wide pill leaves 78 for the number, and longer amounts shrink to fit.
  value.Box().Anchor({0.0f, 0.5f}).Place({CounterHeight - 4.0f, -2.0f}, {width - CounterHeight - 12.0f, 56.0f});
  value.Horizontal = HorizontalAlign::Left;
  value.AutoShrink = true;
  value.Wrap = false;
  return value;
}

void CardAvatarAndName(Button& card, EconomyBar& bar) {
  Image& frame = UiBuild::Add<Image>(card.Object(), "CardAvatarFrame", Plate{Style::Yellow, 18.0f});
  frame.Box().Anchor({0.0f, 0.5f}).Place({10.0f, -3.0f}, {80.0f, 80.0f});
  // Images on the card take no touches, so a press on them still reaches the card's button.
  frame.Touchable = false;
  Image& avatar = UiBuild::Add<Image>(frame.Object(), "CardAvatar", Plate{Color::White(), 14.0f});
  // The inset of 4 leaves the yellow frame showing as a rim around a 72 by 72 picture.
  avatar.Box().Stretch(4.0f);
  avatar.Touchable = false;
  bar.CardAvatar = avatar;
  Label& name = Style::Text(card.Object(), "PlayerName", "", 34.0f);
  name.RichText = false;  // a player's name is shown as typed
  name.Face = FontFace::Names;
  name.Horizontal = HorizontalAlign::Left;
  name.AutoShrink = true;
  name.Wrap = false;
  name.Box().Anchor({0.0f, 0.0f}).Place({106.0f, 12.0f}, {290.0f, 42.0f});
  bar.Nickname = name;
}

void CardLevel(Button& card, EconomyBar& bar) {
  Image& badge = UiBuild::Add<Image>(card.Object(), "LevelBadge",
                                     Plate{Style::Blue, 14.0f, {}, 0.0f, {}, Style::Blue.Shade(0.6f), 5.0f});
  badge.Box().Anchor({0.0f, 0.0f}).Place({106.0f, 54.0f}, {118.0f, 30.0f});
  badge.Touchable = false;
  Label& level = Style::Text(badge.Object(), "PlayerLevel", "LV 1", 22.0f);
  level.Box().Position.y = -2.0f;
  bar.Level = level;
  Label& edit = EconomyScreens::Icon(card.Object(), "EditIcon", "\uF3EB", Color::Hex(0x8A93B8), 30.0f);
  edit.Box().Anchor({1.0f, 0.5f}).Place({-14.0f, -3.0f}, {36.0f, 36.0f});
}

void ProfileCard(SceneObject& canvas, EconomyBar& bar) {
  Plate look = Style::Key(Style::Navy);
  look.Border = Color::Hex(0x34467A);
  look.BorderWidth = 3.0f;
  Button& card = UiBuild::Add<Button>(canvas, "ProfileCard", look);
  card.Box().Anchor({0.0f, 0.0f}).Place({24.0f, 16.0f}, {416.0f, 96.0f});
  card.SquashScale = 0.96f;
  CardAvatarAndName(card, bar);
  CardLevel(card, bar);
  bar.ProfileCard = card;
}

void EnergyCounter(SceneObject& canvas, EconomyBar& bar, float right) {
  Label& value = Counter(canvas, "EnergyLabel", right, 200.0f, [](SceneObject& slot) {
    Image& disc =
        UiBuild::Add<Image>(slot, "Disc", Plate{Color::Hex(0x2E7D1F), 33.0f, {}, 0.0f, {}, {}, 0.0f, Bolt, 4.0f});
    disc.Box().Stretch(6.0f);
    disc.Touchable = false;
    EconomyScreens::Icon(disc.Object(), "Bolt", "\uF241", Bolt, 46.0f);
  });
  // Makes room for the plus key at the right end: the label's 200 - 92 = 108 shrinks to 58.
  value.Box().Size.x -= 50.0f;
  bar.EnergyLabel = value;
  // Counter returns just the label, so the pill is reached as its parent. Putting a node between
  // the two would hang the tag and the key in the wrong place.
  SceneObject& pill = value.Object().GetTransform().Parent()->Object();
  Image& tag = UiBuild::Add<Image>(
      pill, "EnergyTimerTag", Plate{Color::Hex(0x0B1226), 11.0f, {}, 0.0f, {}, {}, 0.0f, Color::Hex(0x34467A), 2.0f});
  tag.Box().Anchor({0.5f, 1.0f}).Place({-8.0f, 8.0f}, {104.0f, 28.0f});
  tag.Touchable = false;
  Label& timer = Style::Text(tag.Object(), "EnergyTimer", "", 19.0f);
  timer.Box().Position.y = -1.0f;
  timer.Tint = Bolt;
  timer.OutlineWidth = 0.0f;
  timer.DropShadow = {0.0f, 0.0f};
  bar.EnergyTimer = timer;
  // Sits on the pill and not on the tag, because a component on a hidden object gets no more
  // updates and could never show the tag again.
  auto& hide = pill.Add<HideWhenEmpty>();
  hide.Tag = &tag.Object();
  hide.Text = timer;
  Button& plus = UiBuild::Add<Button>(pill, "EnergyButton", Style::Key(Style::Green));
  plus.Box().Anchor({1.0f, 0.5f}).Place({-6.0f, -2.0f}, {50.0f, 50.0f});
  plus.Look.Radius = 14.0f;
  EconomyScreens::Icon(plus.Object(), "Plus", "\uF415", Color::White(), 36.0f).Box().Position.y = -3.0f;
  bar.EnergyButton = plus;
}

}  // namespace

Label& EconomyScreens::Icon(SceneObject& parent, std::string name, const char* glyph, Color tint, float size) {
  Label& icon = Style::Text(parent, std::move(name), glyph, size);
  icon.Face = FontFace::Icons;
  icon.Tint = tint;
  icon.RichText = false;
  return icon;
}

// Corners, rims and star scale with the size, so one drawing serves the bar's 58 and the splash's
// 56. The radius of 0.46 of the size is close to half, which makes the square look round.
Image& EconomyScreens::Coin(SceneObject& parent, std::string name, float size) {
  Image& coin = UiBuild::Add<Image>(
      parent, std::move(name),
      Plate{Gold, size * 0.46f, Style::Shadow, 6.0f, {0.0f, 3.0f}, GoldDeep, size * 0.08f, GoldDeep, size * 0.07f});
  coin.Box().Size = {size, size};
  coin.Touchable = false;
  Image& face = UiBuild::Add<Image>(coin.Object(), "Face", Plate{Color::Hex(0xFFE07A), size * 0.29f});
  face.Box().Stretch(size * 0.2f);
  face.Touchable = false;
  Label& star = Icon(coin.Object(), "Star", "\uF4CE", GoldDeep, size * 0.5f);
  star.OutlineWidth = 0.0f;
  star.DropShadow = {0.0f, 0.0f};
  return coin;
}

EconomyBar EconomyScreens::Bar(SceneObject& canvas) {
  EconomyBar bar;
  ProfileCard(canvas, bar);
  constexpr float Gap = 18.0f;
  Label& gems = Counter(canvas, "GemLabel", RightEdge, 170.0f, [](SceneObject& slot) {
    Label& gem = Icon(slot, "Gem", "\uF1C8", Gem, 62.0f);
    gem.Outline = Color::Hex(0x0B3A66);
    gem.OutlineWidth = 3.0f;
  });
  bar.GemLabel = gems;
  // The callback runs inside Counter, before Bar returns, so it may write to the local bar through
  // a reference.
  Label& coins = Counter(canvas, "CoinLabel", RightEdge - 170.0f - Gap, 210.0f, [&bar](SceneObject& slot) {
    Image& coin = Coin(slot, "CoinIcon", 58.0f);
    coin.Box().Anchor({0.5f, 0.5f});
    bar.CoinIcon = coin.Box();
  });
  bar.CoinLabel = coins;
  // Counters are laid out from the right, each past the widths and gaps before it. The gems end at
  // -120, the coins at -120 - 170 - 18 = -308 and the energy at -536, so a new width for one must
  // be repeated in the sums after it.
  EnergyCounter(canvas, bar, RightEdge - 170.0f - 210.0f - 2.0f * Gap);
  return bar;
}

}  // namespace Gearvolt
