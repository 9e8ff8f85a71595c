#include "game/Arena/Character/Health/RegenerationHandler.h"

#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

void RegenerationHandler::Awake() {
  _healthHandler = Object().Get<PlayerHealthHandler>();
  _identity = Object().Get<PlayerIdentity>();
  ListenWhileEnabled(GameplayEvents::OnPlayerTakeDamage, &RegenerationHandler::OnPlayerTakeDamage);
}

void RegenerationHandler::OnPlayerTakeDamage(int uniqueId, int) {
  // The damage broadcast reaches every client; only the peer that owns the health mends it.
  if (!_identity || uniqueId != _identity->GetUniqueID() || !IsServer()) return;
  StopAllRoutines();
  StartRoutine(Cooldown());
}

Routine RegenerationHandler::Cooldown() {
  co_await Seconds(_hitCooldownTimer);
  StartRoutine(Heal());
}

Routine RegenerationHandler::Heal() {
  // Runs on until the next hit, at full health too, where a step changes nothing.
  while (true) {
    co_await Seconds(_healInterval);
    if (_healthHandler) _healthHandler->HealWithPercentage(_healthIncreasePurcent);
  }
}

}  // namespace Gearvolt
