#pragma once
/// What an ulti is worth for one robot: its damage and cool-down at the robot's weapon level,
/// and the CyberCat head's bonus. A hosting phone answers with the device player's levels and
/// loadout for every robot it runs; a dedicated server with each robot's own record. Values are
/// read at each use, so levels written at match start count from a robot's first life.

#include <vector>

#include "game/Data/NetworkRecords.h"
#include "platform/Core/Math.h"

namespace Gearvolt {

class Collider;
class IDamageable;
class World;

/// A static class.
class UltiTuning {
 public:
  UltiTuning() = delete;

  /// The level table's ulti damage (the record's own when there is no table), with the head bonus.
  [[nodiscard]] static int Damage(const PlayerData& robot, int recordDamage);
  /// The level table's cool-down, or the record's own when there is no table.
  [[nodiscard]] static float Cooldown(const PlayerData& robot, float recordCooldown);
  /// d × (100 + p) / 100 in whole numbers, when the head that counts is the CyberCat.
  [[nodiscard]] static int WithHeadBonus(int damage, const PlayerData& robot);
  [[nodiscard]] static int HeadBonus(int damage, int percentage) { return damage * (100 + percentage) / 100; }
};

/// A static class: finding what an ulti hits.
class UltiHits {
 public:
  UltiHits() = delete;

  /// The damageable a collider is the body of: a solid's on its object or above it; a trigger's
  /// only on its own object, so that a robot's wide detection sphere never counts as the robot.
  [[nodiscard]] static IDamageable* DamageableOf(const Collider& collider);
  /// Every damageable with a body in the sphere, once each, in the order the query gives,
  /// leaving out the one whose unique id is `sparedId`.
  [[nodiscard]] static std::vector<IDamageable*> InSphere(World& world, Vector3 centre, float radius, int sparedId);
  /// A spot a client claims, pulled in along the floor to within `reach` of `from`.
  [[nodiscard]] static Vector3 WithinReach(Vector3 from, Vector3 claimed, float reach);
};

}  // namespace Gearvolt
