#pragma once
/// An explosive barrel's blast: everything that can be hurt within its radius takes its damage
/// once. The scene sets it off, usually when the barrel itself is shot to pieces.

#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

struct BarrelDesign {
  float _attackDistanceRadius = 5.0f;
  int _damage = 40;
  /// The blast's centre, relative to the barrel.
  Vector3 _explosionPosition{0.0f, 0.6f, 0.0f};
};

class Barrel final : public Component, public Designed<BarrelDesign> {
 public:
  /// The barrel's hits are never a robot's.
  static constexpr int HitterId = -3;

  void DealDamage();
};

}  // namespace Gearvolt
