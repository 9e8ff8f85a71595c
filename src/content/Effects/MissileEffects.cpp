/*
 * Assembles a missile, its burst, its floor marker and its launch flash, mostly on roots that the
 * caller supplies. The missile gets a body that only senses touches and a component that turns its
 * nose along the path on which something else moves it. It hands MissileBlast to its Projectile as
 * the hit effect, together with the smoke and fire emitters as trails. The meshes are built on
 * first use and then shared.
 */
#include "content/Effects/MissileEffects.h"

#include "content/Effects/EffectKit.h"
#include "content/Sounds/Weapons/ArsenalVoices.h"
#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

constexpr Color Red = Color::Hex(0xFF4D5E);
constexpr Color Hull = Color::Hex(0xF2F4F7);
constexpr Color Exhaust = Color::Hex(0xFFB23D);
// A world height, taking the floor to be at zero; lying exactly on it would make the flat meshes
// flicker.
constexpr float FloorLift = 0.05f;

/// Turns the missile to face the way it moves, since the arc moves it and not its physics; a
/// missile that has burst stops where it is.
class NoseAlongFlight final : public Component {
 protected:
  // Seeds the last position, or the first step would be measured from the world's origin and turn
  // the nose wrongly. The Projectile is looked up here and not earlier because Missile adds it
  // after this component.
  void Start() override {
    _last = GetTransform().Position();
    _shot = Get<Projectile>();
  }
  void LateUpdate() override {
    // Killing the tweens on this transform stops the arc from carrying a burst missile onward.
    // Without a Projectile the check is passed over and the nose just keeps following the path.
    if (_shot && _shot->IsClosed()) {
      Tweens::Kill(GetTransform());
      return;
    }
    const Vector3 now = GetTransform().Position();
    const Vector3 step = now - _last;
    _last = now;
    // A step of zero length can't be normalised and would give a broken rotation, so a missile
    // that hardly moves keeps its last facing.
    if (glm::length(step) > 1e-4f) GetTransform().SetRotation(LookRotation(glm::normalize(step)));
  }

 private:
  Vector3 _last{0.0f};
  Projectile* _shot = nullptr;
};

/// Keeps the marker flat on the floor under where its parent puts it.
class FloorPin final : public Component {
 protected:
  // Works in world space and after the frame's updates, so it overrides whatever height and tilt
  // the parent has passed down. Under a burst at (3, 1.2, 5) the object ends up at (3, 0.05, 5),
  // unrotated.
  void LateUpdate() override {
    Vector3 at = GetTransform().Position();
    at.y = FloorLift;
    GetTransform().SetPosition(at);
    GetTransform().SetRotation(IdentityRotation);
  }
};

/// A ring that races out over the floor and is gone.
class ShockRing final : public Component {
 protected:
  // The scale runs from 0.3 to 1 over a mesh of radius 2.4, so the ring spreads from 0.72 to 2.4
  // units. Removal comes 0.05 seconds after the growth ends, so it isn't cut off on the way.
  void Start() override {
    GetTransform().SetLocalScale(Vector3(0.3f));
    Tweens::Scale(GetTransform(), Vector3(1.0f), 0.35f);
    GetWorld().Destroy(Object(), 0.4f);
  }
};

std::shared_ptr<MeshAsset> MissileMesh() {
  // Chunky enough to read from the match camera's height.
  static const auto mesh = MeshAsset::Make([] {
    // Cylinders and cones stand upright by default; this pitch lays them along Z, the axis that
    // NoseAlongFlight points down the path. The parts meet end to end: the hull reaches 0.29, and
    // the cone, 0.22 long and centred at 0.4, runs from 0.29 to 0.51.
    const Placement along{.Rotation = {90.0f, 0.0f, 0.0f}};
    ModelBuilder missile;
    missile.Add(MeshKit::Cylinder(0.11f, 0.58f, 12, 0.03f), Hull, along)
        .Add(MeshKit::Cone(0.11f, 0.22f, 12), Red, {.Position = {0.0f, 0.0f, 0.4f}, .Rotation = along.Rotation}, 0.4f)
        .Add(MeshKit::Cylinder(0.08f, 0.05f, 12), Exhaust,
             {.Position = {0.0f, 0.0f, -0.32f}, .Rotation = along.Rotation}, 1.0f);
    for (float roll : {0.0f, 90.0f, 180.0f, 270.0f}) {
      // Offset and fin must roll by the same angle. At 90 degrees the fin moves from above the
      // hull to its side, still 0.14 out, and its blade lies flat there instead of upright.
      const Quaternion turn = AngleAxis(roll, Axis::Forward);
      missile.Add(MeshKit::RoundedBox({0.03f, 0.17f, 0.17f}, 0.01f, 1), Red,
                  {.Position = turn * Vector3{0.0f, 0.14f, -0.22f}, .Rotation = {0.0f, 0.0f, roll}});
    }
    return missile.Build();
  });
  return mesh;
}

std::shared_ptr<MeshAsset> MarkerMesh() {
  static const auto mesh = MeshAsset::Make([] {
    ModelBuilder marker;
    marker.Add(MeshKit::Torus(0.9f, 0.06f, 32, 6), Red, {}, 1.0f)
        .Add(MeshKit::Torus(0.35f, 0.04f, 24, 6), Red, {}, 1.0f)
        .Add(MeshKit::Cylinder(0.85f, 0.01f, 32), Red.WithAlpha(0.25f), {}, 0.3f);
    // Two bars at right angles make the cross. Each reaches 0.75 from the centre, so it stays
    // inside the outer ring of 0.9.
    for (float yaw : {0.0f, 90.0f}) {
      marker.Add(MeshKit::RoundedBox({1.5f, 0.02f, 0.06f}, 0.01f, 1), Red, {.Rotation = {0.0f, yaw, 0.0f}}, 1.0f);
    }
    return marker.Build();
  });
  return mesh;
}

std::shared_ptr<MeshAsset> RingMesh() {
  // 2.4 is the final radius, as the ShockRing component scales up to 1 and no further.
  static const auto mesh =
      MeshAsset::Make([] { return ModelBuilder().Add(MeshKit::Torus(2.4f, 0.07f, 40, 6), Exhaust, {}, 1.0f).Build(); });
  return mesh;
}

}  // namespace

void MissileEffects::Missile(SceneObject& root) {
  EffectKit::PutOnShotLayer(root);
  // The arc moves it, so physics only finds what it touches.
  root.Add<RigidBody>({.Mass = 0.3f, .IsKinematic = true, .UseGravity = false});
  // A trigger reports what it overlaps without pushing it, so the missile doesn't shove robots
  // about.
  root.Add<BoxCollider>({.Size = Vector3(0.35f), .IsTrigger = true});
  root.Add<MeshRenderer>(MissileMesh(), Material::Make(Color::White())).Shadows = ShadowMode::None;
  root.Add<NoseAlongFlight>();
  TrailRenderer& trail = root.Add<TrailRenderer>();
  trail.Lifetime = 0.5f;
  trail.MinVertexDistance = 0.05f;
  trail.Style.StartWidth = 0.26f;
  trail.Style.EndWidth = 0.08f;
  trail.Style.StartColor = Color::Hex(0xFFD9A0);
  trail.Style.EndColor = Color::Hex(0x8E949C, 0.0f);
  trail.GetMaterial().Blend = BlendMode::Transparent;
  EffectKit::PlacedSound(root, ArsenalVoices::MissileLaunchClip(), false, 0.7f);
  // Both emitters are kept by reference because the Projectile below is given their addresses as
  // its trails.
  ParticleSystem& smoke = EffectKit::Emitter(root, "Smoke", EffectKit::Smoke(0, {0.14f, 0.24f}, true));
  ParticleSystem& fire = EffectKit::Emitter(root, "Exhaust",
                                            {._maxParticles = 30,
                                             ._rateOverTime = 60.0f,
                                             ._lifetime = {0.08f, 0.16f},
                                             ._speed = {0.5f, 1.5f},
                                             ._size = {0.12f, 0.2f},
                                             ._startColor = Exhaust,
                                             ._endColor = Red.WithAlpha(0.0f),
                                             ._coneAngle = 12.0f,
                                             ._brightness = 2.5f},
                                            {0.0f, 180.0f, 0.0f});
  // Comes last, since it needs the two emitters. The speed is zero because the arc does the
  // moving; a speed here would add a second motion on top. The hit effect is passed as a function
  // that dresses a fresh root.
  root.Add<Projectile>({._speed = 0.0f,
                        ._lifeTime = 1.8f,
                        ._isMuzzleActive = false,
                        ._isHitFXActive = EffectKit::Shown(root),
                        ._muzzlePrefab = {},
                        ._hitPrefab = &MissileEffects::MissileBlast,
                        ._trails = {&smoke, &fire}});
}

void MissileEffects::MissileBlast(SceneObject& root) {
  EffectKit::Emitter(root, "Flash", EffectKit::Flash(Color::Hex(0xFFE9A0), 1.6f, 0.1f));
  // The burst of 40 fills the cap exactly, so raise both together or the extra particles are lost.
  EffectKit::Emitter(root, "Fire",
                     {._maxParticles = 40,
                      ._duration = 0.6f,
                      ._looping = false,
                      ._rateOverTime = 0.0f,
                      ._bursts = {{0.0f, 40}},
                      ._lifetime = {0.25f, 0.6f},
                      ._speed = {2.0f, 6.5f},
                      ._size = {0.45f, 0.85f},
                      ._endSize = 0.4f,
                      ._startColor = Color::Hex(0xFFA62E),
                      ._endColor = Color::Hex(0xD0281A, 0.0f),
                      ._drag = 3.0f,
                      ._shape = EmitterShape::Sphere,
                      ._radius = 0.25f,
                      ._blend = BlendMode::Transparent,
                      ._brightness = 1.8f});
  EffectKit::Emitter(root, "Sparks", EffectKit::Sparks(30, 10.0f, Color::Hex(0xFFD93D), Red));
  EffectKit::Emitter(root, "Smoke", EffectKit::Smoke(20, {0.7f, 1.0f}, false));
  // The ring sits on the floor, wherever over it the missile burst.
  SceneObject& ring = root.GetWorld().Create("Shock", &root.GetTransform());
  ring.Add<MeshRenderer>(RingMesh(), Material::Make(Color::White())).Shadows = ShadowMode::None;
  // FloorPin writes only position and rotation, and ShockRing only scale, so the two can share an
  // object without undoing each other's work.
  ring.Add<FloorPin>();
  ring.Add<ShockRing>();
  EffectKit::PlacedSound(root, ArsenalVoices::MissileBlastClip(), true, 1.0f);
}

// Whoever places the marker decides only where it is over the floor: FloorPin overwrites height
// and tilt each frame.
void MissileEffects::Marker(SceneObject& root) {
  root.Add<MeshRenderer>(MarkerMesh(), Material::Make(Color::White())).Shadows = ShadowMode::None;
  root.Add<FloorPin>();
}

// Stays quiet until played, so one emitter can serve a launcher's missiles one after another.
// World space leaves the puff hanging where the missile left, even if the launcher moves on.
ParticleDesign MissileEffects::LaunchFlash() {
  return {._maxParticles = 24,
          ._duration = 0.15f,
          ._looping = false,
          ._playOnAwake = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, 14}},
          ._lifetime = {0.1f, 0.35f},
          ._speed = {1.0f, 3.5f},
          ._size = {0.18f, 0.4f},
          ._endSize = 1.8f,
          ._startColor = Color::Hex(0xFFF3B0),
          ._endColor = Color::Hex(0xB8BEC8, 0.0f),
          ._coneAngle = 30.0f,
          ._worldSpace = true,
          ._brightness = 2.5f};
}

}  // namespace Gearvolt
