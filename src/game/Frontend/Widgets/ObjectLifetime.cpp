/*
 * Start-up hooks and one timed routine leave the object's end, or its survival, to the world.
 */
#include "game/Frontend/Widgets/ObjectLifetime.h"

#include "platform/Scene/World.h"

namespace Gearvolt {

void DestroyObject::Start() { GetWorld().Destroy(Object(), _timer); }

void DontDestoryObject::Awake() { GetWorld().KeepAcrossLoads(Object()); }

Routine StopParticles::PlayThenStop() {
  co_await Seconds(_particlePlayDuration);
  // With the defaults, particles stop after 1 second and the object goes 1 second later.
  GetWorld().Destroy(Object(), _destroyDuration);
  for (const Handle<ParticleSystem>& particles : _particles) {
    if (particles) particles->Stop();
  }
}

}  // namespace Gearvolt
