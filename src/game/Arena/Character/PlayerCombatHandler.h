#pragma once
/// A robot's kills in this life and the one power-up it carries, both kept by the server.

#include "game/Data/Enums.h"
#include "platform/Net/NetworkVariable.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class PlayerIdentity;
class SceneObject;

struct PlayerCombatDesign {
  Handle<SceneObject> _redPowerUpParticle;
  Handle<SceneObject> _bluePowerUpParticle;
};

class PlayerCombatHandler final : public NetworkBehaviour, public Designed<PlayerCombatDesign> {
 public:
  NetworkVariable<int> KillCountSync{this, "KillCountSync", 0};
  NetworkVariable<PowerUpType> PowerUpTypeSync{this, "PowerUpTypeSync", PowerUpType::None};

  /// The carried power-up; on the server the slot is emptied by taking it.
  PowerUpType GetPowerUp();
  /// Server: replaces whatever is carried.
  void SetPowerUp(PowerUpType powerUp) { PowerUpTypeSync = powerUp; }
  void UpdateKillCount(int deadPlayerID, int hitterPlayerID);
  void UpdateVFX(PowerUpType previousValue, PowerUpType newValue);

 protected:
  void Awake() override;
  void OnNetworkSpawn() override;

 private:
  PlayerIdentity* _identity = nullptr;
};

}  // namespace Gearvolt
