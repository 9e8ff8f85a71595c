/*
 * Converts in both directions between hangar items and robot parts. Five constant tables, one per
 * part group, hold the item and part pairs, and two search templates scan them: PartOf from item
 * to part, ItemOf from part to item. The public methods only choose the table, and KindOf asks the
 * item-to-part methods in turn to learn the group. Both directions share the same rows, so they
 * cannot disagree, and a new item or part is unknown here until it has a row.
 */
#include "game/Data/ItemConversion.h"

#include <array>
#include <utility>

namespace Gearvolt {
namespace {

// N must equal the number of rows written. Too many rows do not compile, but too few leave
// zero-valued pairs at the end, which the searches would treat as real rows.
template <class Part, std::size_t N>
using Table = std::array<std::pair<Item, Part>, N>;

// The names on the two sides do not always match: Weapon_Rocket stands for MultipleMissiles and
// Weapon_Tesla for Lightning.
constexpr Table<WeaponType, 6> Weapons{{{Item::Weapon_Cannon, WeaponType::Cannon},
                                        {Item::Weapon_Minigun, WeaponType::Minigun},
                                        {Item::Weapon_Rocket, WeaponType::MultipleMissiles},
                                        {Item::Weapon_Tesla, WeaponType::Lightning},
                                        {Item::Weapon_Boxer, WeaponType::Boxer},
                                        {Item::Weapon_Baseball, WeaponType::Baseball}}};
constexpr Table<UpperBodyType, 4> Heads{{{Item::Head_Cyclops, UpperBodyType::Cyclops},
                                         {Item::Head_BoxHead, UpperBodyType::BoxHead},
                                         {Item::Head_Chicken, UpperBodyType::Chicken},
                                         {Item::Head_CyberCat, UpperBodyType::CyberCat}}};
constexpr Table<LowerBodyType, 6> LowerBodies{{{Item::LowerBody_Armored, LowerBodyType::Armored},
                                               {Item::LowerBody_BigFoot, LowerBodyType::BigFoot},
                                               {Item::LowerBody_Mars, LowerBodyType::Mars},
                                               {Item::LowerBody_Matrix, LowerBodyType::Matrix},
                                               {Item::LowerBody_Triangle, LowerBodyType::Triangle},
                                               {Item::LowerBody_Tachi, LowerBodyType::Tachi}}};
constexpr Table<EquipmentType, 5> Equipment{{{Item::Equipment_Mine, EquipmentType::Mine},
                                             {Item::Equipment_PowerUp, EquipmentType::PowerUp},
                                             {Item::Equipment_Dash, EquipmentType::Dash},
                                             {Item::Equipment_Shield, EquipmentType::Shield},
                                             {Item::Equipment_Healer, EquipmentType::Healer}}};
constexpr Table<Paint, 10> Paints{{{Item::Paint_BeyazGri, Paint::BeyazGri},
                                   {Item::Paint_BeyazYesil, Paint::BeyazYesil},
                                   {Item::Paint_KirmiziTurkuaz, Paint::KirmiziTurkuaz},
                                   {Item::Paint_KoyuGriMor, Paint::KoyuGriMor},
                                   {Item::Paint_MaviMor, Paint::MaviMor},
                                   {Item::Paint_PembeMor, Paint::PembeMor},
                                   {Item::Paint_TurkuazMor, Paint::TurkuazMor},
                                   {Item::Paint_TuruncuMavi, Paint::TuruncuMavi},
                                   {Item::Paint_TuruncuSari, Paint::TuruncuSari},
                                   {Item::Paint_YesilKirmizi, Paint::YesilKirmizi}}};

// Scans from the front, so the first row with the item would win if one were repeated. The tables
// have at most ten rows.
template <class Part, std::size_t N>
std::optional<Part> PartOf(const Table<Part, N>& table, Item item) {
  for (const auto& [entry, part] : table) {
    if (entry == item) return part;
  }
  // An empty optional, not a default part, keeps a miss apart from a real part whose value is
  // zero.
  return std::nullopt;
}

template <class Part, std::size_t N>
Item ItemOf(const Table<Part, N>& table, Part part) {
  for (const auto& [item, entry] : table) {
    if (entry == part) return item;
  }
  // A part without a row, such as a part kind's None, ends here.
  return Item::None;
}

}  // namespace

// Each test asks whether a part was found, not what its value is, so a part of value zero still
// counts. No item stands in two tables, so the order of the tests does not change the answer.
// Weapon_Tesla, for example, misses the heads and lower bodies, is found among the weapons and
// gives Item_Type::Weapon.
std::optional<Item_Type> ItemConversion::KindOf(Item item) {
  if (ToUpperBody(item)) return Item_Type::Head;
  if (ToLowerBody(item)) return Item_Type::LowerBody;
  if (ToWeapon(item)) return Item_Type::Weapon;
  if (ToEquipment(item)) return Item_Type::Equipment;
  if (ToPaint(item)) return Item_Type::Paint;
  return std::nullopt;
}

std::optional<WeaponType> ItemConversion::ToWeapon(Item item) { return PartOf(Weapons, item); }
std::optional<UpperBodyType> ItemConversion::ToUpperBody(Item item) { return PartOf(Heads, item); }
std::optional<LowerBodyType> ItemConversion::ToLowerBody(Item item) { return PartOf(LowerBodies, item); }
std::optional<EquipmentType> ItemConversion::ToEquipment(Item item) { return PartOf(Equipment, item); }
std::optional<Paint> ItemConversion::ToPaint(Item item) { return PartOf(Paints, item); }

Item ItemConversion::FromWeapon(WeaponType weapon) { return ItemOf(Weapons, weapon); }
Item ItemConversion::FromUpperBody(UpperBodyType head) { return ItemOf(Heads, head); }
Item ItemConversion::FromLowerBody(LowerBodyType body) { return ItemOf(LowerBodies, body); }
Item ItemConversion::FromEquipment(EquipmentType equipment) { return ItemOf(Equipment, equipment); }
Item ItemConversion::FromPaint(Paint paint) { return ItemOf(Paints, paint); }

}  // namespace Gearvolt
