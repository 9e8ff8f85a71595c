/*
 * Beats while the healer's action is active, and on the server turns each beat into a heal for
 * living team-mates in range. OnActionBegin stores the level that Heal later looks up.
 */
#include "game/Arena/Combat/Equipment/Equipment_Healer.h"

#include <algorithm>

#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Data/LevelTable.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

int Equipment_Healer::MaxLevel() const {
  return Tables() ? static_cast<int>(Tables()->Data_Healer.Level_HealPercentage.size()) : 0;
}

void Equipment_Healer::Update() {
  _timer += GetWorld().Time().DeltaTime;
  // The timer is cleared, not reduced by the interval, so overshoot is lost: with 0.3-second
  // frames and an interval of 1, beats during an action come 1.2 seconds apart.
  if (_timer < _actionInterval || !IsActive()) return;
  _timer = 0.0f;
  if (playerIdentity && playerIdentity->IsServer()) Heal();
  OnHealPulse.Invoke();
}

std::vector<PlayerHealthHandler*> Equipment_Healer::PlayersInRange() const {
  std::vector<PlayerHealthHandler*> players;
  const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
  if (!physics || !playerIdentity) return players;
  const Teams team = playerIdentity->Record().Team;
  // The owner is not filtered out. A robot with several colliders in the sphere is listed once, or
  // it would be healed once per collider.
  for (Collider* collider : physics->OverlapSphere(GetTransform().Position(), _healRadius)) {
    auto* robot = collider->Object().Get<PlayerHealthHandler>();
    if (!robot || robot->IsDead() || robot->Team() != team) continue;
    if (std::find(players.begin(), players.end(), robot) == players.end()) players.push_back(robot);
  }
  return players;
}

void Equipment_Healer::Heal() {
  const Data_Equipment* tables = Tables();
  // Without tables nobody is healed, though Update still invokes the pulse.
  if (!tables) return;
  for (PlayerHealthHandler* robot : PlayersInRange()) {
    robot->HealWithPercentage(LevelTable::At(tables->Data_Healer.Level_HealPercentage, _healLevel));
  }
}

}  // namespace Gearvolt
