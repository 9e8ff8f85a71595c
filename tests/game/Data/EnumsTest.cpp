/*
 * Checks that the game's enumerations keep their numbers and names, and that items convert to
 * parts and back without loss. The conversion tests walk the whole item list and compare names, so
 * a wrongly paired item is caught even if it converts back correctly. The remaining tests pin
 * selected numbers and the quest names, which serve as saved keys.
 */
#include "game/Data/Enums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/Data/ItemConversion.h"
#include "game/Data/QuestType.h"

namespace Gearvolt {
namespace {

TEST(Enums, ItemsConvertToPartsByNameNotByOffset) {
  EXPECT_EQ(ItemConversion::ToWeapon(Item::Weapon_Minigun), WeaponType::Minigun);
  EXPECT_EQ(ItemConversion::ToWeapon(Item::Weapon_Cannon), WeaponType::Cannon);
  EXPECT_EQ(ItemConversion::ToWeapon(Item::Weapon_Rocket), WeaponType::MultipleMissiles);
  EXPECT_EQ(ItemConversion::ToWeapon(Item::Weapon_Tesla), WeaponType::Lightning);
  EXPECT_EQ(ItemConversion::ToLowerBody(Item::LowerBody_Matrix), LowerBodyType::Matrix);
  EXPECT_EQ(ItemConversion::ToLowerBody(Item::LowerBody_Triangle), LowerBodyType::Triangle);
  // An item of another kind gives no value rather than a wrong part. None is treated differently
  // in each direction: a part's None becomes Item::None, but Item::None belongs to no kind.
  EXPECT_EQ(ItemConversion::ToWeapon(Item::Head_Chicken), std::nullopt);
  EXPECT_EQ(ItemConversion::FromWeapon(WeaponType::None), Item::None);
  EXPECT_EQ(ItemConversion::KindOf(Item::None), std::nullopt);
}

/// Every item but the rocket and the tesla carries its part's name after the group prefix.
template <class Part>
std::string ExpectedItemName(const char* prefix, Part part) {
  std::string name(EnumName(part));
  if (name == "MultipleMissiles") name = "Rocket";
  if (name == "Lightning") name = "Tesla";
  return std::string(prefix) + name;
}

TEST(Enums, EveryItemRoundTripsThroughItsPartUnderTheMatchingName) {
  // Indexed by the numeric value of the item's kind, so the order here must follow that
  // enumeration.
  const char* prefixes[] = {"Head_", "LowerBody_", "Weapon_", "Equipment_", "Paint_"};
  for (int i = 0; i < EnumInfo<Item>::Count; ++i) {
    const auto item = static_cast<Item>(i);
    const auto kind = ItemConversion::KindOf(item);
    if (item == Item::None) continue;
    ASSERT_TRUE(kind) << EnumName(item);
    const char* prefix = prefixes[static_cast<int>(*kind)];
    // If no conversion below accepts the item, the name stays empty and `back` stays None, and
    // both expectations at the end of the loop fail.
    std::string name;
    Item back = Item::None;
    if (auto p = ItemConversion::ToWeapon(item))
      name = ExpectedItemName(prefix, *p), back = ItemConversion::FromWeapon(*p);
    if (auto p = ItemConversion::ToUpperBody(item))
      name = ExpectedItemName(prefix, *p), back = ItemConversion::FromUpperBody(*p);
    if (auto p = ItemConversion::ToLowerBody(item))
      name = ExpectedItemName(prefix, *p), back = ItemConversion::FromLowerBody(*p);
    if (auto p = ItemConversion::ToEquipment(item))
      name = ExpectedItemName(prefix, *p), back = ItemConversion::FromEquipment(*p);
    if (auto p = ItemConversion::ToPaint(item))
      name = ExpectedItemName(prefix, *p), back = ItemConversion::FromPaint(*p);
    EXPECT_EQ(name, EnumName(item));
    EXPECT_EQ(back, item);
  }
}

TEST(Enums, NumbersThatTravelAreFixed) {
  EXPECT_EQ(static_cast<int>(Teams::TeamI), 8);
  EXPECT_EQ(static_cast<int>(Teams::TeamK), 9);
  EXPECT_EQ(EnumName(static_cast<Teams>(9)), "TeamK");
  EXPECT_EQ(EnumInfo<Teams>::Count, 13);
  EXPECT_EQ(static_cast<int>(Item::Weapon_Cannon), 4);
  EXPECT_EQ(static_cast<int>(Item::LowerBody_Triangle), 14);
  EXPECT_EQ(static_cast<int>(Item::Equipment_Healer), 20);
  // Paints start right after the equipment: ten of them take 21 to 30, which puts Item::None at
  // 31.
  EXPECT_EQ(static_cast<int>(Item::Paint_BeyazGri), 21);
  // None closes each part kind and the item list; a power-up's None opens its kind.
  EXPECT_EQ(static_cast<int>(WeaponType::None), 6);
  EXPECT_EQ(static_cast<int>(UpperBodyType::None), 4);
  EXPECT_EQ(static_cast<int>(LowerBodyType::None), 6);
  EXPECT_EQ(static_cast<int>(EquipmentType::None), 5);
  EXPECT_EQ(static_cast<int>(Paint::None), 10);
  EXPECT_EQ(static_cast<int>(Item::None), 31);
  EXPECT_EQ(static_cast<int>(PowerUpType::None), 0);
}

TEST(Enums, QuestNamesAreTheirSavedKeys) {
  EXPECT_EQ(EnumName(static_cast<QuestType>(11)), "MPVFFA50");
  EXPECT_EQ(EnumName(static_cast<QuestType>(24)), "MOSTDMG100");
  EXPECT_EQ(ParseEnum<QuestType>("MPVFFA50"), QuestType::MPVFFA50);
  // Two swapped letters are enough to be refused; parsing does not look for a near match.
  EXPECT_EQ(ParseEnum<QuestType>("MVPFFA50"), std::nullopt);
  EXPECT_EQ(EnumName(QuestType::KMNGU10), "KMNGU10");
  EXPECT_EQ(EnumName(QuestType::KUCNN10), "KUCNN10");
  EXPECT_EQ(static_cast<int>(QuestType::UMGN2), 73);
  // Repeated names would collapse in the set, so reaching the full count proves that each quest
  // has a name of its own.
  std::set<std::string_view> names;
  for (int i = 0; i < EnumInfo<QuestType>::Count; ++i) {
    const auto quest = static_cast<QuestType>(i);
    names.insert(EnumName(quest));
    EXPECT_EQ(ParseEnum<QuestType>(EnumName(quest)), quest);
  }
  EXPECT_EQ(names.size(), 91u);
  // One past the last quest yields an empty name instead of reading beyond the table.
  EXPECT_EQ(EnumName(static_cast<QuestType>(91)), "");
}

}  // namespace
}  // namespace Gearvolt
