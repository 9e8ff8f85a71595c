#pragma once
/// The rules every weapon and ulti shares: which peer acts for a robot, whose server calls count,
/// what a damage boost and the head bonus make of a damage, and what an area hit does to each
/// damageable it reaches.

#include <vector>

#include "game/Data/Enums.h"
#include "game/Data/LevelRecords.h"
#include "game/Data/NetworkRecords.h"
#include "platform/Core/Math.h"
#include "platform/Net/NetProtocol.h"
#include "platform/Physics/PhysicsLayers.h"

namespace Gearvolt {

class IDamageable;
class World;
struct DeviceHead;

/// Which team-mates a hit spares.
enum class TeamRule {
  /// Team-mates are spared only in team deathmatch (shots, swings).
  SparedInTeamDeathmatch,
  /// Team-mates are spared in every mode but free-for-all (the lightning).
  SparedUnlessFreeForAll,
  /// Nobody is spared.
  NeverSpared,
};

/// One hit given to every damageable it reaches: the hitter, its damage and its power-up.
struct AreaHit {
  int Damage = 0;
  int HitterUniqueId = 0;
  Teams HitterTeam = Teams::TeamA;
  GameMode Mode = GameMode::FFA;
  TeamRule Spares = TeamRule::SparedInTeamDeathmatch;
  /// Frost or burn, given before the damage to each target that can take it.
  PowerUpType PowerUp = PowerUpType::None;

  /// Whether this hit passes `target` by: a team-mate robot under the rule. A prop belongs to no
  /// team, so it is never spared.
  [[nodiscard]] bool IsSpared(const IDamageable& target) const;
  /// Power-up first, then damage, unless the target is spared; true when it was hit.
  bool Apply(IDamageable& target) const;
  /// Applies the hit to each of `targets` in order; the number hit.
  int ApplyAll(const std::vector<IDamageable*>& targets) const;
};

/// A static class.
class CombatRules {
 public:
  CombatRules() = delete;

  /// The owner test: the peer that acts for the robot is the server for a bot, and the robot's
  /// own client for a human. Every other peer only shows what the acting peer tells it.
  [[nodiscard]] static bool IsActingPeer(const PlayerData& robot, ClientId localClientId, bool isServer);
  /// A server call about `robot` counts only from the client that owns it; a bot has none.
  [[nodiscard]] static bool IsFromOwner(const PlayerData& robot, ClientId sender);
  /// Frost, burn, visibility and pick-up calls count only from the server itself.
  [[nodiscard]] static bool IsFromServer(ClientId sender) { return sender == ServerClientId; }
  /// A human's damage while the damage boost may be on: boost × damage, truncated toward zero.
  [[nodiscard]] static int BoostedDamage(int damage, bool boostActive, float multiplier);

  /// Ulti damage with the head bonus: with the CyberCat head, d × (100 + p) / 100 in integers,
  /// p from the head's table at `level`; any other head leaves d as it is.
  [[nodiscard]] static int HeadBonus(int damage, UpperBodyType head, int level, const Data_Head* table);
  /// The head bonus of the robot whose ulti it is. A server that is no client has no loadout of
  /// its own, so there the robot's record says which head and level; elsewhere the device's
  /// saved loadout does.
  [[nodiscard]] static int HeadBonus(int damage, const PlayerData& robot, const DeviceHead& device,
                                     bool dedicatedServer);

  /// Every damageable with a collider within `radius` of `centre`, once each however many of its
  /// colliders reach in, never the one of `hitterUniqueId`; in the physics' order.
  [[nodiscard]] static std::vector<IDamageable*> DamageablesIn(const World& world, Vector3 centre, float radius,
                                                               int hitterUniqueId, LayerMask mask = AllLayers);
  /// A damageable that belongs to a robot (rather than a prop or a hazard).
  [[nodiscard]] static bool IsRobot(const IDamageable& target);
};

}  // namespace Gearvolt
