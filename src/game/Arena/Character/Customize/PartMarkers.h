#pragma once
/// Tags on the part objects of a robot model, one a part, telling which head, lower body, weapon
/// or backpack each object is; the views switch parts on and off by them.

#include "game/Data/Enums.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {

class UpperBody final : public Component {
 public:
  explicit UpperBody(UpperBodyType type) : _type(type) {}
  [[nodiscard]] UpperBodyType GetUpperBodyType() const { return _type; }

 private:
  UpperBodyType _type;
};

class LowerBody final : public Component {
 public:
  explicit LowerBody(LowerBodyType type) : _type(type) {}
  [[nodiscard]] LowerBodyType GetLowerBodyType() const { return _type; }

 private:
  LowerBodyType _type;
};

class Weapon final : public Component {
 public:
  explicit Weapon(WeaponType type) : _type(type) {}
  [[nodiscard]] WeaponType GetWeaponType() const { return _type; }
  /// Shows the weapon and tells the weapon of this kind on robot `uniqueId` to arm itself.
  void Initialize(int uniqueId);

 private:
  WeaponType _type;
};

class Equipment final : public Component {
 public:
  explicit Equipment(EquipmentType type) : _type(type) {}
  [[nodiscard]] EquipmentType GetEquipmentType() const { return _type; }

 private:
  EquipmentType _type;
};

}  // namespace Gearvolt
