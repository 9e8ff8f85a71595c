/*
 * Keeps the list of damageables inside a bot's trigger and picks its target: the one with the
 * least health or, with nobody in range, the enemy ClosestEnemy names, along with the nearest
 * available pick-up. Entries, exits, deaths and changes in a pick-up's availability lead to
 * CheckEnemy, which chooses afresh, starts a chase state and has the weapon controller handle the
 * attack. LateUpdate repeats this while there is no target. Each list entry pairs a raw pointer
 * with a handle that tells whether it still lives, so dead entries must go before the pointers are
 * read.
 */
#include "game/Arena/AIPlayer/AI_EnemyDetector.h"

#include <algorithm>

#include "game/Arena/AIPlayer/AI_StateManager.h"
#include "game/Arena/AIPlayer/AI_WeaponController.h"
#include "game/Arena/Combat/PowerUps/PowerUp.h"
#include "game/Data/Events/AIEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Interfaces.h"
#include "platform/Navigation/NavAgent.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

// Returns the first component that implements the interface and is not being destroyed, or null
// when there is none.
IDamageable* AI_EnemyDetector::DamageableOn(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    auto* damageable = dynamic_cast<IDamageable*>(component.get());
    if (damageable && !component->IsBeingDestroyed()) return damageable;
  }
  return nullptr;
}

void AI_EnemyDetector::Awake() {
  _stateManager = Object().GetInParent<AI_StateManager>();
  // The detector may sit on a child object, so health and weapons are looked up on the state
  // manager's object, or on its own when there is no manager.
  SceneObject& root = _stateManager ? _stateManager->Object() : Object();
  _baseHealth = DamageableOn(root);
  _weaponHandler = root.Get<AI_WeaponController>();
  ListenWhileEnabled(GameplayEvents::OnSomeoneDead, &AI_EnemyDetector::OnSomeoneDead);
  // Both death events share one handler; if both report the same robot, the second finds nothing
  // to remove and does nothing.
  ListenWhileEnabled(AIEvents::OnTargetEnemyDeath, &AI_EnemyDetector::OnSomeoneDead);
  ListenWhileEnabled(GameplayEvents::OnPowerUpInitialize, &AI_EnemyDetector::InitPowerUps);
}

void AI_EnemyDetector::OnEnable() {
  // Pick-ups announce themselves as the arena spawns, long before a bot wakes.
  for (PowerUp* up : GetWorld().FindAll<PowerUp>(true)) {
    // Pick-ups not yet announced are left to the initialize event. Ones already known are ignored,
    // so enabling again adds none twice.
    if (up->IsAnnounced()) InitPowerUps(up);
  }
}

// An object still present but being destroyed counts as gone.
Transform* AI_EnemyDetector::TransformOf(const Handle<SceneObject>& object) {
  SceneObject* found = object.Get();
  return found && !found->IsBeingDestroyed() ? &found->GetTransform() : nullptr;
}

bool AI_EnemyDetector::IsEnemyInRange() const { return EnemiesInRange() > 0; }

// Counts living entries only, since dead ones may stay listed until the next CheckEnemy.
int AI_EnemyDetector::EnemiesInRange() const {
  return static_cast<int>(std::count_if(_enemiesInRange.begin(), _enemiesInRange.end(),
                                        [](const InRange& entry) { return static_cast<bool>(entry.Alive); }));
}

void AI_EnemyDetector::CheckEnemy() {
  // Cleared first, so that a search that finds nothing leaves no target rather than the old one.
  _targetEnemy.Reset();
  _chaserEnemy.Reset();
  _targetPowerUp.Reset();
  // A robot destroyed without a death or an exit leaves nothing to read behind.
  std::erase_if(_enemiesInRange, [](const InRange& entry) { return !entry.Alive; });
  if (_enemiesInRange.empty()) {
    ChoosePowerUp();
    Transform& self = (_stateManager ? _stateManager->Object() : Object()).GetTransform();
    // Without a ClosestEnemy function the bot's own transform becomes the target; a bot without
    // health passes 0 as its id.
    Transform* closest = ClosestEnemy ? ClosestEnemy(self, _baseHealth ? _baseHealth->UniqueId() : 0) : &self;
    _targetEnemy = closest ? &closest->Object() : nullptr;
  } else {
    ChooseWeakest();
  }
  // A new chase state is made on every check, even when the target comes out the same.
  if (_stateManager) _stateManager->ChangeState(std::make_shared<AIState_Chase>());
  if (_weaponHandler) _weaponHandler->HandleAttack();
}

void AI_EnemyDetector::ChoosePowerUp() {
  // Also the outer limit: a pick-up this far away or farther is never chosen. On equal distances
  // the first one known wins.
  float best = 99999.0f;
  const Vector3 here = GetTransform().Position();
  for (const KnownPowerUp& powerUp : _powerUps) {
    const Transform* place = TransformOf(powerUp.Place);
    if (!place || !powerUp.IsAvailable()) continue;
    const float distance = glm::length(place->Position() - here);
    if (distance < best) {
      best = distance;
      _targetPowerUp = powerUp.Place;
    }
  }
}

// Needs at least one living entry, because the result is used without a null check; CheckEnemy
// makes sure of that. With healths 40, 25 and 25 the second entry wins, as a tie does not replace
// it.
void AI_EnemyDetector::ChooseWeakest() {
  const InRange* weakest = nullptr;
  for (const InRange& entry : _enemiesInRange) {
    if (!weakest || entry.Damageable->Health() < weakest->Damageable->Health()) weakest = &entry;
  }
  Transform* target = weakest->Damageable->TargetTransform();
  _targetEnemy = target ? &target->Object() : nullptr;
}

// Leaves out the bot itself and whatever has no transform to aim at. Team-mates are left out only
// in team deathmatch; with no Mode function set, everyone else counts.
bool AI_EnemyDetector::Counts(IDamageable* damageable) const {
  if (!damageable || damageable == _baseHealth || !damageable->TargetTransform()) return false;
  const bool teams = Mode && Mode() == GameMode::TeamDeathmatch;
  return !(teams && _baseHealth && damageable->Team() == _baseHealth->Team());
}

IDamageable* AI_EnemyDetector::Counted(Collider& other) const {
  IDamageable* damageable = DamageableOn(other.Object());
  return Counts(damageable) ? damageable : nullptr;
}

// True only if the entry was listed, which lets callers choose again only after a real change. The
// pointer is compared, never read.
bool AI_EnemyDetector::Remove(IDamageable* damageable) {
  const auto at = std::find_if(_enemiesInRange.begin(), _enemiesInRange.end(),
                               [damageable](const InRange& entry) { return entry.Damageable == damageable; });
  if (at == _enemiesInRange.end()) return false;
  _enemiesInRange.erase(at);
  return true;
}

void AI_EnemyDetector::OnTriggerEnter(Collider& other) {
  IDamageable* damageable = Counted(other);
  if (!damageable) return;
  for (const InRange& entry : _enemiesInRange) {
    // A repeated entry changes neither the list nor the target.
    if (entry.Damageable == damageable) return;
  }
  // The pointer was found on a component, so the cast back to one succeeds and gives the handle
  // something to watch.
  _enemiesInRange.push_back({damageable, Handle<Component>(dynamic_cast<Component*>(damageable))});
  CheckEnemy();
}

void AI_EnemyDetector::OnTriggerExit(Collider& other) {
  // One already being destroyed no longer counts here; its entry goes through a death event or the
  // clean-up in CheckEnemy.
  if (IDamageable* damageable = Counted(other); damageable && Remove(damageable)) CheckEnemy();
}

void AI_EnemyDetector::OnSomeoneDead(IDamageable* damagable) {
  if (Remove(damagable)) CheckEnemy();  // team-mates are never listed
}

// The address serves only as a key to spot repeats; availability is asked through the function
// given.
bool AI_EnemyDetector::KnowPowerUp(const void* powerUp, SceneObject& place, std::function<bool()> isAvailable) {
  for (const KnownPowerUp& known : _powerUps) {
    if (known.Key == powerUp) return false;
  }
  _powerUps.push_back({powerUp, &place, std::move(isAvailable)});
  return true;
}

void AI_EnemyDetector::InitPowerUps(PowerUp* up) {
  // The function holds a handle, not the bare pointer, so a destroyed pick-up reads as
  // unavailable.
  if (!up || !KnowPowerUp(up, up->Object(),
                          [handle = Handle<PowerUp>(up)] { return handle && handle->IsAvailableSync.Value(); }))
    return;
  // Reached once per pick-up, since known ones return above. A change either way triggers a new
  // choice, even with enemies in range.
  Listen(up->IsAvailableSync.OnValueChanged, [this](bool, bool) { CheckEnemy(); });
}

void AI_EnemyDetector::SetDetectionRadius(float radius) {
  // Without a sphere collider the call does nothing.
  if (auto* sphere = Get<SphereCollider>()) sphere->Radius = radius;
}

void AI_EnemyDetector::LateUpdate() {
  const NavAgent* agent = _stateManager ? _stateManager->GetAgent() : nullptr;
  // Tries again each frame until a target turns up, but only while the navigation agent is
  // enabled.
  if (!TargetEnemy() && agent && agent->Enabled()) CheckEnemy();
}

}  // namespace Gearvolt
