#pragma once
/// The super attack every robot carries, chosen by its weapon. It charges with time only: a
/// countdown runs from the robot's first spawn in a match and again after each use. The owner's
/// device runs the countdown and the charge picture; every peer knows the owner.

#include <vector>

#include "game/Data/Enums.h"
#include "game/Data/NetworkRecords.h"
#include "game/Data/RemoteConfigRecords.h"
#include "platform/Core/Event.h"
#include "platform/Net/NetworkBehaviour.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/Routine.h"

namespace DriveKit {
class DriveKitInputs;
}

namespace Gearvolt {

class Collider;
class Image;
class PlayerIdentity;

class UltiBase : public NetworkBehaviour {
 public:
  /// Raised when the ulti becomes charged.
  Event<> OnUltiRefresh;
  /// Raised by a concrete ulti when it is used.
  Event<> OnUltiPlay;
  /// The robot's own colliders, which the ulti's shots and turrets ignore.
  std::vector<Collider*> OwnerColliders;
  /// The robot's unique id: the hitter of the ulti's damage.
  int OwnerId = 0;
  bool IsUltiAvailable = true;
  /// The ulti balance; the data hub's when none is given.
  const Data_Ulties* UltiRecords = nullptr;

  [[nodiscard]] WeaponType GetWeaponType() const { return _weaponType; }
  [[nodiscard]] UltiInputType GetInputType() const { return _inputType; }
  [[nodiscard]] float GetRemainingCooldown() const { return _remainingCooldown; }
  [[nodiscard]] float UltiCooldown() const { return _ultiCooldown; }
  [[nodiscard]] PlayerIdentity* Identity() const { return _identity; }

  /// Every peer: the robot this ulti belongs to.
  void SetOwner(PlayerIdentity& identity, std::vector<Collider*> ownerColliders);
  /// The owner's device: keeps the charge picture and starts the countdown over the full cool-down.
  void Initialize(Image* ultiButton, int ownerId, PlayerIdentity& identity, std::vector<Collider*> ownerColliders);
  void StartCooldownTimer();
  /// Stops every routine of the ulti and charges over what was left at the robot's death.
  void ApplyRemaningUltiCooldown(float remainingCooldown);

  virtual void OnUltiFingerDown() = 0;
  virtual void OnUltiFingerMove() = 0;
  virtual void OnUltiFingerUp() = 0;
  /// The touch was taken away: an ulti that aims stops aiming and does nothing.
  virtual void OnUltiFingerCancel() {}
  virtual void OnUltiCooldownRefresh() {}

 protected:
  UltiBase(WeaponType weaponType, UltiInputType inputType) : _weaponType(weaponType), _inputType(inputType) {}

  void Awake() override;
  /// Called when the owner is known, on every peer; reads the ulti's record.
  virtual void OnOwnerSet() {}
  /// The cool-down of the ulti's own record, before levels.
  [[nodiscard]] virtual float RecordCooldown() const = 0;

  /// The robot this device plays, and so the one peer that takes its touches.
  [[nodiscard]] bool IsOwnerDevice() const;
  /// On the server: the call running now came from the robot's own client.
  [[nodiscard]] bool FromOwner() const;
  /// On the server: a use from the robot's own client, not sooner than the ulti could have
  /// charged since the last one. Drops it with a log line otherwise.
  [[nodiscard]] bool AcceptUse();
  /// Raises the use and starts charging again.
  void Spend();
  /// The ulti damage of the owner's level, with the head bonus.
  [[nodiscard]] int OwnerDamage(int recordDamage) const;
  [[nodiscard]] const PlayerData& OwnerRecord() const;
  [[nodiscard]] const Data_Ulties& Records() const;
  [[nodiscard]] DriveKit::DriveKitInputs* Inputs() const { return _inputs; }

 private:
  Routine Countdown(float seconds);
  void ShowCharge(float from, float seconds);

  WeaponType _weaponType;
  UltiInputType _inputType;
  float _ultiCooldown = 0.0f;
  float _remainingCooldown = 0.0f;
  double _lastAcceptedUse = -1.0e9;
  PlayerIdentity* _identity = nullptr;
  DriveKit::DriveKitInputs* _inputs = nullptr;
  Handle<Image> _imgUltiButton;
  RoutineHandle _countdown;
};

}  // namespace Gearvolt
