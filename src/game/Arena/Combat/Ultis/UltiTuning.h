#pragma once
/// What an ulti is worth for one robot: its damage and cool-down at the robot's weapon level,
/// and the CyberCat head's bonus. A hosting phone answers with the device player's levels and
/// loadout for every robot it runs; a dedicated server with each robot's own record. Values are
/// read at each use, so levels written at match start count from a robot's first life.

#include <vector>

#include "game/Arena/Character/RobotLinks.h"
#include "game/Data/NetworkRecords.h"
#include "platform/Core/Math.h"

namespace Gearvolt {

class Collider;
class IDamageable;
class NetworkBehaviour;
class PlayerIdentity;
class World;

/// A static class.
class UltiTuning {
 public:
  UltiTuning() = delete;

  /// The level table's ulti damage (the record's own when there is no table), with the head
  /// bonus: a server that is no client reads the robot's own head, every other peer its device's.
  [[nodiscard]] static int Damage(const PlayerData& robot, int recordDamage, const DeviceHead& device,
                                  bool dedicatedServer);
  /// The damage of `owner`'s ulti as the peer that runs `part` reckons it.
  [[nodiscard]] static int DamageOn(const NetworkBehaviour& part, const PlayerIdentity& owner, int recordDamage);
  /// The device's head as the robot's links give it; else its saved loadout and level, with the
  /// data hub's table.
  [[nodiscard]] static DeviceHead DeviceHeadOf(const RobotLinks* links, const PlayerData& robot);
  /// The level table's cool-down, or the record's own when there is no table.
  [[nodiscard]] static float Cooldown(const PlayerData& robot, float recordCooldown);
};

/// A static class: finding what an ulti hits.
class UltiHits {
 public:
  UltiHits() = delete;

  /// The damageable a collider is the body of: a solid's on its object or above it; a trigger's
  /// only on its own object, so that a robot's wide detection sphere never counts as the robot.
  [[nodiscard]] static IDamageable* DamageableOf(const Collider& collider);
  /// A spot a client claims, pulled in along the floor to within `reach` of `from`.
  [[nodiscard]] static Vector3 WithinReach(Vector3 from, Vector3 claimed, float reach);
};

}  // namespace Gearvolt
