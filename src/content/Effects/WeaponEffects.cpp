#include "content/Effects/WeaponEffects.h"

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

/// Shots fly on the arena's shot layer when it has one.
void PutOnShotLayer(SceneObject& object) {
  if (const PhysicsWorld* physics = PhysicsWorld::Of(object.GetWorld())) {
    if (const int layer = physics->Layers().IndexOf("Projectile"); layer >= 0) object.Layer = layer;
  }
}

/// A placed sound that starts with its object, fainter with distance.
AudioSource& PlacedSound(SceneObject& object, std::shared_ptr<AudioClip> clip, bool playOnAwake, float volume) {
  AudioSource& source = object.Add<AudioSource>({._volume = volume,
                                                 ._playOnAwake = playOnAwake,
                                                 ._spatialBlend = 1.0f,
                                                 ._minDistance = 4.0f,
                                                 ._maxDistance = 60.0f});
  source.SetClip(std::move(clip));
  return source;
}

ParticleSystem& Emitter(SceneObject& parent, const char* name, const ParticleDesign& design) {
  SceneObject& object = parent.GetWorld().Create(name, &parent.GetTransform());
  return object.Add<ParticleSystem>(design);
}

/// A single big glowing puff: the flash of a shot or a blast.
ParticleDesign Flash(Color color, float size, float life) {
  return {._maxParticles = 2,
          ._duration = life,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, 1}},
          ._lifetime = {life, life},
          ._speed = {0.0f, 0.0f},
          ._size = {size, size},
          ._endSize = 1.6f,
          ._startColor = color,
          ._endColor = color.WithAlpha(0.0f),
          ._shape = EmitterShape::Point,
          ._brightness = 4.0f};
}

/// A round burst of fire that swells and fades.
ParticleDesign Fireball(int count, Vector2 speed, Vector2 size) {
  return {._maxParticles = count,
          ._duration = 0.6f,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, count}},
          ._lifetime = {0.25f, 0.55f},
          ._speed = speed,
          ._size = size,
          ._endSize = 0.4f,
          ._startColor = Color::Hex(0xFFA62E),
          ._endColor = Color::Hex(0xD0281A, 0.0f),
          ._drag = 3.0f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.2f,
          ._blend = BlendMode::Transparent,
          ._brightness = 1.8f};
}

ParticleDesign Sparks(int count, float speed) {
  return {._maxParticles = count,
          ._duration = 0.8f,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, count}},
          ._lifetime = {0.2f, 0.5f},
          ._speed = {speed * 0.5f, speed},
          ._size = {0.05f, 0.11f},
          ._startColor = Tracer,
          ._endColor = Ember.WithAlpha(0.0f),
          ._gravity = {0.0f, -12.0f, 0.0f},
          ._drag = 1.0f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.05f,
          ._brightness = 2.5f};
}

ParticleDesign SmokePuff(int count, Vector2 size, bool looping) {
  return {._maxParticles = looping ? 48 : count,
          ._duration = looping ? 1.0f : 1.6f,
          ._looping = looping,
          ._rateOverTime = looping ? 45.0f : 0.0f,
          ._bursts = looping ? std::vector<ParticleBurst>{} : std::vector<ParticleBurst>{{0.15f, count}},
          ._lifetime = {0.5f, 1.1f},
          ._speed = {0.2f, looping ? 0.4f : 1.6f},
          ._size = size,
          ._endSize = 2.4f,
          ._startColor = SmokeGrey.WithAlpha(0.3f),
          ._endColor = Color::Hex(0xC9CED6, 0.0f),
          ._gravity = {0.0f, 0.6f, 0.0f},
          ._drag = 1.5f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.15f,
          ._blend = BlendMode::Transparent};
}

TrailRenderer& Streak(SceneObject& object, float width, float life, Color head, Color tail) {
  TrailRenderer& trail = object.Add<TrailRenderer>();
  trail.Lifetime = life;
  trail.MinVertexDistance = 0.05f;
  trail.Style.StartWidth = width;
  trail.Style.EndWidth = 0.0f;
  trail.Style.StartColor = head;
  trail.Style.EndColor = tail.WithAlpha(0.0f);
  trail.Style.Brightness = 1.6f;
  // Laid over a bright floor, so it keeps its colour rather than adding up to white.
  trail.GetMaterial().Blend = BlendMode::Transparent;
  return trail;
}

/// Flies the shell out along its locator's forward, bounces it once and lets it go.
class FlungShell final : public Component {
 protected:
  void Start() override {
    Transform& shell = GetTransform();
    const Vector3 side = shell.Forward();
    const Vector3 landing{shell.Position().x + side.x * 0.7f, 0.04f, shell.Position().z + side.z * 0.7f};
    Tweens::Jump(shell, landing, 0.35f, 2, 0.5f).SetEase(Ease::Linear);
    Tweens::Rotate(shell, shell.EulerAngles() + Vector3{0.0f, 0.0f, 720.0f}, 0.5f, RotateMode::Beyond360);
    GetWorld().Destroy(Object(), 0.9f);
  }
};

}  // namespace

void WeaponEffects::CannonBall(SceneObject& root) {
  PutOnShotLayer(root);
  root.Add<RigidBody>({.Mass = 0.5f, .UseGravity = false});
  root.Add<BoxCollider>({.Size = Vector3(0.4f), .IsTrigger = true});
  static const auto ball = MeshAsset::Make([] {
    return ModelBuilder()
        .Add(MeshKit::Sphere(0.17f, 14, 8), Color::Hex(0x2B2F36))
        .Add(MeshKit::Torus(0.165f, 0.03f, 16, 6), Fire, {.Rotation = {0.0f, 0.0f, 90.0f}}, 1.0f)
        .Build();
  });
  root.Add<MeshRenderer>(ball, Material::Make(Color::White())).Shadows = ShadowMode::None;
  Streak(root, 0.32f, 0.22f, Fire, Ember);
  PlacedSound(root, WeaponVoices::CannonFlightClip(), false, 0.8f);
  ParticleSystem& smoke = Emitter(root, "Smoke", SmokePuff(0, {0.18f, 0.3f}, true));
  root.Add<Projectile>({._speed = 1100.0f,
                        ._lifeTime = 0.9f,
                        ._isMuzzleActive = true,
                        ._isHitFXActive = true,
                        ._muzzlePrefab = &WeaponEffects::CannonMuzzle,
                        ._hitPrefab = &WeaponEffects::CannonBlast,
                        ._trails = {&smoke}});
}

void WeaponEffects::Bullet(SceneObject& root) {
  PutOnShotLayer(root);
  root.Add<RigidBody>({.Mass = 0.05f, .UseGravity = false});
  root.Add<BoxCollider>({.Size = Vector3(0.22f), .IsTrigger = true});
  static const auto round = MeshAsset::Make([] {
    return ModelBuilder()
        .Add(MeshKit::Cylinder(0.05f, 0.42f, 6), Tracer, {.Rotation = {90.0f, 0.0f, 0.0f}}, 1.0f)
        .Build();
  });
  root.Add<MeshRenderer>(round, Material::Make(Color::White())).Shadows = ShadowMode::None;
  Streak(root, 0.16f, 0.12f, Tracer, Ember);
  root.Add<Projectile>({._speed = 1800.0f,
                        ._lifeTime = 0.34f,
                        ._isMuzzleActive = false,
                        ._isHitFXActive = true,
                        ._muzzlePrefab = {},
                        ._hitPrefab = &WeaponEffects::BulletSpark,
                        ._trails = {}});
}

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
  Emitter(root, "Flash", Flash(Color::Hex(0xFFE9A0), 0.8f, 0.08f));
  Emitter(root, "Fire", Fireball(18, {1.0f, 3.0f}, {0.2f, 0.4f}));
  Emitter(root, "Smoke", SmokePuff(10, {0.3f, 0.5f}, false));
}

void WeaponEffects::CannonBlast(SceneObject& root) {
  Emitter(root, "Flash", Flash(Color::Hex(0xFFE9A0), 1.3f, 0.1f));
  Emitter(root, "Fire", Fireball(36, {2.0f, 6.0f}, {0.45f, 0.8f}));
  Emitter(root, "Sparks", Sparks(28, 9.0f));
  Emitter(root, "Smoke", SmokePuff(18, {0.6f, 0.9f}, false));
  PlacedSound(root, WeaponVoices::CannonBlastClip(), true, 1.0f);
}

void WeaponEffects::BulletSpark(SceneObject& root) {
  Emitter(root, "Flash", Flash(Tracer, 0.7f, 0.07f));
  Emitter(root, "Sparks", Sparks(14, 6.0f));
  PlacedSound(root, WeaponVoices::BulletHitClip(), true, 0.7f);
}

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
