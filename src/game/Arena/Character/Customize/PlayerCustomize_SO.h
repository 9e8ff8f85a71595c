#pragma once
/// The local player's loadout as the match reads it: the parts without the paint.

#include "game/Data/ItemRecords.h"

namespace Gearvolt {

class PlayerCustomize_SO {
 public:
  [[nodiscard]] WeaponType CurrentWeapon() const { return _currentWeapon; }
  void SetCurrentWeapon(WeaponType value) { _currentWeapon = value; }
  [[nodiscard]] UpperBodyType CurrentUpperbody() const { return _currentUpperbody; }
  void SetCurrentUpperbody(UpperBodyType value) { _currentUpperbody = value; }
  [[nodiscard]] LowerBodyType CurrentLowerbody() const { return _currentLowerbody; }
  void SetCurrentLowerbody(LowerBodyType value) { _currentLowerbody = value; }
  [[nodiscard]] EquipmentType CurrentEquipment() const { return _currentEquipment; }
  void SetCurrentEquipment(EquipmentType value) { _currentEquipment = value; }

  /// Takes the loadout's four parts; the paint stays with the loadout.
  void InitializeData(const Data_Items& data) {
    _currentEquipment = data.EquipmentType;
    _currentUpperbody = data.UpperBody;
    _currentLowerbody = data.LowerBody;
    _currentWeapon = data.WeaponType;
  }

 private:
  WeaponType _currentWeapon = WeaponType::Minigun;
  UpperBodyType _currentUpperbody = UpperBodyType::Cyclops;
  LowerBodyType _currentLowerbody = LowerBodyType::Armored;
  EquipmentType _currentEquipment = EquipmentType::None;
};

}  // namespace Gearvolt
