#pragma once
/// A saw: hurts whatever stands in its blade area, at a steady beat. Every peer runs it; only
/// the server's hits count.

#include <vector>

#include "platform/Physics/Contacts.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class IDamageable;

struct SawDesign {
  int _attackDamage = 60;
  float _attackInterval = 0.5f;
};

class SawWeaponController final : public Component, public TriggerListener, public Designed<SawDesign> {
 public:
  /// The saw's hits are never a robot's.
  static constexpr int HitterId = 999382;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  [[nodiscard]] std::size_t InRange() const { return _damagablesOnRange.size(); }

 protected:
  void Update() override;

 private:
  struct Victim {
    IDamageable* Target = nullptr;
    Handle<Component> Alive;
  };

  static Victim VictimOf(Collider& other);
  void Tick();

  float _attackTimer = 0.0f;
  std::vector<Victim> _damagablesOnRange;
};

}  // namespace Gearvolt
