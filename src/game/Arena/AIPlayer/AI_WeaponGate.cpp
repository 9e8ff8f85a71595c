/*
 * Stands between the bot's brain and its weapon and filters presses. Awake registers the control
 * with the weapon on the same object; OnFingerDown then looks up the target, asks the subclass
 * through CanLand, lets BeforePress prepare the weapon and only then fires.
 */
#include "game/Arena/AIPlayer/AI_WeaponGate.h"

#include <algorithm>
#include <cmath>

#include "game/Arena/AIPlayer/AI_EnemyDetector.h"
#include "game/Arena/AIPlayer/AI_WeaponController.h"
#include "game/Arena/Combat/Weapons/BaseWeapon.h"

namespace Gearvolt {

void AI_WeaponGate::Awake() {
  _weapon = Get<BaseWeapon>();
  if (_weapon) _weapon->SetBotTrigger(this);
}

Transform* AI_WeaponGate::Target() const {
  // Looked up on first need and again until found, then kept, so the weapon need not be under the
  // robot when it wakes.
  if (!_detector) {
    // The brain sits on the robot's root, its eyes on a child of it.
    if (const auto* brain = Object().GetInParent<AI_WeaponController>())
      _detector = brain->Object().GetInChildren<AI_EnemyDetector>(true);
  }
  return _detector ? _detector->TargetEnemy() : nullptr;
}

float AI_WeaponGate::FlatDistance(Vector3 from, Vector3 point) {
  // Height is ignored: from (0, 0, 0) to (3, 10, 4) is 5.
  return glm::length(Vector2(point.x - from.x, point.z - from.z));
}

float AI_WeaponGate::AngleTo(Vector3 point) const {
  const Vector3 ahead = GetTransform().Forward();
  const Vector3 here = GetTransform().Position();
  const Vector2 to(point.x - here.x, point.z - here.z);
  const Vector2 facing(ahead.x, ahead.z);
  // A target right above or below, or a vertical heading, has no flat direction; normalizing it
  // would give NaN. Such a target counts as straight ahead.
  if (glm::length(to) < 1e-3f || glm::length(facing) < 1e-3f) return 0.0f;
  const float cosine = glm::dot(glm::normalize(to), glm::normalize(facing));
  // Rounding can push the cosine just past 1, where acos gives NaN and the angle test would fail.
  // The result is unsigned, 0 to 180.
  return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

void AI_WeaponGate::OnFingerDown() {
  Transform* target = Target();
  // `_weapon` is tested before CanLand because subclasses dereference it there.
  if (!_weapon || !target || !CanLand(*target)) return;
  BeforePress(*target);
  _weapon->OnFingerDown();
}

void AI_WeaponGate::OnFingerUp() {
  // A release is not gated, so it gets through even after the target is lost.
  if (_weapon) _weapon->OnFingerUp();
}

}  // namespace Gearvolt
