#include "game/Arena/Combat/Ultis/AtomBombController.h"

#include "game/Arena/Combat/Ultis/UltiTuning.h"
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
  _exploded = true;
  const Vector3 at = GetTransform().Position();
  if (_explosionFX) {
    GetWorld().Destroy(GetWorld().Instantiate(_explosionFX, "AtomBlast", at, IdentityRotation), _explosionFXLife);
  }
  if (_load.DealsDamage) {
    for (IDamageable* target : UltiHits::InSphere(GetWorld(), at, _load.ExplosionRadius, _load.HitterUniqueId)) {
      target->TakeDamage(_load.Damage, _load.HitterUniqueId);
    }
  }
  GetWorld().Destroy(Object());
}

}  // namespace Gearvolt
