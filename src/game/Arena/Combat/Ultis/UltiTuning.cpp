#include "game/Arena/Combat/Ultis/UltiTuning.h"

#include <algorithm>
#include <cmath>

#include "game/Arena/Match/RobotLevels.h"
#include "game/Data/Database.h"
#include "game/Data/Interfaces.h"
#include "game/Data/Scriptable/Character/PlayerCustomize_SO.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// The head whose bonus counts: the device's saved loadout, or the robot's own on a server
/// that fights each robot with its own record.
UpperBodyType CountedHead(const PlayerData& robot) {
  const RobotLevels* levels = RobotLevels::Instance.Get();
  if (levels && levels->LevelSource == RobotLevelsDesign::Source::OwnRecord) return robot.Upperbody;
  const Database* data = Database::Instance.Get();
  if (data && data->PlayerCustomizeSO) return data->PlayerCustomizeSO->CurrentUpperbody();
  return UpperBodyType::None;
}

}  // namespace

int UltiTuning::Damage(const PlayerData& robot, int recordDamage) {
  int damage = recordDamage;
  if (const RobotLevels* levels = RobotLevels::Instance.Get()) {
    if (const int leveled = levels->For(robot).UltiDamage; leveled > 0) damage = leveled;
  }
  return WithHeadBonus(damage, robot);
}

float UltiTuning::Cooldown(const PlayerData& robot, float recordCooldown) {
  if (const RobotLevels* levels = RobotLevels::Instance.Get()) {
    if (const float leveled = levels->For(robot).UltiCooldown; leveled > 0.0f) return leveled;
  }
  return recordCooldown;
}

int UltiTuning::WithHeadBonus(int damage, const PlayerData& robot) {
  if (CountedHead(robot) != UpperBodyType::CyberCat) return damage;
  const RobotLevels* levels = RobotLevels::Instance.Get();
  return levels ? HeadBonus(damage, levels->For(robot).UltiAttackIncreasePercentage) : damage;
}

IDamageable* UltiHits::DamageableOf(const Collider& collider) {
  if (collider.Trigger()) return collider.Object().Get<IDamageable>();
  return collider.Object().GetInParent<IDamageable>();
}

std::vector<IDamageable*> UltiHits::InSphere(World& world, Vector3 centre, float radius, int sparedId) {
  std::vector<IDamageable*> found;
  const PhysicsWorld* physics = PhysicsWorld::Of(world);
  if (!physics) return found;
  for (const Collider* collider : physics->OverlapSphere(centre, radius)) {
    IDamageable* damageable = DamageableOf(*collider);
    if (!damageable || damageable->UniqueId() == sparedId) continue;
    if (std::find(found.begin(), found.end(), damageable) == found.end()) found.push_back(damageable);
  }
  return found;
}

Vector3 UltiHits::WithinReach(Vector3 from, Vector3 claimed, float reach) {
  const float x = claimed.x - from.x;
  const float z = claimed.z - from.z;
  const float length = std::sqrt(x * x + z * z);
  if (length <= reach) return claimed;
  return {from.x + x * reach / length, claimed.y, from.z + z * reach / length};
}

}  // namespace Gearvolt
