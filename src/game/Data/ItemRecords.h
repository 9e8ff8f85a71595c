#pragma once
/// The saved item list's entries and the loadout.

#include <boost/describe/class.hpp>

#include "game/Data/Enums.h"
#include "platform/Json/Dictionary.h"

namespace Gearvolt {

/// One hangar item: whether it is owned and how far it is upgraded.
struct Data_Item {
  /// The item's own value, except 0 for heads and paints in the first-run list.
  Gearvolt::Item Item = Gearvolt::Item::Head_Cyclops;
  int MaxLevel = 0;
  /// From 1; 0 for paints, which have no levels.
  int Level = 0;
  bool IsPurchased = false;

  bool operator==(const Data_Item&) const = default;
};
BOOST_DESCRIBE_STRUCT(Data_Item, (), (Item, MaxLevel, Level, IsPurchased))

using ItemList = Dictionary<Item, Data_Item>;

/// The loadout: the parts the player has chosen.
struct Data_Items {
  UpperBodyType UpperBody = UpperBodyType::Cyclops;
  LowerBodyType LowerBody = LowerBodyType::Armored;
  Gearvolt::WeaponType WeaponType = Gearvolt::WeaponType::Minigun;
  Gearvolt::EquipmentType EquipmentType = Gearvolt::EquipmentType::Healer;
  Gearvolt::Paint Paint = Gearvolt::Paint::BeyazGri;

  bool operator==(const Data_Items&) const = default;
};
BOOST_DESCRIBE_STRUCT(Data_Items, (), (UpperBody, LowerBody, WeaponType, EquipmentType, Paint))

}  // namespace Gearvolt
