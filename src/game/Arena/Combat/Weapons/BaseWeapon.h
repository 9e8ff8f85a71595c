#pragma once
/// The networked weapon on a robot: finds its robot, becomes the local player's fire control or
/// the bot's gun, and holds its fire while frozen.

#include <cstdint>

#include "game/Data/Enums.h"
#include "platform/Core/EventList.h"
#include "platform/Net/NetworkBehaviour.h"

namespace Gearvolt {

class IWeaponCarrier;
class WeaponHandler;

class BaseWeapon : public NetworkBehaviour {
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
  virtual void OnFingerDown() = 0;
  virtual void OnFingerUp() = 0;
  /// The tap without a drag.
  virtual void OnAutoAimTriggered() = 0;

  void InitWeapon(WeaponType weapon, int uniqueId);
  void SetFrozenState(std::uint64_t clientID, bool isFrozen);
  virtual void Dispose();

 protected:
  BaseWeapon(WeaponType weapon, float weaponRadius) : _weapon(weapon), _weaponRadius(weaponRadius) {}

  /// Set-up of the local human's weapon.
  virtual void VirtualStart() = 0;

  void Awake() override;
  void OnNetworkDespawn() override { Dispose(); }
  void OnDestroy() override { Dispose(); }

  /// A bot, or the robot this peer plays: the peer that acts for it.
  [[nodiscard]] bool PassesOwnerTest() const;
  /// Damage of a human's shot from the asset's damage, with the damage boost.
  [[nodiscard]] int BoostedDamage(int damage) const;

  WeaponType _weapon;
  float _weaponRadius;
  WeaponHandler* _weaponHandler = nullptr;
  IWeaponCarrier* _carrier = nullptr;
};

}  // namespace Gearvolt
