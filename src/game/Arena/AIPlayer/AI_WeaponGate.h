#pragma once
/// The base of the bots' weapon controls: a control sits on its weapon, takes the brain's presses
/// in the weapon's place, and passes on only those whose shot can land from where the robot
/// stands and looks.

#include "game/Arena/AIPlayer/AI_BaseWeapon.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class AI_EnemyDetector;
class BaseWeapon;

class AI_WeaponGate : public Component, public AI_BaseWeapon {
 public:
  void OnFingerDown() override;
  void OnFingerUp() override;

  /// The brain's current target, or null.
  [[nodiscard]] Transform* Target() const;
  /// The angle in degrees, about the vertical, between the weapon's heading and `point`.
  [[nodiscard]] float AngleTo(Vector3 point) const;
  /// The distance on the floor from `from` to `point`.
  [[nodiscard]] static float FlatDistance(Vector3 from, Vector3 point);

 protected:
  void Awake() override;
  /// Whether a press now can hit `target`.
  [[nodiscard]] virtual bool CanLand(const Transform& target) const = 0;
  /// Called with the target just before the press goes through.
  virtual void BeforePress(Transform& /*target*/) {}

  BaseWeapon* _weapon = nullptr;

 private:
  mutable AI_EnemyDetector* _detector = nullptr;
};

}  // namespace Gearvolt
