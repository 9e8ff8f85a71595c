/*
 * Feeds the turret its target from a list of enemies inside a trigger, in order of arrival.
 * Entering, leaving and dying each change the list and then call CheckEnemy, which hands the
 * turret the newest entry or null. The list holds raw pointers, so the death event has to remove
 * an entry before its object is gone.
 */
#include "game/Arena/Combat/Ultis/TurretEnemyDetector.h"

#include <algorithm>

#include "game/Arena/Combat/Ultis/TurretController.h"
#include "game/Arena/Combat/Ultis/UltiTuning.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Interfaces.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

void TurretEnemyDetector::Awake() {
  _turretController = Object().GetInParent<TurretController>();
  ListenWhileEnabled(GameplayEvents::OnSomeoneDead, &TurretEnemyDetector::CheckDeadPlayer);
}

bool TurretEnemyDetector::IsEnemy(const IDamageable& damageable) const {
  if (!_turretController || damageable.UniqueId() == _turretController->GetOwnerUniqueID()) return false;
  // Teams count only outside free-for-all; there, two robots with the same team value are still
  // enemies.
  return _turretController->Mode() == GameMode::FFA || damageable.Team() != _turretController->Team();
}

void TurretEnemyDetector::OnTriggerEnter(Collider& other) {
  IDamageable* damageable = UltiHits::DamageableOf(other);
  if (!damageable || !IsEnemy(*damageable)) return;
  if (std::find(_enemies.begin(), _enemies.end(), damageable) != _enemies.end()) return;
  _enemies.push_back(damageable);
  CheckEnemy();
}

void TurretEnemyDetector::OnTriggerExit(Collider& other) {
  IDamageable* damageable = UltiHits::DamageableOf(other);
  // Leaves the target alone when something that was never listed, such as a team-mate, goes out.
  if (!damageable || std::find(_enemies.begin(), _enemies.end(), damageable) == _enemies.end()) return;
  std::erase(_enemies, damageable);
  CheckEnemy();
}

void TurretEnemyDetector::CheckDeadPlayer(IDamageable* enemy) {
  if (!_turretController || !enemy || enemy->UniqueId() == _turretController->GetOwnerUniqueID()) return;
  if (std::find(_enemies.begin(), _enemies.end(), enemy) == _enemies.end()) return;
  std::erase(_enemies, enemy);
  CheckEnemy();
}

void TurretEnemyDetector::CheckEnemy() {
  if (!_turretController) return;
  // If A, B and C came in that order, C is the target; when C leaves it is B, and an empty list
  // clears the target.
  _turretController->SetTargetEnemy(_enemies.empty() ? nullptr : _enemies.back()->TargetTransform());
}

}  // namespace Gearvolt
