#pragma once
/// What components promise each other, in slot order. A member that an implementer does not
/// support is never called by the game for that implementer.

#include <cstdint>

#include "game/Data/Enums.h"
#include "platform/Core/Math.h"

namespace Gearvolt {

class InteractHandler;
class Routine;
class Transform;

/// Everything that can be hit.
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  [[nodiscard]] virtual int Health() const = 0;
  /// The per-robot key, equal to the UniqueId of the robot's PlayerData.
  [[nodiscard]] virtual int UniqueId() const = 0;
  virtual void SetUniqueId(int id) = 0;
  /// Unique id of the last hitter.
  [[nodiscard]] virtual int HitterID() const = 0;
  virtual void SetHitterID(int id) = 0;
  [[nodiscard]] virtual Teams Team() const = 0;
  virtual void TakeDamage(int damage, int hitterUniqueId) = 0;
  virtual void HealWithPercentage(int percentageAmount) = 0;
  virtual void HealWithAmount(int healAmount) = 0;
  virtual void RestoreHealth() = 0;
  virtual void Die() = 0;
  virtual void OnHealthChange() = 0;
  virtual void ApplyPushForce(float pushForce, Vector3 pushDirection) = 0;
  [[nodiscard]] virtual Transform* TargetTransform() const = 0;
  virtual void SetTargetTransform(Transform* transform) = 0;
};

class IBurnable {
 public:
  virtual ~IBurnable() = default;
  virtual void Burn(int hitterUniqueId) = 0;
};

class IFrozable {
 public:
  virtual ~IFrozable() = default;
  virtual void Frost(int hitterUniqueId) = 0;
};

/// Bushes and pick-ups, touched by a robot's interaction bridge.
class IInteractable {
 public:
  virtual ~IInteractable() = default;
  virtual void InteractEnter(InteractHandler& interactHandler) = 0;
  virtual void InteractExit(InteractHandler& interactHandler) = 0;
};

class IInvisible {
 public:
  virtual ~IInvisible() = default;
  virtual void Invisible() = 0;
  virtual void Visible() = 0;
};

class ITeleportable {
 public:
  virtual ~ITeleportable() = default;
  virtual void Teleport(Vector3 teleportPosition) = 0;
};

class IClickable {
 public:
  virtual ~IClickable() = default;
  [[nodiscard]] virtual int ClickID() const = 0;
  virtual void SetClickID(int id) = 0;
  [[nodiscard]] virtual bool IsClicked() const = 0;
  virtual void SetIsClicked(bool clicked) = 0;
  virtual void OnClicked() = 0;
  virtual void OnDeclicked() = 0;
};

class IExplodable {
 public:
  virtual ~IExplodable() = default;
  virtual void Initialize(Teams team, int hitterUniqueID) = 0;
  virtual void Explode() = 0;
};

class IDestructable {
 public:
  virtual ~IDestructable() = default;
  virtual void Destruct() = 0;
};

/// Marks ground on which a turret may be placed.
class IBuildable {
 public:
  virtual ~IBuildable() = default;
};

class IRotateable {
 public:
  virtual ~IRotateable() = default;
  virtual void Rotate(float rotateForce) = 0;
  [[nodiscard]] virtual Transform* ObjectTransform() const = 0;
  virtual void SetObjectTransform(Transform* transform) = 0;
};

class IMultipleWeapon {
 public:
  virtual ~IMultipleWeapon() = default;
  virtual Routine WaitForGunIdle() = 0;
};

}  // namespace Gearvolt
