#pragma once
/// The networked weapon on a robot: finds its robot, becomes the local player's fire control or
/// the bot's gun, and holds its fire while frozen.

#include <cstdint>

#include "game/Arena/AIPlayer/AI_BaseWeapon.h"
#include "game/Data/Enums.h"
#include "platform/Core/EventList.h"
#include "platform/Net/NetworkBehaviour.h"

namespace Gearvolt {

class IWeaponCarrier;
class WeaponHandler;

class BaseWeapon : public NetworkBehaviour, public AI_BaseWeapon {
 public:
  /// Invoked once when the local human's weapon is set up.
  EventList<> OnInitWeapon;
  /// The local human's weapon only; a frozen bot holds its fire through its brain.
  bool IsFrozen = false;
  bool IsPowerUpEquipmentActive = false;
  float PowerUpEquipmentMultiplier = 1.0f;

  [[nodiscard]] WeaponType Type() const { return _weapon; }
  [[nodiscard]] float WeaponRadius() const { return _weaponRadius; }
  /// Set only on the local human's weapon.
  [[nodiscard]] WeaponHandler* Handler() const { return _weaponHandler; }
  [[nodiscard]] IWeaponCarrier* Carrier() const { return _carrier; }

  /// Fire control pressed; a bot's brain presses only, each weapon releases by itself.
  void OnFingerDown() override = 0;
  void OnFingerUp() override = 0;
  /// The tap without a drag.
  virtual void OnAutoAimTriggered() = 0;

  void InitWeapon(WeaponType weapon, int uniqueId);
  void SetFrozenState(std::uint64_t clientID, bool isFrozen);
  /// What a bot's brain presses: the weapon itself, or the bot control that judges when.
  [[nodiscard]] AI_BaseWeapon& BotTrigger() { return _botTrigger ? *_botTrigger : *this; }
  void SetBotTrigger(AI_BaseWeapon* trigger) { _botTrigger = trigger; }
  virtual void Dispose();

 protected:
  BaseWeapon(WeaponType weapon, float weaponRadius) : _weapon(weapon), _weaponRadius(weaponRadius) {}

  /// Set-up of the local human's weapon.
  virtual void VirtualStart() = 0;

  void Awake() override;
  void OnNetworkDespawn() override { Dispose(); }
  void OnDestroy() override { Dispose(); }

  /// The peer that acts for this robot: the server for a bot, the robot's own client for a human.
  [[nodiscard]] bool PassesOwnerTest() const;
  /// Inside a server call: it came from the client that owns this robot.
  [[nodiscard]] bool FromOwner() const;
  /// Damage of a human's shot from the asset's damage, with the damage boost.
  [[nodiscard]] int BoostedDamage(int damage) const;
  /// The factor this copy's damage boost gives now: 1 while it is off.
  [[nodiscard]] float ActiveBoost() const { return IsPowerUpEquipmentActive ? PowerUpEquipmentMultiplier : 1.0f; }

  WeaponType _weapon;
  float _weaponRadius;
  WeaponHandler* _weaponHandler = nullptr;
  IWeaponCarrier* _carrier = nullptr;
  AI_BaseWeapon* _botTrigger = nullptr;
};

}  // namespace Gearvolt
