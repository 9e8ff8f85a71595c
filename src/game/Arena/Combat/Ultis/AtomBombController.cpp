/*
 * Lowers the bomb by MoveSpeed metres a second on the fixed step until a trigger contact calls
 * Explode, which plays the effect, deals the damage and removes the object. Both paths check
 * _exploded, so the fall ends with the burst.
 */
#include "game/Arena/Combat/Ultis/AtomBombController.h"

#include "game/Arena/Combat/CombatRules.h"
#include "game/Data/Interfaces.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

void AtomBombController::FixedUpdate() {
  if (_exploded) return;
  Transform& bomb = GetTransform();
  bomb.SetPosition(bomb.Position() - Axis::Up * (_load.MoveSpeed * GetWorld().Time().DeltaTime));
}

void AtomBombController::OnTriggerEnter(Collider& /*other*/) { Explode(); }

void AtomBombController::Explode() {
  if (_exploded) return;
  // Set before any damage goes out, so a second contact, or a call that comes back here from a
  // hit, returns at once.
  _exploded = true;
  const Vector3 at = GetTransform().Position();
  if (_explosionFX) {
    GetWorld().Destroy(GetWorld().Instantiate(_explosionFX, "AtomBlast", at, IdentityRotation), _explosionFXLife);
  }
  if (_load.DealsDamage) {
    // Team-mates too: only the bomb's owner is spared.
    const AreaHit blast{
        .Damage = _load.Damage, .HitterUniqueId = _load.HitterUniqueId, .Spares = TeamRule::NeverSpared};
    blast.ApplyAll(CombatRules::DamageablesIn(GetWorld(), at, _load.ExplosionRadius, _load.HitterUniqueId));
  }
  GetWorld().Destroy(Object());
}

}  // namespace Gearvolt
