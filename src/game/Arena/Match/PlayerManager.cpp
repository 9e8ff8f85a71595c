/*
 * Keeps the live robots of a world in its MatchRoom and answers from that list who is alive and
 * who is nearest. The static methods reach the list through the world they are given, so they need
 * no instance. The component itself reacts to events: a dead robot leaves the list, and game over
 * resets the local ulti state.
 */
#include "game/Arena/Match/PlayerManager.h"

#include <algorithm>

#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

namespace {

// A health component can still be reachable while its destruction is under way, so a live handle
// alone is not enough.
bool Here(const LiveRobot& entry) {
  const Component* health = entry.Health.Get();
  return health && !health->IsBeingDestroyed();
}

}  // namespace

void PlayerManager::Awake() {
  TakeInstance();
  Listen(GameEvents::OnGameOver, &PlayerManager::OnGameOver);
  ListenWhileEnabled(GameplayEvents::RefreshClosestEnemyTarget, &PlayerManager::OnDeadRobot);
}

void PlayerManager::Add(World& world, LiveRobot entry) {
  std::vector<LiveRobot>& alive = MatchRoom::Of(world).AlivePlayers;
  std::erase_if(alive, [](const LiveRobot& e) { return !e.Health.Get(); });
  alive.push_back(entry);
}

// The key is compared as an address and not read through; an unknown key changes nothing.
void PlayerManager::Remove(World& world, const void* key) {
  std::vector<LiveRobot>& alive = MatchRoom::Of(world).AlivePlayers;
  auto found = std::find_if(alive.begin(), alive.end(), [key](const LiveRobot& e) { return e.Key == key; });
  if (found != alive.end()) alive.erase(found);
}

void PlayerManager::OnDeadRobot(PlayerHealthHandler* deadPlayerHealthHandler) {
  // This must be the address AddPlayer stored for the same PlayerHealthHandler; a pointer to one
  // of its base classes could differ and match nothing.
  Remove(GetWorld(), static_cast<const void*>(deadPlayerHealthHandler));
}

std::vector<IDamageable*> PlayerManager::AlivePlayers(World& world) {
  std::vector<IDamageable*> alive;
  for (const LiveRobot& entry : MatchRoom::Of(world).AlivePlayers) {
    if (Here(entry)) alive.push_back(entry.Robot);
  }
  return alive;
}

Transform* PlayerManager::GetClosestEnemy(Transform& senderAI, int uniqueId) {
  MatchRoom& room = MatchRoom::Of(senderAI.Object().GetWorld());
  const bool teams = room.Maps && room.Maps->GetGameMode() != GameMode::FFA;
  // Stays null when the asker is not in the list, and then no robot is skipped for its team.
  const IDamageable* sender = nullptr;
  for (const LiveRobot& entry : room.AlivePlayers) {
    if (Here(entry) && entry.Robot->UniqueId() == uniqueId) sender = entry.Robot;
  }
  float best = 999999.0f;
  Transform* result = nullptr;
  for (const LiveRobot& entry : room.AlivePlayers) {
    if (!Here(entry) || entry.Robot->UniqueId() == uniqueId) continue;
    if (teams && sender && entry.Robot->Team() == sender->Team()) continue;
    Transform& at = entry.Health->GetTransform();
    const float distance = glm::distance(at.Position(), senderAI.Position());
    // On equal distances the robot added first wins, and one at 999999 or farther is not chosen.
    if (distance < best) {
      best = distance;
      result = &at;
    }
  }
  return result ? result : &senderAI;
}

void PlayerManager::OnGameOver() {
  IsLocalPlayerUltiInitialized = false;
  LocalPlayerRemaningUltiCooldown = 0.0f;
}

}  // namespace Gearvolt
