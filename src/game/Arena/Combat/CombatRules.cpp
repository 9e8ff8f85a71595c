/*
 * Decides who acts for a robot, how large a damage becomes and whom an area hit reaches.
 * DamageablesIn gathers the targets and leaves out the hitter; AreaHit then spares team-mates and
 * gives the rest the power-up and the damage. The functions keep no state, so the caller supplies
 * the mode, team and ids.
 */
#include "game/Arena/Combat/CombatRules.h"

#include <algorithm>
#include <cstdint>

#include "game/Arena/Character/RobotLinks.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Data/Interfaces.h"
#include "game/Data/LevelTable.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

/// Client ids are compared with unique ids after truncation to 32 bits.
int AsUniqueId(ClientId id) { return static_cast<int>(static_cast<std::uint32_t>(id)); }

}  // namespace

// The team counts only after the rule and mode checks have passed. In free-for-all both sparing
// rules therefore let a robot with the hitter's team value be hit.
bool AreaHit::IsSpared(const IDamageable& target) const {
  if (Spares == TeamRule::NeverSpared || !CombatRules::IsRobot(target)) return false;
  if (Spares == TeamRule::SparedInTeamDeathmatch && Mode != GameMode::TeamDeathmatch) return false;
  if (Spares == TeamRule::SparedUnlessFreeForAll && Mode == GameMode::FFA) return false;
  return target.Team() == HitterTeam;
}

bool AreaHit::Apply(IDamageable& target) const {
  if (IsSpared(target)) return false;
  // Only frost and burn have an effect here; with another power-up, or a target lacking the
  // interface, the target just takes the damage.
  if (PowerUp == PowerUpType::Frost) {
    if (auto* frozable = dynamic_cast<IFrozable*>(&target)) frozable->Frost(HitterUniqueId);
  } else if (PowerUp == PowerUpType::Burn) {
    if (auto* burnable = dynamic_cast<IBurnable*>(&target)) burnable->Burn(HitterUniqueId);
  }
  target.TakeDamage(Damage, HitterUniqueId);
  return true;
}

int AreaHit::ApplyAll(const std::vector<IDamageable*>& targets) const {
  int hit = 0;
  // Null entries are skipped, but a target listed twice is hit twice; DamageablesIn lists each one
  // once.
  for (IDamageable* target : targets) hit += target && Apply(*target) ? 1 : 0;
  return hit;
}

bool CombatRules::IsActingPeer(const PlayerData& robot, ClientId localClientId, bool isServer) {
  return robot.IsAI ? isServer : robot.UniqueId == AsUniqueId(localClientId);
}

bool CombatRules::IsFromOwner(const PlayerData& robot, ClientId sender) {
  return !robot.IsAI && robot.UniqueId == AsUniqueId(sender);
}

int CombatRules::BoostedDamage(int damage, bool boostActive, float multiplier) {
  if (!boostActive) return damage;
  // The cast drops the fraction: 25 damage at 1.5 gives 37.5, so 37.
  return static_cast<int>(multiplier * static_cast<float>(damage));
}

int CombatRules::HeadBonus(int damage, UpperBodyType head, int level, const Data_Head* table) {
  if (head != UpperBodyType::CyberCat || !table || table->Data_UltiAttackIncreasePercentage.empty()) return damage;
  const int length = static_cast<int>(table->Data_UltiAttackIncreasePercentage.size());
  // The clamp keeps a level outside the table at its nearest end: with five entries, level 0 reads
  // the first and level 9 the fifth.
  const int percent = LevelTable::At(table->Data_UltiAttackIncreasePercentage, std::clamp(level, 1, length));
  // Multiplied in 64 bits before dividing, so a large damage does not overflow: 250 with 15
  // percent is 28750 / 100, so 287.
  return static_cast<int>(static_cast<long long>(damage) * (100 + percent) / 100);
}

int CombatRules::HeadBonus(int damage, const PlayerData& robot, const DeviceHead& device, bool dedicatedServer) {
  if (dedicatedServer) return HeadBonus(damage, robot.Upperbody, robot.HeadLevel, device.Table);
  return HeadBonus(damage, device.Head, device.Level, device.Table);
}

std::vector<IDamageable*> CombatRules::DamageablesIn(const World& world, Vector3 centre, float radius,
                                                     int hitterUniqueId, LayerMask mask) {
  std::vector<IDamageable*> targets;
  const PhysicsWorld* physics = PhysicsWorld::Of(world);
  if (!physics) return targets;
  for (Collider* collider : physics->OverlapSphere(centre, radius, mask)) {
    // A trigger is a damageable's body only on its own object: a robot's wide detection sphere
    // under it never brings the robot into the blast.
    IDamageable* target =
        collider->Trigger() ? collider->Object().Get<IDamageable>() : collider->Object().GetInParent<IDamageable>();
    if (!target || target->UniqueId() == hitterUniqueId) continue;
    // A robot with several colliders in the sphere appears once, at the place of its first
    // collider.
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
  }
  return targets;
}

bool CombatRules::IsRobot(const IDamageable& target) {
  // IDamageable says nothing of scene objects, so the cast reaches the component side of the
  // target; a robot is then known by a weapon carrier on it or above it.
  const auto* part = dynamic_cast<const Component*>(&target);
  return part && part->Object().GetInParent<IWeaponCarrier>() != nullptr;
}

}  // namespace Gearvolt
