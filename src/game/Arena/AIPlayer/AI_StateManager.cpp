/*
 * Runs one bot's state machine and gates it by ownership, game start and freezing. Awake gathers
 * the robot's parts, then OnEnable enters the idle state on the owning peer, and Update hands each
 * frame to the current state. The states steer the agent through this manager and call ChangeState
 * on it to move on.
 */
#include "game/Arena/AIPlayer/AI_StateManager.h"

#include "game/Arena/AIPlayer/AI_EnemyDetector.h"
#include "game/Arena/AIPlayer/AI_WeaponController.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Interfaces.h"
#include "platform/Navigation/NavAgent.h"
#include "platform/Net/NetworkObject.h"

namespace Gearvolt {

// Each bot gets its own four states, because they keep a timer and a manager pointer between
// frames.
AI_StateManager::AI_StateManager()
    : State_Idle(std::make_shared<AIState_Idle>()),
      State_Chase(std::make_shared<AIState_Chase>()),
      State_Evade(std::make_shared<AIState_Flee>()),
      State_Roam(std::make_shared<AIState_Roam>()) {}

void AI_StateManager::Awake() {
  _identity = AI_EnemyDetector::DamageableOn(Object());
  _agent = Get<NavAgent>();
  _weaponHandler = Get<AI_WeaponController>();
  _enemyDetector = Object().GetInChildren<AI_EnemyDetector>(true);
  ListenWhileEnabled(GameEvents::OnPlayerFrosted, &AI_StateManager::SetFrozenState);
  ListenWhileEnabled(GameEvents::OnGameOver, &AI_StateManager::OnGameOver);
}

void AI_StateManager::OnEnable() { AI_Init(); }

// The old state's OnStateExit is not called here: in idle and chase that method itself calls
// ChangeState, so calling it first would recurse without end.
void AI_StateManager::ChangeState(std::shared_ptr<AI_BaseState> nextState) {
  _currentState = std::move(nextState);
  if (_currentState) _currentState->OnStateEnter(*this);
}

bool AI_StateManager::OwnsRobot() const {
  // A robot outside any network session is simulated here.
  const NetworkObject* network = Get<NetworkObject>();
  return !network || !network->IsSpawned() || network->IsOwner();
}

// Runs at each enabling, so a bot switched on again starts over from idle. On a peer that does not
// own the robot `_isGameStarted` stays false, which keeps Update and OnTriggerEnter silent.
void AI_StateManager::AI_Init() {
  if (!OwnsRobot()) return;
  if (_agent) _agent->SetEnabled(true);
  if (_weaponHandler) _weaponHandler->SetEnabled(true);
  ChangeState(State_Idle);
  _isGameStarted = true;
}

void AI_StateManager::SetFrozenState(std::uint64_t frozenPlayerId, bool isFrozen) {
  // The event names one player, so other robots' freezes are dropped here. Ids are compared as
  // signed 32-bit values: 4294967295 matches a unique id of -1.
  if (!_identity || static_cast<std::int32_t>(frozenPlayerId) != _identity->UniqueId()) return;
  if (_agent) _agent->SetIsStopped(isFrozen);
  // Stopping the agent is not enough: the chase state and the weapon controller read this flag to
  // pause re-planning and firing.
  _isFrozen = isFrozen;
}

void AI_StateManager::Update() {
  if (!_isGameStarted || !_agent || !_agent->IsActiveAndEnabled() || !_currentState) return;
  const std::shared_ptr<AI_BaseState> running = _currentState;  // a state may be replaced meanwhile
  running->VirtualUpdate(*this);
}

void AI_StateManager::OnTriggerEnter(Collider& other) {
  if (_isGameStarted && _currentState) _currentState->OnTriggerEnter(other);
}

}  // namespace Gearvolt
