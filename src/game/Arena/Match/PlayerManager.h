#pragma once
/// The live robots of this peer, from which a bot takes the nearest enemy when nothing is in
/// reach, and the local robot's ulti cool-down carried across its deaths within one match.

#include <vector>

#include "game/Arena/Match/MatchRoom.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

class PlayerHealthHandler;

class PlayerManager final : public Component, public Singleton<PlayerManager> {
 public:
  static inline bool IsLocalPlayerUltiInitialized = false;
  static inline float LocalPlayerRemaningUltiCooldown = 0.0f;

  /// Every robot's health component adds itself when it spawns on the network, on every peer.
  template <class HealthHandler>
  static void AddPlayer(HealthHandler& damagable) {
    Add(damagable.GetWorld(), {Handle<Component>(&damagable), &damagable, static_cast<const void*>(&damagable)});
  }
  /// Drops the robot whose health component this is.
  template <class HealthHandler>
  static void RemovePlayer(HealthHandler& damagable) {
    Remove(damagable.GetWorld(), static_cast<const void*>(&damagable));
  }
  /// The robots of that world still here, in the order they were added.
  static std::vector<IDamageable*> AlivePlayers(World& world);

  /// The nearest robot other than the asker, skipping its team-mates in team modes; the
  /// asker's own transform when there is none.
  static Transform* GetClosestEnemy(Transform& senderAI, int uniqueId);

 protected:
  void Awake() override;

 private:
  /// Also forgets robots already gone, so the list does not grow over a run.
  static void Add(World& world, LiveRobot entry);
  static void Remove(World& world, const void* key);
  void OnDeadRobot(PlayerHealthHandler* deadPlayerHealthHandler);
  void OnGameOver();
};

}  // namespace Gearvolt
