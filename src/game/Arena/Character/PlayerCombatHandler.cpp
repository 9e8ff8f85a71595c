/*
 * Counts the robot's kills, gives out the power-up it carries and shows the matching particle. The
 * server writes both synced values; on every peer the particles follow the replicated power-up
 * through its change event.
 */
#include "game/Arena/Character/PlayerCombatHandler.h"

#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

void PlayerCombatHandler::Awake() {
  _identity = Get<PlayerIdentity>();
  ListenWhileEnabled(GameplayEvents::OnPlayerDead, &PlayerCombatHandler::UpdateKillCount);
}

void PlayerCombatHandler::OnNetworkSpawn() {
  Listen(PowerUpTypeSync.OnValueChanged, &PlayerCombatHandler::UpdateVFX);
  // Shows a power-up that was already set before this peer began to listen.
  UpdateVFX(PowerUpType::None, PowerUpTypeSync.Value());
}

PowerUpType PlayerCombatHandler::GetPowerUp() {
  const PowerUpType carried = PowerUpTypeSync.Value();
  // Cleared only after the read above, so the taker still gets the value; on a client the slot
  // stays as it is.
  if (IsServer()) PowerUpTypeSync = PowerUpType::None;
  return carried;
}

void PlayerCombatHandler::UpdateKillCount(int /*deadPlayerID*/, int hitterPlayerID) {
  if (IsServer() && _identity && hitterPlayerID == _identity->GetUniqueID()) KillCountSync = KillCountSync.Value() + 1;
}

void PlayerCombatHandler::UpdateVFX(PowerUpType /*previousValue*/, PowerUpType newValue) {
  SceneObject* red = _redPowerUpParticle.Get();
  SceneObject* blue = _bluePowerUpParticle.Get();
  if (red) red->SetActive(newValue == PowerUpType::Burn);
  if (blue) blue->SetActive(newValue == PowerUpType::Frost || newValue == PowerUpType::Ghost);
}

}  // namespace Gearvolt
