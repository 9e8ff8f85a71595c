#pragma once
/// Tags a robot's weapon object with its kind, so the robot's handler shows the one its record
/// names; the weapon behaviour on that object, if any, then arms itself.

#include "game/Data/Enums.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {

class WeaponMarker final : public Component {
 public:
  explicit WeaponMarker(WeaponType type) : Type(type) {}
  WeaponType Type;
};

}  // namespace Gearvolt
