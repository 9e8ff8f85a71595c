#pragma once
/// The rocket ulti's bomb: a plain local object on each peer that falls straight down and bursts
/// on the first thing it touches. Only the server's copy hurts: every damageable in the blast
/// once, team-mates too, never the robot that dropped it.

#include "platform/Physics/Contacts.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

struct AtomBombDesign {
  Template _explosionFX{};
  /// Seconds the blast's effect stays.
  float _explosionFXLife = 3.0f;
};

/// What the ulti hands a bomb it drops.
struct AtomBombLoad {
  int HitterUniqueId = 0;
  int Damage = 0;
  float ExplosionRadius = 1.0f;
  float MoveSpeed = 10.0f;
  /// Only the server's copy.
  bool DealsDamage = false;
};

class AtomBombController final : public Component, public TriggerListener, public Designed<AtomBombDesign> {
 public:
  void Initialize(const AtomBombLoad& load) { _load = load; }
  [[nodiscard]] const AtomBombLoad& Load() const { return _load; }
  [[nodiscard]] bool HasExploded() const { return _exploded; }

  void OnTriggerEnter(Collider& other) override;
  void Explode();

 protected:
  void FixedUpdate() override;

 private:
  AtomBombLoad _load;
  bool _exploded = false;
};

}  // namespace Gearvolt
