#pragma once
/// Answers a weapon's questions from the robot's own parts: its identity, its power-up slot, its
/// colliders and its links; a bot's weapon goes to its brain.

#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class NetworkIdentity;
class PlayerCombatHandler;

class RobotWeaponCarrier final : public Component, public IWeaponCarrier {
 public:
  [[nodiscard]] const PlayerData& Record() const override;
  [[nodiscard]] bool IsLocalPlayer() const override;
  PowerUpType GetPowerUp() override;
  [[nodiscard]] std::vector<Collider*> OwnColliders() const override;
  /// The bot's weapon control takes the weapon's bot trigger, and its enemy detector the weapon's reach.
  void ArmBot(BaseWeapon& weapon, float reach) override;
  void PlayHitShake() override;

 protected:
  void Awake() override;

 private:
  void Find() const;

  mutable NetworkIdentity* _identity = nullptr;
  mutable PlayerCombatHandler* _combat = nullptr;
};

}  // namespace Gearvolt
