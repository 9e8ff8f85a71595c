#pragma once
/// Answers a weapon's questions from the robot's own parts: its identity, its power-up slot, its
/// colliders and its links. The bot brain's room hands in how a bot takes up its weapon.

#include <functional>

#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class NetworkIdentity;
class PlayerCombatHandler;

struct RobotWeaponCarrierDesign {
  /// The bot brain takes the weapon as its gun, with the weapon's reach (empty: no brain).
  std::function<void(BaseWeapon& weapon, float reach)> _armBot{};
};

class RobotWeaponCarrier final : public Component, public IWeaponCarrier, public Designed<RobotWeaponCarrierDesign> {
 public:
  [[nodiscard]] const PlayerData& Record() const override;
  [[nodiscard]] bool IsLocalPlayer() const override;
  PowerUpType GetPowerUp() override;
  [[nodiscard]] std::vector<Collider*> OwnColliders() const override;
  void ArmBot(BaseWeapon& weapon, float reach) override;
  void PlayHitShake() override;

 protected:
  void Awake() override;

 private:
  NetworkIdentity* _identity = nullptr;
  PlayerCombatHandler* _combat = nullptr;
};

}  // namespace Gearvolt
