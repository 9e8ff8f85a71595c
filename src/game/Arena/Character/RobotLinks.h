#pragma once
/// What a robot needs to know of the match and of the player's progress, handed to it by the
/// room that spawns it. Every hook may be left empty: the robot then takes the plain answer
/// written beside it, so a test or a showroom can build a robot with no match around it.

#include <functional>
#include <memory>
#include <vector>

#include "game/Data/Enums.h"
#include "game/Data/LevelRecords.h"
#include "game/Data/NetworkRecords.h"
#include "platform/Core/Math.h"

namespace Gearvolt {

class IDamageable;
class PlayerHealthHandler;
class Transform;

/// A lower body's values at one level.
struct LowerBodyStats {
  int MaxHealth = 1200;
  float Armor = 0.0f;
  float MoveSpeed = 5.0f;
};

/// The head of the device that runs the server: it decides dodges and critical hits.
struct DeviceHead {
  UpperBodyType Head = UpperBodyType::None;
  /// The device's level of that head, from 1.
  int Level = 1;
  const Data_Head* Table = nullptr;
};

struct RobotLinks {
  // The match (empty: a match that runs, free-for-all, no king).
  std::function<bool()> IsGameStarted;
  std::function<GameMode()> Mode;
  std::function<Teams()> LocalPlayerTeam;
  std::function<void(Teams)> SetLocalPlayerTeam;
  std::function<int()> KingUniqueId;
  /// The living robots other than the local player's, in the match's order.
  std::function<std::vector<IDamageable*>()> AlivePlayers;
  /// The server's match records, for the duel's kill credit.
  std::function<std::vector<PlayerData>()> ServerRecords;
  /// The live robot registry takes a robot in at its spawn.
  std::function<void(PlayerHealthHandler&)> AddPlayer;

  // The player's progress (empty: the plain values of LowerBodyStats, no head bonus).
  std::function<LowerBodyStats(LowerBodyType, int level)> LowerBody;
  std::function<DeviceHead()> ServerHead;
  /// The weapon of the loadout saved on the device, for its kill quests.
  std::function<WeaponType()> DeviceWeapon;

  // Screens and camera of the local player (empty: nothing is shown).
  /// The match camera's heading, which the movement stick is read against (empty: 0).
  std::function<float()> CameraYaw;
  std::function<void(Transform& target)> FollowWithCamera;
  std::function<void()> HitShake;
  std::function<void()> DeathLook;
  std::function<void(int damage, Vector3 at)> TakenDamageText;
  std::function<void(int damage, Vector3 at, bool critical)> GivenDamageText;

  [[nodiscard]] bool GameStarted() const { return !IsGameStarted || IsGameStarted(); }
  [[nodiscard]] GameMode CurrentMode() const { return Mode ? Mode() : GameMode::FFA; }
  [[nodiscard]] int King() const { return KingUniqueId ? KingUniqueId() : -1; }
  [[nodiscard]] LowerBodyStats StatsOf(LowerBodyType type, int level) const {
    return LowerBody ? LowerBody(type, level) : LowerBodyStats{};
  }
  [[nodiscard]] DeviceHead Head() const { return ServerHead ? ServerHead() : DeviceHead{}; }
};

using SharedRobotLinks = std::shared_ptr<const RobotLinks>;

}  // namespace Gearvolt
