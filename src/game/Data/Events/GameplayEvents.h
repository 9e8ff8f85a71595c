#pragma once
/// The hub of the robots during a match: weapons, damage, deaths, spawns, scores and zones.

#include <cstdint>

#include "game/Data/Enums.h"
#include "platform/Core/Event.h"

namespace Gearvolt {

class BaseWeapon;
class IDamageable;
class NetworkIdentity;
class PlayerHealthHandler;
class PowerUp;

/// The robots during a match. Unique ids are 32-bit, client ids 64-bit.
class GameplayEvents {
 public:
  GameplayEvents() = delete;
  /// Holds one handler only: the weapon handler sets it rather than adding to it.
  static inline Event<BaseWeapon*> OnLocalWeaponInit;
  static inline Event<WeaponType, int> OnSetLocalWeapon;
  static inline Event<std::uint64_t> OnPlayerShooting;
  /// Unique id, current health.
  static inline Event<int, int> OnPlayerTakeDamage;
  static inline Event<int, int> OnPlayerHealthUpdated;
  static inline Event<> OnLocalPlayerDead;
  static inline Event<> OnLocalPlayerRespawn;
  static inline Event<> OnLocalPlayerTakeDamage;
  static inline Event<> OnLocalPlayerDealDamage;
  /// The victim's health handler.
  static inline Event<PlayerHealthHandler*> OnLocalPlayerKillSomeone;
  static inline Event<NetworkIdentity*> OnPlayerSpawn;
  static inline Event<NetworkIdentity*> OnPlayerDeadIdentity;
  static inline Event<IDamageable*> OnSomeoneDead;
  static inline Event<int, int> OnPlayerMaxHealthChanged;
  /// Dead robot's unique id, killer's unique id.
  static inline Event<int, int> OnPlayerDead;
  /// Unique id, kill count.
  static inline Event<int, int> UpdatePlayerKillCount;
  static inline Event<int> OnPlayerInvisible;
  /// Client id, visible.
  static inline Event<std::uint64_t, bool> OnPlayerVisible;
  /// Minutes, seconds.
  static inline Event<int, int> OnRoundCountdownChanged;
  /// Unique id of the first-ranked robot.
  static inline Event<int> OnKingStateChanged;
  static inline Event<int> OnAlliedTeamScoreChanged;
  static inline Event<int> OnEnemyTeamScoreChanged;
  /// Zone index.
  static inline Event<int> OnZoneShrink;
  static inline Event<int> OnRoundCountdownStarted;
  static inline Event<PlayerHealthHandler*> RefreshClosestEnemyTarget;
  static inline Event<PowerUp*> OnPowerUpInitialize;
  static inline Event<> OnSomeoneEnterPortal;
  static inline Event<> OnAllPlayersSpawned;
};

}  // namespace Gearvolt
