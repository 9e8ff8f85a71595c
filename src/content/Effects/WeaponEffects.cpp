/*
 * Each template fills an empty root with the parts of a shot, a casing or an impact. CannonBall
 * and Bullet add a body, a trigger box, a mesh and a streak, then a Projectile that carries the
 * addresses of the effect templates to use at the muzzle and on a hit. Those function pointers are
 * the only link from a shot to its impact. The meshes are function statics, shared by every shot
 * of their kind, while MinigunFlash just returns a design for an emitter that the gun owns.
 */
#include "content/Effects/WeaponEffects.h"

#include "content/Effects/EffectKit.h"
#include "content/Sounds/Weapons/WeaponVoices.h"
#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

constexpr Color Fire = Color::Hex(0xFFB23D);
constexpr Color Ember = Color::Hex(0xFF4A1A);
constexpr Color Tracer = Color::Hex(0xFFD93D);
constexpr Color SmokeGrey = Color::Hex(0x8E949C);
constexpr Color ShellFire = Color::Hex(0xFFA62E);
constexpr Color ShellEmber = Color::Hex(0xD0281A);

/// The minigun's sparks: a touch finer than the kit's.
ParticleDesign Sparks(int count, float speed) {
  ParticleDesign sparks = EffectKit::Sparks(count, speed, Tracer, Ember);
  sparks._size = {0.05f, 0.11f};
  return sparks;
}

/// Gun smoke: a thinner puff than the kit's, a beat later, and a denser wake.
ParticleDesign SmokePuff(int count, Vector2 size, bool looping) {
  ParticleDesign smoke = EffectKit::Smoke(count, size, looping, SmokeGrey);
  smoke._startColor = SmokeGrey.WithAlpha(0.3f);
  // A looping wake only has its rate raised. A single puff has its burst moved to 0.15 seconds, by
  // which time the cannon's flashes, 0.08 and 0.1 seconds long, are over.
  if (looping) smoke._rateOverTime = 45.0f;
  if (!looping) smoke._bursts = {{0.15f, count}};
  return smoke;
}

/// Flies the shell out along its locator's forward, bounces it once and lets it go.
class FlungShell final : public Component {
 protected:
  // Everything is worked out once from where the casing starts, so the locator must be placed and
  // turned before this runs.
  void Start() override {
    Transform& shell = GetTransform();
    const Vector3 side = shell.Forward();
    // Only the flat part of the forward counts, and the height is a fixed world value of 0.04. A
    // casing at (2, 1, 3) facing along +x lands at (2.7, 0.04, 3).
    const Vector3 landing{shell.Position().x + side.x * 0.7f, 0.04f, shell.Position().z + side.z * 0.7f};
    // Two hops in half a second: the first touch of the ground is the bounce, the second is the
    // landing.
    Tweens::Jump(shell, landing, 0.35f, 2, 0.5f).SetEase(Ease::Linear);
    // Two full turns end at the angle they began with, so a turn by the shortest way would show no
    // spin; the mode lets it run past 360.
    Tweens::Rotate(shell, shell.EulerAngles() + Vector3{0.0f, 0.0f, 720.0f}, 0.5f, RotateMode::Beyond360);
    // The tweens end at 0.5 seconds, so the casing lies still for 0.4 more and no tween is left
    // running on a destroyed object.
    GetWorld().Destroy(Object(), 0.9f);
  }
};

}  // namespace

// The trigger box is 0.4 wide against a ball 0.34 across, so a hit registers slightly before the
// ball visibly touches.
void WeaponEffects::CannonBall(SceneObject& root) {
  EffectKit::PutOnShotLayer(root);
  root.Add<RigidBody>({.Mass = 0.5f, .UseGravity = false});
  root.Add<BoxCollider>({.Size = Vector3(0.4f), .IsTrigger = true});
  static const auto ball = MeshAsset::Make([] {
    return ModelBuilder()
        .Add(MeshKit::Sphere(0.17f, 14, 8), Color::Hex(0x2B2F36))
        .Add(MeshKit::Torus(0.165f, 0.03f, 16, 6), Fire, {.Rotation = {0.0f, 0.0f, 90.0f}}, 1.0f)
        .Build();
  });
  root.Add<MeshRenderer>(ball, Material::Make(Color::White())).Shadows = ShadowMode::None;
  EffectKit::Streak(root, 0.32f, 0.22f, Fire, Ember);
  // The false keeps the flight sound from starting with the object, unlike the impact sounds
  // below, which pass true.
  EffectKit::PlacedSound(root, WeaponVoices::CannonFlightClip(), false, 0.8f);
  // The count is 0 because this wake comes from its steady rate. The emitter is also handed to the
  // Projectile as a trail.
  ParticleSystem& smoke = EffectKit::EmitterAt(root, "Smoke", SmokePuff(0, {0.18f, 0.3f}, true));
  root.Add<Projectile>({._speed = 1100.0f,
                        ._lifeTime = 0.9f,
                        ._isMuzzleActive = EffectKit::Shown(root),
                        ._isHitFXActive = EffectKit::Shown(root),
                        ._muzzlePrefab = &WeaponEffects::CannonMuzzle,
                        ._hitPrefab = &WeaponEffects::CannonBlast,
                        ._trails = {&smoke}});
}

// Has no muzzle effect of its own, since the gun plays MinigunFlash from an emitter that it keeps.
// That saves spawning an extra object for each round.
void WeaponEffects::Bullet(SceneObject& root) {
  EffectKit::PutOnShotLayer(root);
  root.Add<RigidBody>({.Mass = 0.05f, .UseGravity = false});
  root.Add<BoxCollider>({.Size = Vector3(0.22f), .IsTrigger = true});
  static const auto round = MeshAsset::Make([] {
    return ModelBuilder()
        .Add(MeshKit::Cylinder(0.05f, 0.42f, 6), Tracer, {.Rotation = {90.0f, 0.0f, 0.0f}}, 1.0f)
        .Build();
  });
  root.Add<MeshRenderer>(round, Material::Make(Color::White())).Shadows = ShadowMode::None;
  EffectKit::Streak(root, 0.16f, 0.12f, Tracer, Ember);
  root.Add<Projectile>({._speed = 1800.0f,
                        ._lifeTime = 0.34f,
                        ._isMuzzleActive = false,
                        ._isHitFXActive = EffectKit::Shown(root),
                        ._muzzlePrefab = {},
                        ._hitPrefab = &WeaponEffects::BulletSpark,
                        ._trails = {}});
}

// The casing has no body or collider; FlungShell alone moves it and removes it.
void WeaponEffects::Shell(SceneObject& root) {
  static const auto casing = MeshAsset::Make([] {
    return ModelBuilder()
        .Add(MeshKit::Cylinder(0.028f, 0.09f, 8), Color::Hex(0xE8B545), {.Rotation = {0.0f, 0.0f, 90.0f}})
        .Build();
  });
  root.Add<MeshRenderer>(casing, Material::Make(Color::White())).Shadows = ShadowMode::None;
  root.Add<FlungShell>();
}

void WeaponEffects::CannonMuzzle(SceneObject& root) {
  EffectKit::EmitterAt(root, "Flash", EffectKit::Flash(Color::Hex(0xFFE9A0), 0.8f, 0.08f));
  EffectKit::EmitterAt(root, "Fire", EffectKit::Fireball(18, {1.0f, 3.0f}, {0.2f, 0.4f}, ShellFire, ShellEmber));
  EffectKit::EmitterAt(root, "Smoke", SmokePuff(10, {0.3f, 0.5f}, false));
}

// The same layers as the muzzle but larger, with twice the fire particles (36 against 18), and
// with sparks and a sound added.
void WeaponEffects::CannonBlast(SceneObject& root) {
  EffectKit::EmitterAt(root, "Flash", EffectKit::Flash(Color::Hex(0xFFE9A0), 1.3f, 0.1f));
  EffectKit::EmitterAt(root, "Fire", EffectKit::Fireball(36, {2.0f, 6.0f}, {0.45f, 0.8f}, ShellFire, ShellEmber));
  EffectKit::EmitterAt(root, "Sparks", Sparks(28, 9.0f));
  EffectKit::EmitterAt(root, "Smoke", SmokePuff(18, {0.6f, 0.9f}, false));
  EffectKit::PlacedSound(root, WeaponVoices::CannonBlastClip(), true, 1.0f);
}

void WeaponEffects::BulletSpark(SceneObject& root) {
  EffectKit::EmitterAt(root, "Flash", EffectKit::Flash(Tracer, 0.7f, 0.07f));
  EffectKit::EmitterAt(root, "Sparks", Sparks(14, 6.0f));
  EffectKit::PlacedSound(root, WeaponVoices::BulletHitClip(), true, 0.7f);
}

// A burst is 7 particles and the cap is 24, so three bursts can overlap in rapid fire. The longest
// life, 0.09 seconds, fits inside the 0.1 second run. Local space keeps the flash on a barrel that
// moves or turns.
ParticleDesign WeaponEffects::MinigunFlash() {
  return {._maxParticles = 24,
          ._duration = 0.1f,
          ._looping = false,
          ._playOnAwake = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, 7}},
          ._lifetime = {0.04f, 0.09f},
          ._speed = {0.5f, 3.0f},
          ._size = {0.14f, 0.34f},
          ._endSize = 0.3f,
          ._startColor = Color::Hex(0xFFF3B0),
          ._endColor = Fire.WithAlpha(0.0f),
          ._coneAngle = 22.0f,
          ._worldSpace = false,
          ._brightness = 3.5f};
}

}  // namespace Gearvolt
