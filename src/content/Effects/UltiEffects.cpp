/*
 * Makes the looks of the cannon, bat and glove ultis in three ways. Functions that take a root
 * fill it as a template, some create a child under a parent, and the rest return a particle design
 * for the caller to attach. CannonShell hands ShellBurst to its Projectile as the hit effect,
 * which links flight to burst. Child names and hidden starts matter where the clips in
 * UltiMotion.cpp drive the object.
 */
#include "content/Effects/UltiEffects.h"

#include "content/Effects/EffectKit.h"
#include "content/Effects/UltiParticles.h"
#include "content/Sounds/UltiVoices.h"
#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"

namespace Gearvolt {
namespace {

using P = UltiParticles;

constexpr Color Violet = Color::Hex(0xB66DFF);
constexpr Color Hot = Color::Hex(0xFFB23D);
constexpr Color Ember = Color::Hex(0xFF4A1A);

// Turns the one-off puff preset into a steady trail: the bursts are cleared and a constant rate
// takes their place. At 60 a second and up to 0.9 s of life about 54 puffs hang in the air, within
// the 64 asked for.
ParticleDesign ShellSmoke() {
  ParticleDesign smoke = P::Smoke(64, {0.25f, 0.4f}, 0.0f);
  smoke._looping = true;
  smoke._bursts.clear();
  smoke._rateOverTime = 60.0f;
  smoke._lifetime = {0.5f, 0.9f};
  smoke._speed = {0.2f, 0.5f};
  return smoke;
}

}  // namespace

void UltiEffects::CannonShell(SceneObject& root) {
  EffectKit::PutOnShotLayer(root);
  // Unlike the bomb's body this one is not kinematic, so physics carries it, and without gravity
  // its path does not sag.
  root.Add<RigidBody>({.Mass = 0.8f, .UseGravity = false});
  // Small, so that the twin shells leaving side by side never touch each other.
  root.Add<BoxCollider>({.Size = Vector3(0.3f), .IsTrigger = true});
  // The nose is at positive Z: the body is stretched to 0.26 * 1.3 = 0.338 that way, and the
  // quarter turn about X lays the cone's upright axis along it. The root must therefore face the
  // way it flies.
  static const auto shell = MeshAsset::Make([] {
    return ModelBuilder()
        .Add(MeshKit::Sphere(0.26f, 16, 10), Color::Hex(0x3A2E52), {.Scale = {0.9f, 0.9f, 1.3f}})
        .Add(MeshKit::Torus(0.25f, 0.05f, 18, 6), Violet, {.Rotation = {0.0f, 0.0f, 0.0f}}, 1.2f)
        .Add(MeshKit::Cone(0.16f, 0.22f, 12), Hot, {.Position = {0.0f, 0.0f, 0.3f}, .Rotation = {90.0f, 0, 0}}, 0.8f)
        .Build();
  });
  root.Add<MeshRenderer>(shell, Material::Make(Color::White())).Shadows = ShadowMode::None;
  EffectKit::Streak(root, 0.5f, 0.3f, Violet, Ember, 2.0f);
  // Made before the projectile, which takes this emitter's address in its list of trails.
  ParticleSystem& smoke = EffectKit::EmitterAt(root, "Smoke", ShellSmoke());
  // There is no muzzle effect, so its prefab stays empty. Whether the burst appears depends on
  // what EffectKit::Shown says of this root.
  root.Add<Projectile>({._speed = 900.0f,
                        ._lifeTime = 1.1f,
                        ._isMuzzleActive = false,
                        ._isHitFXActive = EffectKit::Shown(root),
                        ._muzzlePrefab = {},
                        ._hitPrefab = &UltiEffects::ShellBurst,
                        ._trails = {&smoke}});
}

void UltiEffects::ShellBurst(SceneObject& root) {
  EffectKit::EmitterAt(root, "Flash", P::Flash(Color::Hex(0xF2DDFF), 2.4f, 0.14f));
  EffectKit::EmitterAt(root, "Fire",
                       P::Fireball(48, {3.0f, 8.0f}, {0.6f, 1.1f}, Color::Hex(0xFFB04A), Color::Hex(0x8A2BE2)));
  // The turn points the emitter's Z axis up, so the ring spreads level instead of standing on
  // edge.
  EffectKit::EmitterAt(root, "Ring", P::GroundRing(60, 11.0f, Violet, 0.35f))
      .GetTransform()
      .SetLocalRotation(FromEuler({-90.0f, 0.0f, 0.0f}));
  EffectKit::EmitterAt(root, "Sparks", P::Sparks(36, 11.0f, Hot));
  EffectKit::EmitterAt(root, "Smoke", P::Smoke(20, {0.8f, 1.2f}, 0.15f));
  P::Sound(root, UltiVoices::ShellBurstClip(), 1.0f);
}

// The name is the link to the animation: the volley's clip shows and scales "ChargeRight" and
// "ChargeLeft", so a launcher's glow needs one of these to be reached.
SceneObject& UltiEffects::LauncherCharge(SceneObject& parent, const char* name) {
  SceneObject& charge = parent.GetWorld().Create(name, &parent.GetTransform());
  static const auto orb =
      MeshAsset::Make([] { return ModelBuilder().Add(MeshKit::Sphere(0.22f, 14, 8), Violet, {}, 2.5f).Build(); });
  charge.Add<MeshRenderer>(orb, Material::Glowing(Violet, 2.0f)).Shadows = ShadowMode::None;
  ParticleDesign gather = P::Flames(Color::Hex(0xE7C6FF), Violet, 0.12f);
  gather._playOnAwake = true;
  gather._gravity = Vector3(0.0f);
  // Negative speeds run the sparks backwards, in towards the orb. From 0.5 out they need roughly
  // 0.4 to 0.8 s to reach the middle, and gravity is zeroed above so that nothing bends their way.
  gather._speed = {-1.2f, -0.6f};
  gather._radius = 0.5f;
  EffectKit::EmitterAt(charge, "Gather", gather);
  charge.SetActive(false);
  return charge;
}

// Simulated in local space, so the dust travels with the object that carries it instead of staying
// behind. At 90 a second and up to 0.7 s of life about 63 puffs are alive, well under the limit.
ParticleDesign UltiEffects::BatVortex() {
  return {._maxParticles = 120,
          ._duration = 1.0f,
          ._looping = true,
          ._playOnAwake = false,
          ._rateOverTime = 90.0f,
          ._lifetime = {0.4f, 0.7f},
          ._speed = {0.5f, 1.5f},
          ._size = {0.3f, 0.5f},
          ._endSize = 2.2f,
          ._startColor = Color::Hex(0xF4EEDC, 0.8f),
          ._endColor = Color::Hex(0xFFFFFF, 0.0f),
          ._gravity = {0.0f, 1.5f, 0.0f},
          ._drag = 0.5f,
          ._shape = EmitterShape::Sphere,
          ._radius = 1.6f,
          ._worldSpace = false,
          ._blend = BlendMode::Transparent};
}

// The disc starts visible and is not returned, so it is shown and hidden through the parent.
void UltiEffects::SpinDisc(SceneObject& parent) {
  SceneObject& disc = parent.GetWorld().Create("SpinDisc", &parent.GetTransform());
  disc.GetTransform().SetLocalPosition({0.0f, -0.3f, 0.0f});
  static const auto whirl = MeshAsset::Make([] {
    ModelBuilder model;
    for (int arc = 0; arc < 3; ++arc) {
      // Gives radii of 1.2, 1.55 and 1.9 while the tubes thin from 0.05 to 0.03, so the whirl
      // fades towards its edge.
      const float radius = 1.2f + 0.35f * static_cast<float>(arc);
      model.Add(MeshKit::Torus(radius, 0.05f - 0.01f * static_cast<float>(arc), 40, 4), Color::White(),
                {.Rotation = {0.0f, 40.0f * static_cast<float>(arc), 0.0f}, .Scale = {1.0f, 0.3f, 1.0f}}, 1.0f);
    }
    return model.Build();
  });
  auto air = Material::Glowing(Color::Hex(0xFFC933), 0.9f);
  air->Blend = BlendMode::Transparent;
  air->BaseColor.A = 0.85f;
  disc.Add<MeshRenderer>(whirl, air).Shadows = ShadowMode::None;
}

// The puffs hardly move by themselves, at most 0.1 * 0.28 = 0.028 units, so the band's shape comes
// from the path of the emitter. The high rate keeps the gaps small during a fast swing.
ParticleDesign UltiEffects::BatTrail() {
  return {._maxParticles = 160,
          ._duration = 1.0f,
          ._looping = true,
          ._playOnAwake = false,
          ._rateOverTime = 140.0f,
          ._lifetime = {0.18f, 0.28f},
          ._speed = {0.0f, 0.1f},
          ._size = {0.22f, 0.3f},
          ._endSize = 0.1f,
          ._startColor = Color::Hex(0xFFF1B8),
          ._endColor = Hot.WithAlpha(0.0f),
          ._shape = EmitterShape::Point,
          ._brightness = 2.4f};
}

// At 70 a second the limit of 64 cuts in only if flames live longer than about 0.9 s.
ParticleDesign UltiEffects::GloveFlames() {
  ParticleDesign flames = P::Flames(Color::Hex(0xFFD45C), Ember, 0.34f);
  flames._rateOverTime = 70.0f;
  flames._maxParticles = 64;
  return flames;
}

// A wide base with a cone of only 5 degrees sends the flames up as a tube: they spread by about
// 0.09 for each unit they climb. The direction comes from how the caller turns the emitter.
ParticleDesign UltiEffects::RageRing() {
  ParticleDesign ring = P::Flames(Color::Hex(0xFFB23D), Ember, 0.4f);
  ring._maxParticles = 120;
  ring._rateOverTime = 110.0f;
  ring._shape = EmitterShape::Cone;
  ring._coneAngle = 5.0f;
  ring._radius = 1.0f;
  ring._speed = {1.5f, 3.0f};
  ring._gravity = {0.0f, 1.0f, 0.0f};
  return ring;
}

// The object stays active and is hidden by alpha alone, so the returned renderer is the caller's
// means to fade it. With radius 1.15 and the drop of 0.15, the sphere reaches from 1.3 below the
// parent to 1.0 above it.
MeshRenderer& UltiEffects::RageGlow(SceneObject& parent) {
  SceneObject& glow = parent.GetWorld().Create("RageGlow", &parent.GetTransform());
  // The ultis hang at the turret, about a metre up: the glow wraps the whole robot from there.
  glow.GetTransform().SetLocalPosition({0.0f, -0.15f, 0.0f});
  static const auto shell =
      MeshAsset::Make([] { return ModelBuilder().Add(MeshKit::Sphere(1.15f, 24, 14), Ember).Build(); });
  auto material = Material::Glowing(Color::Hex(0xFF5A2A), 1.5f);
  material->Blend = BlendMode::Transparent;
  material->BaseColor.A = 0.0f;
  MeshRenderer& renderer = glow.Add<MeshRenderer>(shell, material);
  renderer.Shadows = ShadowMode::None;
  return renderer;
}

}  // namespace Gearvolt
