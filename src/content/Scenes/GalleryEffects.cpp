/*
 * Sets out the gallery's glowing and moving pieces at fixed world positions. The helpers in the
 * unnamed namespace return plain particle designs, Emitter turns a design into a scene object, and
 * BuildEffects places those emitters among the pads, the pick-up and the portal. The orbiting shot
 * needs a pivot of its own, because Spin only turns an object about itself.
 */
#include "content/Scenes/Gallery.h"
#include "content/Scenes/GalleryModels.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/ParticleSystem.h"

namespace Gearvolt {
namespace {

/// Motes that rise through the portal's ring.
ParticleDesign PortalMotes() {
  // At 40 motes a second, each living 1.4 seconds at most, about 56 are alive together, so the cap
  // of 96 does not thin the stream.
  return {._maxParticles = 96,
          ._rateOverTime = 40.0f,
          ._lifetime = {0.8f, 1.4f},
          ._speed = {0.4f, 1.0f},
          ._size = {0.08f, 0.18f},
          ._startColor = Color::Hex(0xD9A8FF),
          ._endColor = Color::Hex(0x7A3DFF, 0.0f),
          ._shape = EmitterShape::Sphere,
          ._radius = 0.8f,
          ._brightness = 2.0f};
}

/// A muzzle's sparks in short bursts, falling as they fade.
ParticleDesign MuzzleSparks() {
  // With a rate of zero the burst is the only source. Its 18 sparks live at most 0.5 seconds, less
  // than the 0.6 of the duration, so they are gone before a next round could start.
  return {._maxParticles = 64,
          ._duration = 0.6f,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, 18}},
          ._lifetime = {0.25f, 0.5f},
          ._speed = {3.0f, 6.0f},
          ._size = {0.06f, 0.14f},
          ._startColor = Color::Hex(0xFFE08A),
          ._endColor = Color::Hex(0xFF5A1F, 0.0f),
          ._gravity = {0.0f, -9.0f, 0.0f},
          ._drag = 1.5f,
          ._coneAngle = 18.0f,
          ._brightness = 2.5f};
}

/// Soft smoke from a barrel, drifting up.
ParticleDesign Smoke() {
  return {._maxParticles = 48,
          ._rateOverTime = 8.0f,
          ._lifetime = {1.6f, 2.6f},
          ._speed = {0.3f, 0.7f},
          ._size = {0.4f, 0.7f},
          ._endSize = 2.2f,
          ._startColor = Color::Hex(0x6B717C, 0.55f),
          ._endColor = Color::Hex(0xB8BEC8, 0.0f),
          ._gravity = {0.0f, 0.5f, 0.0f},
          ._coneAngle = 12.0f,
          ._blend = BlendMode::Transparent};
}

// The pose is set before the particle system is added, so the component joins an object that
// already stands and points where it should.
SceneObject& Emitter(World& world, const char* name, Vector3 at, Vector3 euler, const ParticleDesign& design) {
  SceneObject& object = world.Create(name);
  object.GetTransform().SetPositionAndRotation(at, FromEuler(euler));
  object.Add<ParticleSystem>(design);
  return object;
}

/// A glowing shot that circles the yard with a trail behind it.
void OrbitingShot(World& world) {
  SceneObject& pivot = world.Create("ShotOrbit");
  pivot.GetTransform().SetPosition({0.6f, 1.0f, 0.6f});
  SceneObject& shot = Gallery::Place(world, "Shot", GalleryModels::Pad(Color::Hex(0xFFC933)), {2.4f, 1.0f, 0.6f}, 0.0f,
                                     ShadowMode::None);
  // The shot starts 2.4 - 0.6 = 1.8 units to the side of the pivot; as its child it is carried
  // round when the pivot turns.
  shot.GetTransform().SetParent(&pivot.GetTransform());
  shot.GetTransform().SetLocalScale(Vector3(0.22f));
  TrailRenderer& trail = shot.Add<TrailRenderer>();
  // A lap takes 2.5 seconds, so 0.35 seconds of trail spans about 50 degrees of the circle.
  trail.Lifetime = 0.35f;
  trail.Style.StartWidth = 0.28f;
  trail.Style.EndWidth = 0.0f;
  trail.Style.StartColor = Color::Hex(0xFFE08A);
  trail.Style.EndColor = Color::Hex(0xFF7A1A, 0.0f);
  trail.Style.Brightness = 2.0f;
  Gallery::Spin(pivot, 2.5f);
}

}  // namespace

void Gallery::BuildEffects(World& world) {
  Place(world, "HealthPad", GalleryModels::Pad(Color::Hex(0x3DDC84)), {-1.6f, 0.0f, 0.2f}, 0.0f, ShadowMode::None);
  Spin(Place(world, "HealthPickUp", GalleryModels::HealthPickUp(), {-1.6f, 0.0f, 0.2f}), 4.0f);
  Place(world, "Portal", GalleryModels::PortalRing(Color::Hex(0xB66DFF)), {3.1f, 0.0f, 0.5f}, -20.0f);
  Emitter(world, "PortalMotes", {3.1f, 1.15f, 0.5f}, {-90.0f, 0.0f, 0.0f}, PortalMotes());
  Emitter(world, "MuzzleSparks", {2.1f, 1.0f, 2.4f}, {0.0f, 215.0f, 0.0f}, MuzzleSparks());
  Emitter(world, "Smoke", {5.2f, 1.3f, 4.0f}, {-90.0f, 0.0f, 0.0f}, Smoke());
  OrbitingShot(world);
}

}  // namespace Gearvolt
