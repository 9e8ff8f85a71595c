/*
 * Works out an ulti's damage and cool-down from the level table and the head bonus, and resolves
 * what a hit lands on and how far it may reach. DamageOn gathers the inputs, the head through
 * DeviceHeadOf and the kind of peer, and passes them to Damage.
 */
#include "game/Arena/Combat/Ultis/UltiTuning.h"

#include <cmath>

#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Combat/CombatRules.h"
#include "game/Arena/Match/RobotLevels.h"
#include "game/Data/Database.h"
#include "game/Data/Interfaces.h"
#include "game/Data/Scriptable/Character/PlayerCustomize_SO.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

int UltiTuning::Damage(const PlayerData& robot, int recordDamage, const DeviceHead& device, bool dedicatedServer) {
  int damage = recordDamage;
  if (const RobotLevels* levels = RobotLevels::Instance.Get()) {
    // A level value of zero or less counts as unset and leaves the record's damage. The head bonus
    // then works on whichever number won.
    if (const int leveled = levels->For(robot).UltiDamage; leveled > 0) damage = leveled;
  }
  return CombatRules::HeadBonus(damage, robot, device, dedicatedServer);
}

int UltiTuning::DamageOn(const NetworkBehaviour& part, const PlayerIdentity& owner, int recordDamage) {
  const auto* identity = dynamic_cast<const NetworkIdentity*>(&owner);
  const DeviceHead device = DeviceHeadOf(identity ? &identity->Links() : nullptr, owner.Record());
  return Damage(owner.Record(), recordDamage, device, part.IsServer() && !part.IsClient());
}

DeviceHead UltiTuning::DeviceHeadOf(const RobotLinks* links, const PlayerData& robot) {
  DeviceHead head = links ? links->Head() : DeviceHead{};
  // A set table ends the search. Without one the fields are filled from the saved data, and with
  // no database the head goes back still lacking a table.
  if (head.Table) return head;
  const Database* data = Database::Instance.Get();
  if (!data) return head;
  head.Table = &data->Data_Head;
  if (data->PlayerCustomizeSO) head.Head = data->PlayerCustomizeSO->CurrentUpperbody();
  if (const RobotLevels* levels = RobotLevels::Instance.Get()) head.Level = levels->For(robot).HeadLevel;
  return head;
}

float UltiTuning::Cooldown(const PlayerData& robot, float recordCooldown) {
  if (const RobotLevels* levels = RobotLevels::Instance.Get()) {
    if (const float leveled = levels->For(robot).UltiCooldown; leveled > 0.0f) return leveled;
  }
  return recordCooldown;
}

IDamageable* UltiHits::DamageableOf(const Collider& collider) {
  if (collider.Trigger()) return collider.Object().Get<IDamageable>();
  return collider.Object().GetInParent<IDamageable>();
}

Vector3 UltiHits::WithinReach(Vector3 from, Vector3 claimed, float reach) {
  const float x = claimed.x - from.x;
  const float z = claimed.z - from.z;
  const float length = std::sqrt(x * x + z * z);
  // Also catches a zero length when reach is not negative, so the division below is never by zero.
  // From the origin, a claim of x 6, z 8 with reach 5 has length 10 and becomes x 3, z 4.
  if (length <= reach) return claimed;
  return {from.x + x * reach / length, claimed.y, from.z + z * reach / length};
}

}  // namespace Gearvolt
