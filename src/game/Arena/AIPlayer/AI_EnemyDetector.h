#pragma once
/// Chooses what a bot chases and shoots: the weakest damageable inside its reach, or else the
/// nearest power-up it knows and the nearest robot anywhere. It sits on a child of the robot
/// with a trigger sphere as large as the weapon's reach.

#include <functional>
#include <vector>

#include "game/Data/Enums.h"
#include "platform/Physics/Contacts.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class AI_StateManager;
class AI_WeaponController;
class IDamageable;
class PowerUp;

/// What a detector asks of the match around it.
struct AI_EnemyDetectorDesign {
  /// The nearest other living robot anywhere, or `self` when no other lives.
  std::function<Transform*(Transform& self, int uniqueId)> ClosestEnemy{};
  /// The mode being played; in team matches team-mates are never targets.
  std::function<GameMode()> Mode{};
};

class AI_EnemyDetector final : public Component, public TriggerListener, public Designed<AI_EnemyDetectorDesign> {
 public:
  [[nodiscard]] Transform* TargetEnemy() const { return TransformOf(_targetEnemy); }
  [[nodiscard]] Transform* TargetPowerUp() const { return TransformOf(_targetPowerUp); }
  /// Someone to run from; nothing sets it yet.
  [[nodiscard]] Transform* ChaserEnemy() const { return TransformOf(_chaserEnemy); }
  [[nodiscard]] bool IsEnemyInRange() const;
  [[nodiscard]] int EnemiesInRange() const;

  void CheckEnemy();
  void OnSomeoneDead(IDamageable* damagable);
  /// Learns of a power-up; its availability is asked at each choice. False when already known,
  /// so that the caller wires the availability change to CheckEnemy only once.
  bool KnowPowerUp(const void* powerUp, SceneObject& place, std::function<bool()> isAvailable);
  /// Learns of an announced pick-up and runs a choice whenever its availability changes.
  void InitPowerUps(PowerUp* up);
  /// The reach of the bot's weapon.
  void SetDetectionRadius(float radius);

  /// The damageable component of `object`, if it has one.
  static IDamageable* DamageableOn(const SceneObject& object);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  void Awake() override;
  /// Also learns of the pick-ups announced before it woke.
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct InRange {
    IDamageable* Damageable;
    Handle<Component> Alive;
  };
  struct KnownPowerUp {
    const void* Key;
    Handle<SceneObject> Place;
    std::function<bool()> IsAvailable;
  };

  static Transform* TransformOf(const Handle<SceneObject>& object);
  /// The damageable that `other` stands for, when it counts as a target.
  [[nodiscard]] IDamageable* Counted(Collider& other) const;
  [[nodiscard]] bool Counts(IDamageable* damageable) const;
  [[nodiscard]] bool Remove(IDamageable* damageable);
  void ChoosePowerUp();
  void ChooseWeakest();

  std::vector<InRange> _enemiesInRange;
  std::vector<KnownPowerUp> _powerUps;
  Handle<SceneObject> _chaserEnemy;
  Handle<SceneObject> _targetEnemy;
  Handle<SceneObject> _targetPowerUp;
  AI_StateManager* _stateManager = nullptr;
  IDamageable* _baseHealth = nullptr;
  AI_WeaponController* _weaponHandler = nullptr;
};

}  // namespace Gearvolt
