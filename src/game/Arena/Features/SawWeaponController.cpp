/*
 * Keeps a list of damageable components inside the trigger and hits them all each time the
 * interval has passed. The trigger calls fill and empty the list, while Update keeps the time and
 * Tick deals the damage.
 */
#include "game/Arena/Features/SawWeaponController.h"

#include <algorithm>

#include "game/Data/Interfaces.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

// The interface pointer cannot tell whether its component still exists, so a handle to the same
// component is kept beside it and asked before each hit.
SawWeaponController::Victim SawWeaponController::VictimOf(Collider& other) {
  for (const auto& component : other.Object().Components()) {
    if (auto* damageable = dynamic_cast<IDamageable*>(component.get()); damageable && !component->IsBeingDestroyed()) {
      return {damageable, Handle<Component>(component.get())};
    }
  }
  return {};
}

void SawWeaponController::OnTriggerEnter(Collider& other) {
  if (Victim victim = VictimOf(other); victim.Target) _damagablesOnRange.push_back(victim);
}

void SawWeaponController::OnTriggerExit(Collider& other) {
  const Victim victim = VictimOf(other);
  auto listed = std::find_if(_damagablesOnRange.begin(), _damagablesOnRange.end(),
                             [&victim](const Victim& v) { return v.Target == victim.Target; });
  if (victim.Target && listed != _damagablesOnRange.end()) _damagablesOnRange.erase(listed);
}

void SawWeaponController::Update() {
  _attackTimer += GetWorld().Time().DeltaTime;
  if (_attackTimer < _attackInterval) return;
  // Starts from zero without carrying the excess over, so a long frame deals one hit and not
  // several.
  _attackTimer = 0.0f;
  Tick();
}

void SawWeaponController::Tick() {
  // A victim destroyed or switched off inside the blades, with no exit heard, is passed over.
  std::erase_if(_damagablesOnRange, [](const Victim& v) { return !v.Alive.Get(); });
  const std::vector<Victim> hits = _damagablesOnRange;  // a hit may kill, and so leave, at once
  for (const Victim& victim : hits) {
    // Asked again for each victim, because an earlier hit in this same loop may have destroyed a
    // later one.
    Component* alive = victim.Alive.Get();
    if (alive && alive->IsActiveAndEnabled()) victim.Target->TakeDamage(_attackDamage, HitterId);
  }
}

}  // namespace Gearvolt
