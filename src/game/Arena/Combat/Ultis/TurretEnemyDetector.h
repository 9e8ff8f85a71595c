#pragma once
/// The turret's eyes: a sphere that lists the damageables that come into reach, in the order
/// they came, leaving out the owner, the owner's other turrets and, outside free-for-all, the
/// owner's team. The turret aims at the one that came last and is still inside.

#include <vector>

#include "platform/Physics/Contacts.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {

class IDamageable;
class TurretController;

class TurretEnemyDetector final : public Component, public TriggerListener {
 public:
  [[nodiscard]] const std::vector<IDamageable*>& Enemies() const { return _enemies; }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void CheckEnemy();

 protected:
  void Awake() override;

 private:
  void CheckDeadPlayer(IDamageable* enemy);
  [[nodiscard]] bool IsEnemy(const IDamageable& damageable) const;

  TurretController* _turretController = nullptr;
  std::vector<IDamageable*> _enemies;
};

}  // namespace Gearvolt
