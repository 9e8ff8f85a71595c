#pragma once
/// Throws the wreck of a destroyed robot: its head and lower body, loose parts and a blast for
/// each of them. The wreck is a local sight of the peer that throws it and clears itself away.

#include <array>
#include <vector>

#include "game/Data/Enums.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

class RigidBody;

struct ExplosionPoolDesign {
  /// Each builds a part with its own RigidBody.
  std::vector<Template> _explodableParts;
  float _explosionAngle = 30.0f;
  float _explosionForce = 300.0f;
  Template _explosionFX;
  /// By UpperBodyType; an empty one throws nothing.
  std::array<Template, 4> _heads;
  /// By LowerBodyType.
  std::array<Template, 6> _lowerBodies;
  /// How long a thrown piece lies before it is cleared away.
  float _wreckSeconds = 4.0f;
};

class ExplosionPoolManager final : public Component,
                                   public Singleton<ExplosionPoolManager>,
                                   public Designed<ExplosionPoolDesign> {
 public:
  void PlayExplosion(Vector3 spawnPosition, float delay, UpperBodyType upperBody, LowerBodyType lowerBody);
  [[nodiscard]] const Template* GetUpperBodyRigidbody(UpperBodyType type) const;
  [[nodiscard]] const Template* GetLowerBodyRigidbody(LowerBodyType type) const;

 protected:
  void Awake() override { TakeInstance(); }

 private:
  Routine Explode(Vector3 spawnPosition, float delay, UpperBodyType upperBody, LowerBodyType lowerBody);
  void Throw(const Template& part, Vector3 at);
  void Blast(Vector3 at);
};

}  // namespace Gearvolt
