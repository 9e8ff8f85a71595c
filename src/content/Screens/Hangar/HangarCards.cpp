/*
 * Builds one hangar card for an item: its icon or paint swatch, badges, price, description and
 * keys. HangarParts::Card creates the visuals and collects their handles in CardParts, then gives
 * UI_Item a Restyle callback that redraws them from the card's purchased, equipped and selected
 * state. Items other than paints also get an UpgradeButton of the matching kind, which shares the
 * upgrade key and the price label with the rest of the card.
 */
#include "content/Robots/RobotPaints.h"
#include "content/Screens/Hangar/HangarParts.h"
#include "content/Screens/Style.h"
#include "game/Data/ItemConversion.h"
#include "game/Frontend/Menu/CharacterHangarPositionChanger.h"
#include "game/Progression/Hangar/UpgradeButton.h"
#include "platform/Core/Enum.h"
#include "platform/Ui/Image.h"

namespace Gearvolt {
namespace {

constexpr Color Grey = Color::Hex(0x6F6F6F);
constexpr Color CardOwned = Color::Hex(0x22305A);
constexpr Color CardLocked = Color::Hex(0x182241);

/// The landing effect of a freshly shown part on the hangar stage.
void EquipEffect(Item item) {
  // Without a hangar stage in the scene there is nothing to play the effect on.
  if (!CharacterHangarPositionChanger::HasInstance()) return;
  CharacterHangarPositionChanger& stage = *CharacterHangarPositionChanger::Instance;
  // Each conversion gives a value only for items it accepts, so an item that none of the three
  // accepts plays nothing.
  if (auto weapon = ItemConversion::ToWeapon(item)) stage.PlayWeaponEquipEffect(*weapon);
  if (auto head = ItemConversion::ToUpperBody(item)) stage.PlayUpperbodyEquipEffect(*head);
  if (auto body = ItemConversion::ToLowerBody(item)) stage.PlayLowerbodyEquipEffect(*body);
}

// Builds a key across the card, `top` below its upper edge, and leaves it hidden. The upgrade key
// at 288 is 72 high and ends at 360, just above the second row at 362.
Button& CardKey(SceneObject& card, const std::string& name, const char* caption, Color face, float top) {
  Button& key = Style::KeyButton(card, name, caption, face, 196.0f);
  key.Box().Anchor({0.5f, 0.0f}).Place({0.0f, top}, {196.0f, 72.0f});
  key.Box().Pivot = {0.5f, 0.0f};
  key.Object().SetActive(false);
  return key;
}

/// A paint's two colours, as a round swatch in place of a rendered icon.
void Swatch(SceneObject& well, Paint paint) {
  const PaintScheme scheme = RobotPaints::Scheme(paint);
  // A radius of half the side turns the plates into discs: 70 for 140 here, and 40 for 80 below.
  Image& main = UiBuild::Add<Image>(well, "SwatchMain", Plate{scheme.Main, 70.0f, Style::Shadow, 10.0f});
  main.Box().Anchor({0.5f, 0.5f}).Place({-18.0f, -8.0f}, {140.0f, 140.0f});
  main.Touchable = false;
  Image& trim = UiBuild::Add<Image>(well, "SwatchTrim", Plate{scheme.Trim, 40.0f, Style::Shadow, 8.0f});
  trim.Box().Anchor({0.5f, 0.5f}).Place({46.0f, 46.0f}, {80.0f, 80.0f});
  trim.Touchable = false;
}

struct CardParts {
  Handle<Image> Icon;
  Handle<SceneObject> Lock, Equipped, LevelBadge, PriceCoin;
  Handle<Label> Price;
  /// The item's line of description, which gives way to the card's keys while it is selected.
  Handle<SceneObject> Info;
};

// Sets the parts from the card's present state without remembering an earlier one, so it can run
// again after any change. The handles are tested because some stay empty, such as the icon on a
// paint card.
void Restyle(const UI_Item& card, const CardParts& parts) {
  const bool owned = card.IsPurchased();
  if (parts.Icon) parts.Icon->Look.Face = owned || card.Item_Type == Item_Type::Paint ? Color::White() : Grey;
  if (parts.Lock) parts.Lock->SetActive(!owned);
  if (parts.Equipped) parts.Equipped->SetActive(card.IsEquipped());
  if (parts.Info) parts.Info->SetActive(!card.IsSelected);
  // For the other kinds the level and price labels belong to the UpgradeButton that was given
  // them, so they are not touched here.
  if (card.Item_Type != Item_Type::Paint) return;
  // Paints have no levels: the card shows its price until it is owned.
  if (parts.LevelBadge) parts.LevelBadge->SetActive(false);
  // A paint costing 500 shows the coin and "500" until it is bought; then both the coin and the
  // text go.
  if (parts.PriceCoin) parts.PriceCoin->SetActive(!owned);
  if (parts.Price) parts.Price->Text = owned ? "" : std::to_string(card.BuyCost);
}

/// The icon well at the top of a card, with its lock and its equipped badge.
CardParts IconWell(SceneObject& card, Item item) {
  CardParts parts;
  Image& well = UiBuild::Add<Image>(card, "IconWell", Plate{Style::Track, 16.0f});
  well.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 10.0f}, {196.0f, 196.0f});
  well.Box().Pivot = {0.5f, 0.0f};
  well.Touchable = false;
  // A paint gets a swatch and leaves parts.Icon empty; any other item gets a picture that Restyle
  // can grey while it is locked.
  if (auto paint = ItemConversion::ToPaint(item)) {
    Swatch(well.Object(), *paint);
  } else {
    Image& icon = UiBuild::Add<Image>(well.Object(), "Icon", Plate{Color::White(), 16.0f});
    icon.Box().Stretch();
    icon.Texture = HangarScreens::IconOf(item);
    icon.Touchable = false;
    parts.Icon = icon;
  }
  Image& lock = UiBuild::Add<Image>(well.Object(), "Lock", Plate{Style::Navy, 20.0f, Style::Shadow, 6.0f});
  lock.Box().Anchor({1.0f, 0.0f}).Place({-10.0f, 10.0f}, {44.0f, 44.0f});
  lock.Touchable = false;
  HangarScreens::Glyph(lock.Object(), "LockIcon", "\uF33E", Style::Yellow, 28.0f);
  parts.Lock = &lock.Object();
  Image& badge = UiBuild::Add<Image>(well.Object(), "Equipped", Plate{Style::Green, 16.0f});
  badge.Box().Anchor({0.0f, 0.0f}).Place({10.0f, 12.0f}, {112.0f, 32.0f});
  badge.Touchable = false;
  Style::Text(badge.Object(), "EquippedLabel", "EQUIPPED", 22.0f).OutlineWidth = 1.5f;
  parts.Equipped = &badge.Object();
  return parts;
}

/// The level badge and the price under the title.
UpgradeButtonDesign InfoLine(SceneObject& card) {
  // Only the level and price labels are filled in here. Card adds the upgrade key and its caption
  // once that key exists.
  UpgradeButtonDesign texts;
  Image& badge = UiBuild::Add<Image>(card, "LevelBadge", Plate{Style::Track, 14.0f});
  badge.Box().Anchor({0.0f, 0.0f}).Place({10.0f, 252.0f}, {84.0f, 34.0f});
  badge.Box().Pivot = {0.0f, 0.0f};
  badge.Touchable = false;
  Label& caption = Style::Text(badge.Object(), "LevelCaption", "LV", 22.0f);
  caption.Box().Anchor({0.0f, 0.5f}).Place({8.0f, -1.0f}, {36.0f, 30.0f});
  caption.Tint = Style::Yellow;
  texts._lvlTxt = Style::Text(badge.Object(), "Level", "1", 24.0f);
  texts._lvlTxt->Box().Anchor({0.0f, 0.5f}).Place({42.0f, -1.0f}, {38.0f, 30.0f});
  // The coin is not returned: Card finds it, like the level badge, by its object name, so a rename
  // has to be made in both places.
  HangarScreens::Glyph(card, "PriceCoin", "\uF178", Style::Yellow, 28.0f)
      .Box()
      .Anchor({1.0f, 0.0f})
      .Place({-90.0f, 254.0f}, {30.0f, 30.0f});
  Label& price = Style::Text(card, "Price", "", 26.0f);
  price.Box().Anchor({1.0f, 0.0f}).Place({-8.0f, 252.0f}, {78.0f, 34.0f});
  price.Horizontal = HorizontalAlign::Left;
  texts._upgradePriceTxt = price;
  return texts;
}

template <class Kind>
void AddUpgrade(SceneObject& card, UpgradeButtonDesign design) {
  card.Add<UpgradeButton<Kind>>(std::move(design));
}

// Turns the item kind, known only at run time, into the template argument that UpgradeButton
// needs. With no default case, a compiler can warn when a new kind is left out. For a paint the
// design is simply dropped.
void AddUpgradeOfKind(SceneObject& card, Item_Type kind, UpgradeButtonDesign design) {
  switch (kind) {
    case Item_Type::Weapon:
      return AddUpgrade<WeaponUpgrade>(card, std::move(design));
    case Item_Type::LowerBody:
      return AddUpgrade<LowerBodyUpgrade>(card, std::move(design));
    case Item_Type::Head:
      return AddUpgrade<HeadUpgrade>(card, std::move(design));
    case Item_Type::Equipment:
      return AddUpgrade<EquipmentUpgrade>(card, std::move(design));
    case Item_Type::Paint:
      return;
  }
}

}  // namespace

void HangarParts::Card(SceneObject& row, Item item) {
  // An item without a kind of its own is treated as a weapon, which also decides the upgrade type
  // attached at the end.
  const Item_Type kind = ItemConversion::KindOf(item).value_or(Item_Type::Weapon);
  const HangarItemLook& look = HangarScreens::LookOf(item);
  const std::string name = std::string(EnumInfo<Item>::Name(item));
  Button& card = UiBuild::Add<Button>(row, name, Style::Panel(CardOwned));
  card.Box().Size = {CardSize.x, CardSize.y};
  card.SquashScale = 0.97f;
  CardParts parts = IconWell(card.Object(), item);
  Label& title = Style::Text(card.Object(), "Title", look.Title, 28.0f);
  title.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 212.0f}, {200.0f, 36.0f});
  title.AutoShrink = true;
  UpgradeButtonDesign texts = InfoLine(card.Object());
  // Lies in the same band as the keys, which is why Restyle hides it while the card is selected.
  Label& info = Style::Text(card.Object(), "Info", look.Info, 22.0f);
  info.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 298.0f}, {192.0f, 132.0f});
  info.Tint = Color::Hex(0xAEB8DA);
  info.Vertical = VerticalAlign::Top;
  info.AutoShrink = true;
  info.MinFontSize = 22.0f;
  parts.Info = &info.Object();
  // The same label goes to Restyle and to the upgrade button: Restyle writes it for paints, and
  // paints get no upgrade button, so the two don't compete.
  parts.Price = texts._upgradePriceTxt;
  if (Transform* badge = card.Object().GetTransform().Find("LevelBadge")) parts.LevelBadge = &badge->Object();
  if (Transform* coin = card.Object().GetTransform().Find("PriceCoin")) parts.PriceCoin = &coin->Object();
  UI_ItemDesign design;
  design.Item = item;
  design.Item_Type = kind;
  design.BuyCost = look.Price;
  design.Btn_Card = card;
  design.Btn_Upgrade = CardKey(card.Object(), name + "_Upgrade", "UPGRADE", Style::Blue, 288.0f);
  design.Btn_Equip = CardKey(card.Object(), name + "_Equip", "EQUIP", Style::Green, 362.0f);
  // Shares its place with the equip key, so the two are alternatives and must not be shown
  // together.
  design.Btn_Buy = CardKey(card.Object(), name + "_Buy", "BUY", Style::Yellow, 362.0f);
  design.PlayEquipEffect = EquipEffect;
  design._onPickScale = 1.03f;
  Handle<Button> face = card;
  // The handles are captured by value because the callback outlives this function and its locals.
  design.Restyle = [parts, face](const UI_Item& self) {
    Restyle(self, parts);
    if (!face) return;
    // Ownership picks the card's colour and selection its border, so the two states show
    // independently: a locked card can still be outlined in yellow.
    face->Look.Face = self.IsPurchased() ? CardOwned : CardLocked;
    face->Look.Border = self.IsSelected ? Style::Yellow : Color::Clear();
    face->Look.BorderWidth = self.IsSelected ? 5.0f : 0.0f;
  };
  // The key is read from `design` here, before `design` is moved into UI_Item below; after that
  // move its handles can no longer be relied on.
  texts._upgradeButton = design.Btn_Upgrade;
  if (Transform* caption = design.Btn_Upgrade->GetTransform().Find("Label"))
    texts._upgradeTxt = caption->Object().Get<Label>();
  card.Object().Add<UI_Item>(std::move(design));
  AddUpgradeOfKind(card.Object(), kind, std::move(texts));
}

}  // namespace Gearvolt
