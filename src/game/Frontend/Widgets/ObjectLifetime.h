#pragma once
/// How long an object lives: destroyed after a while, kept across scene loads, or let go once
/// its particles have played.

#include <vector>

#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

struct DestroyObjectDesign {
  float _timer = 2.0f;
};

class DestroyObject final : public Component, public Designed<DestroyObjectDesign> {
 protected:
  void Start() override;
};

/// Keeps its object across scene loads.
class DontDestoryObject final : public Component {
 protected:
  void Awake() override;
};

struct StopParticlesDesign {
  std::vector<Handle<ParticleSystem>> _particles;
  float _particlePlayDuration = 1.0f;
  float _destroyDuration = 1.0f;
};

/// Lets its particles play for a while, stops them, and destroys the object once they faded.
class StopParticles final : public Component, public Designed<StopParticlesDesign> {
 protected:
  void Start() override { StartRoutine(PlayThenStop()); }

 private:
  Routine PlayThenStop();
};

}  // namespace Gearvolt
