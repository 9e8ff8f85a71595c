#pragma once
/// Between hangar items and the part kinds they stand for, by an explicit table (the two orders
/// differ: Weapon_Cannon precedes Weapon_Minigun, LowerBody_Matrix precedes LowerBody_Triangle).

#include <optional>

#include "game/Data/Enums.h"

namespace Gearvolt {

/// A static class.
class ItemConversion {
 public:
  ItemConversion() = delete;

  /// The group an item belongs to; nothing for Item::None.
  static std::optional<Item_Type> KindOf(Item item);

  /// The part an item stands for; nothing when it is an item of another group.
  static std::optional<WeaponType> ToWeapon(Item item);
  static std::optional<UpperBodyType> ToUpperBody(Item item);
  static std::optional<LowerBodyType> ToLowerBody(Item item);
  static std::optional<EquipmentType> ToEquipment(Item item);
  static std::optional<Paint> ToPaint(Item item);

  /// The item of a part; Item::None for a part kind's None.
  static Item FromWeapon(WeaponType weapon);
  static Item FromUpperBody(UpperBodyType head);
  static Item FromLowerBody(LowerBodyType body);
  static Item FromEquipment(EquipmentType equipment);
  static Item FromPaint(Paint paint);
};

}  // namespace Gearvolt
