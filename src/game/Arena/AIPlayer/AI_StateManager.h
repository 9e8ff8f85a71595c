#pragma once
/// A bot's brain stem: holds its current state and runs it each frame. It lives on the robot's
/// root beside the navigation agent and is switched on by the server, for bots only.

#include <cstdint>
#include <memory>

#include "game/Arena/AIPlayer/AI_States.h"
#include "platform/Physics/Contacts.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class AI_EnemyDetector;
class AI_WeaponController;
class IDamageable;
class NavAgent;

/// The values each bot's brain is tuned with.
struct AI_StateManagerDesign {
  float _weaponRange = 8.0f;
  /// How far from itself a roaming bot picks its next point.
  float _randomPathRadius = 6.0f;
  float _fleeDistance = 8.0f;
  /// How far around the target a chase destination may land.
  float multiplyBy = 1.5f;
  /// The scatter of a melee bot, which has to get close.
  float _meleeWeaponEnemyDistance = 0.6f;
};

class AI_StateManager final : public Component, public TriggerListener, public Designed<AI_StateManagerDesign> {
 public:
  AI_StateManager();

  void ChangeState(std::shared_ptr<AI_BaseState> nextState);
  /// Starts thinking; only on the peer that owns the robot.
  void AI_Init();
  /// For bots that fight up close.
  void SetTargetDistanceMultiplier() { multiplyBy = _meleeWeaponEnemyDistance; }
  void SetFrozenState(std::uint64_t frozenPlayerId, bool isFrozen);
  void OnGameOver() { SetEnabled(false); }

  [[nodiscard]] States CurrentState() const { return _currentStateKind; }
  void SetCurrentState(States state) { _currentStateKind = state; }
  [[nodiscard]] AI_BaseState* Current() const { return _currentState.get(); }
  [[nodiscard]] bool IsFrozen() const { return _isFrozen; }
  [[nodiscard]] bool IsGameStarted() const { return _isGameStarted; }

  [[nodiscard]] float GetWeaponRange() const { return _weaponRange; }
  [[nodiscard]] NavAgent* GetAgent() const { return _agent; }
  [[nodiscard]] float GetRandomPathRadius() const { return _randomPathRadius; }
  [[nodiscard]] float GetFleeDistance() const { return _fleeDistance; }
  [[nodiscard]] AI_EnemyDetector* GetEnemyDetector() const { return _enemyDetector; }
  [[nodiscard]] float GetMultiplyer() const { return multiplyBy; }

  const std::shared_ptr<AIState_Idle> State_Idle;
  const std::shared_ptr<AIState_Chase> State_Chase;
  const std::shared_ptr<AIState_Flee> State_Evade;
  const std::shared_ptr<AIState_Roam> State_Roam;

  void OnTriggerEnter(Collider& other) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  [[nodiscard]] bool OwnsRobot() const;

  std::shared_ptr<AI_BaseState> _currentState;
  AI_WeaponController* _weaponHandler = nullptr;
  NavAgent* _agent = nullptr;
  AI_EnemyDetector* _enemyDetector = nullptr;
  /// The robot's health, which knows its unique id.
  IDamageable* _identity = nullptr;
  States _currentStateKind = States::Idle;
  bool _isFrozen = false;
  bool _isGameStarted = false;
};

}  // namespace Gearvolt
