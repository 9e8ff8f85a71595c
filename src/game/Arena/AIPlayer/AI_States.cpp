/*
 * Steers a bot by giving its navigation agent new destinations. OnStateEnter records the mood in
 * the manager and resets what the state keeps; VirtualUpdate then decides each frame whether to
 * plan again. Targets, power-ups and chasers are read afresh from the detector at each plan, so a
 * state holds no pointer to them between frames. OnStateExit is the transition itself: calling it
 * on idle enters chase, and calling it on chase enters roam.
 */
#include "game/Arena/AIPlayer/AI_States.h"

#include "game/Arena/AIPlayer/AI_EnemyDetector.h"
#include "game/Arena/AIPlayer/AI_StateManager.h"
#include "platform/Core/Log.h"
#include "platform/Navigation/NavAgent.h"
#include "platform/Navigation/Navigation.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// Sends the agent to the mesh point nearest `point`, when there is one that near.
void DriveTowards(AI_StateManager& manager, Vector3 point, float snap) {
  const Navigation* navigation = Navigation::Of(manager.GetWorld());
  NavAgent* agent = manager.GetAgent();
  if (!navigation || !navigation->HasMesh() || !agent) return;
  // When no mesh point lies within `snap`, the agent keeps its former destination.
  if (const auto found = navigation->FindNearest(point, snap, AllAreas)) agent->SetDestination(found->Position);
}

/// Somewhere around the target, as far out as the manager's scatter.
Vector3 AroundTarget(AI_StateManager& manager, const Transform& target) {
  // The scatter is a whole ball, so it shifts the height as well. With a multiplier of 1.5 the
  // point lies up to 1.5 from the target, with 0.6 at most 0.6.
  return target.Position() + manager.GetWorld().Chance().InsideUnitSphere() * manager.GetMultiplyer();
}

}  // namespace

void AIState_Idle::OnStateEnter(AI_StateManager& manager) { manager.SetCurrentState(States::Idle); }

void AIState_Idle::OnStateExit(AI_StateManager& manager) { manager.ChangeState(manager.State_Chase); }

void AIState_Chase::OnStateEnter(AI_StateManager& manager) {
  manager.SetCurrentState(States::Chase);
  // HandleChase takes no manager and dereferences this pointer, so it has to be set on entry.
  _stateManager = &manager;
  _timer = 0.0f;
  const AI_EnemyDetector* detector = manager.GetEnemyDetector();
  if (const Transform* target = detector ? detector->TargetEnemy() : nullptr) {
    // Sets off at once instead of waiting for the first re-plan. This first leg goes for the enemy
    // even when a power-up is targeted; HandleChase weighs the power-up later.
    DriveTowards(manager, AroundTarget(manager, *target), SnapDistance);
  }
}

void AIState_Chase::OnStateExit(AI_StateManager& manager) { manager.ChangeState(manager.State_Roam); }

void AIState_Chase::VirtualUpdate(AI_StateManager&) {
  const NavAgent* agent = _stateManager ? _stateManager->GetAgent() : nullptr;
  // Leaving before the timer is advanced means that frozen time does not count towards the next
  // re-plan.
  if (!agent || !agent->IsOnNavMesh() || _stateManager->IsFrozen()) return;
  _timer += _stateManager->GetWorld().Time().DeltaTime;
  if (_timer >= RepathSeconds) {
    HandleChase();
    _timer = 0.0f;
  }
  if (agent->RemainingDistance() <= ArrivedDistance) {
    HandleChase();
    // An arrival restarts the interval too, so the next timed re-plan comes a full RepathSeconds
    // later.
    _timer = 0.0f;
  }
}

void AIState_Chase::HandleChase() {
  const AI_EnemyDetector* detector = _stateManager->GetEnemyDetector();
  const Transform* target = detector ? detector->TargetEnemy() : nullptr;
  // Without an enemy a targeted power-up is not pursued either, and the last destination stands.
  if (!target) {
    Log::Warning("AI Enemy Transform NULL!!!");
    return;
  }
  const Transform* powerUp = detector->TargetPowerUp();
  DriveTowards(*_stateManager, powerUp ? powerUp->Position() : AroundTarget(*_stateManager, *target), SnapDistance);
}

void AIState_Flee::OnStateEnter(AI_StateManager& manager) {
  manager.SetCurrentState(States::Flee);
  _stateManager = &manager;
  Log::Info("Flee State");
}

void AIState_Flee::VirtualUpdate(AI_StateManager& manager) {
  const AI_EnemyDetector* detector = manager.GetEnemyDetector();
  const Transform* chaser = detector ? detector->ChaserEnemy() : nullptr;
  NavAgent* agent = manager.GetAgent();
  if (!chaser || !agent) return;
  // Mirrors the chaser through the bot: own + (own - chaser). With the bot at x = 5 and the chaser
  // at x = 3 the goal is x = 7, so the closer the chaser, the shorter the step.
  agent->SetDestination(2.0f * manager.GetTransform().Position() - chaser->Position());
}

void AIState_Roam::OnStateEnter(AI_StateManager& manager) {
  _timer = 0.0f;
  manager.SetCurrentState(States::Roam);
  _stateManager = &manager;
  // Must come after `_stateManager` is set, since RandomDestination dereferences it unchecked.
  RandomDestination();
}

void AIState_Roam::VirtualUpdate(AI_StateManager& manager) {
  // At 60 frames a second each frame adds about 0.217, so the tenth frame passes 2.0.
  _timer += manager.GetWorld().Time().DeltaTime + FrameStep;
  if (_timer < RepathSeconds) return;
  RandomDestination();
  _timer = 0.0f;
}

void AIState_Roam::RandomDestination() {
  AI_StateManager& manager = *_stateManager;
  const Navigation* navigation = Navigation::Of(manager.GetWorld());
  if (!navigation || !navigation->HasMesh() || !manager.GetAgent()) return;
  const Vector3 own = manager.GetTransform().Position();
  const float radius = manager.GetRandomPathRadius();
  // The radius serves twice: as the spread of the random point and as the search distance to the
  // mesh around it.
  const auto found = navigation->FindNearest(own + manager.GetWorld().Chance().InsideUnitSphere() * radius, radius, 1u);
  const AI_EnemyDetector* detector = manager.GetEnemyDetector();
  // While an enemy is targeted the new point is discarded, so roaming does not override a course
  // already set.
  if (!found || (detector && detector->TargetEnemy())) return;
  // Only x and z come from the mesh; the height stays the bot's own.
  manager.GetAgent()->SetDestination({found->Position.x, own.y, found->Position.z});
}

}  // namespace Gearvolt
