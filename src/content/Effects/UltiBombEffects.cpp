/*
 * Builds what the bomb shows from aiming to blast: a hidden marker, the bomb with its body and
 * trigger, the warning on the floor and the explosion. AtomBomb passes AtomBlast to its
 * AtomBombController as a function, so the blast is built only when something calls it. Meshes are
 * kept in function statics and shared by later calls, while objects and emitters are made anew
 * each time.
 */
#include "content/Effects/EffectKit.h"
#include "content/Effects/UltiEffects.h"
#include "content/Effects/UltiParticles.h"
#include "content/Sounds/UltiVoices.h"
#include "game/Arena/Combat/Ultis/AtomBombController.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

using P = UltiParticles;

constexpr Color Warning = Color::Hex(0xFF2E45);
constexpr Color Glow = Color::Hex(0xFFC933);

// Shared by the marker, the ring and the fill. It returns the renderer so that a caller can go on
// tuning it, as the fill does with its alpha.
MeshRenderer& Flat(SceneObject& object, const std::shared_ptr<MeshAsset>& mesh, Color color, float glow) {
  auto material = Material::Glowing(color, glow);
  material->Blend = BlendMode::Transparent;
  MeshRenderer& renderer = object.Add<MeshRenderer>(mesh, material);
  renderer.Shadows = ShadowMode::None;
  return renderer;
}

// Narrows the smoke preset into a rising pillar. Leaving aside drag or gravity from the preset,
// speeds of 2 to 6 over 1.2 to 2 s carry a puff between 2.4 and 12 units.
ParticleDesign Column() {
  ParticleDesign column = P::Smoke(40, {1.2f, 1.8f}, 0.2f);
  column._speed = {2.0f, 6.0f};
  column._coneAngle = 12.0f;
  column._shape = EmitterShape::Cone;
  column._lifetime = {1.2f, 2.0f};
  column._startColor = Color::Hex(0x4A3F3A, 0.55f);
  return column;
}

}  // namespace

SceneObject& UltiEffects::BombMarker(SceneObject& parent) {
  SceneObject& marker = parent.GetWorld().Create("BombMarker", &parent.GetTransform());
  static const auto reticle = MeshAsset::Make([] {
    ModelBuilder model;
    // The height scale of 0.2 presses the ring nearly flat: a tube of 0.09 ends up 0.018 high, so
    // it reads as a floor mark.
    model.Add(MeshKit::Torus(0.75f, 0.09f, 32, 4), Warning, {.Scale = {1.0f, 0.2f, 1.0f}}, 1.0f);
    model.Add(MeshKit::Torus(0.3f, 0.04f, 24, 4), Warning, {.Scale = {1.0f, 0.2f, 1.0f}}, 1.0f);
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
      model.Add(MeshKit::RoundedBox({0.08f, 0.02f, 0.35f}, 0.01f), Warning,
                {.Position = {0.0f, 0.0f, 0.0f}, .Rotation = {0.0f, yaw, 0.0f}, .Scale = Vector3(1.0f)}, 1.0f);
    }
    return model.Build();
  });
  Flat(marker, reticle, Warning, 2.0f);
  marker.SetActive(false);
  return marker;
}

void UltiEffects::AtomBomb(SceneObject& root) {
  EffectKit::PutOnShotLayer(root);
  // A kinematic body is not moved by forces or gravity, so its fall has to be driven from code.
  // The trigger below reports overlaps without pushing anything.
  root.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  root.Add<SphereCollider>({.Radius = 0.45f, .IsTrigger = true});
  static const auto bomb = MeshAsset::Make([] {
    ModelBuilder model;
    // Z is the bomb's long axis: the stretch makes the body reach 0.45 * 1.5 = 0.675 each way, and
    // the tail parts sit behind it at negative Z. The collider's 0.45 matches the girth, not the
    // length.
    model.Add(MeshKit::Sphere(0.45f, 18, 12), Color::Hex(0x2E3440), {.Scale = {1.0f, 1.0f, 1.5f}});
    model.Add(MeshKit::Torus(0.44f, 0.05f, 20, 6), Glow, {.Rotation = {90.0f, 0.0f, 0.0f}}, 1.5f);
    model.Add(MeshKit::Cylinder(0.2f, 0.3f, 12), Color::Hex(0x4C566A),
              {.Position = {0, 0, -0.75f}, .Rotation = {90, 0, 0}});
    // Each plate runs right through the axis, so two of them, a quarter turn apart, make four
    // fins.
    for (float roll : {0.0f, 90.0f}) {
      model.Add(MeshKit::RoundedBox({0.9f, 0.04f, 0.35f}, 0.02f), Warning,
                {.Position = {0.0f, 0.0f, -0.85f}, .Rotation = {0.0f, 0.0f, roll}});
    }
    return model.Build();
  });
  root.Add<MeshRenderer>(bomb, Material::Make(Color::White())).Shadows = ShadowMode::Blob;
  P::Sound(root, UltiVoices::BombWhistleClip(), 0.8f);
  ParticleDesign sparks = P::Flames(Glow, Warning, 0.12f);
  sparks._playOnAwake = true;
  // Placed at the tail, so the sparks stream from behind the fins' middle.
  EffectKit::EmitterAt(root, "Fuse", sparks, {0.0f, 0.0f, -0.9f});
  // The blast's life of 3 s leaves room for the column, whose puffs live up to 2 s.
  root.Add<AtomBombController>({._explosionFX = &UltiEffects::AtomBlast, ._explosionFXLife = 3.0f});
}

void UltiEffects::AtomBlast(SceneObject& root) {
  EffectKit::EmitterAt(root, "Flash", P::Flash(Color::Hex(0xFFF6D8), 6.0f, 0.2f), {0.0f, 1.0f, 0.0f});
  EffectKit::EmitterAt(root, "Fire",
                       P::Fireball(90, {4.0f, 11.0f}, {1.0f, 1.8f}, Color::Hex(0xFFC04A), Color::Hex(0xD0281A)),
                       {0.0f, 0.8f, 0.0f});
  // Turning by -90 degrees about X points the emitter's Z axis straight up, which lays the ring
  // along the floor. The column below needs the same turn to rise.
  EffectKit::EmitterAt(root, "Shock", P::GroundRing(120, 16.0f, Color::Hex(0xFFE3A0), 0.5f), {0.0f, 0.2f, 0.0f})
      .GetTransform()
      .SetLocalRotation(FromEuler({-90.0f, 0.0f, 0.0f}));
  EffectKit::EmitterAt(root, "Sparks", P::Sparks(60, 14.0f, Glow), {0.0f, 0.5f, 0.0f});
  EffectKit::EmitterAt(root, "Column", Column()).GetTransform().SetLocalRotation(FromEuler({-90.0f, 0.0f, 0.0f}));
  P::Sound(root, UltiVoices::AtomBlastClip(), 1.0f);
}

void UltiEffects::AtomIndicator(SceneObject& root) {
  // Ring and disc both have radius 1, so the root's scale is the warning's radius: a scale of 5
  // covers 5 units from the middle. The ring lies at 0.04 and the disc at 0.02, which keeps the
  // two see-through layers from flickering against each other or the floor.
  SceneObject& ring = root.GetWorld().Create("Ring", &root.GetTransform());
  ring.GetTransform().SetLocalPosition({0.0f, 0.04f, 0.0f});
  static const auto circle = MeshAsset::Make([] {
    return ModelBuilder()
        .Add(MeshKit::Torus(1.0f, 0.035f, 48, 4), Warning, {.Scale = {1.0f, 0.15f, 1.0f}}, 1.0f)
        .Build();
  });
  static const auto disc = MeshAsset::Make(
      [] { return ModelBuilder().Add(MeshKit::Cylinder(1.0f, 0.01f, 48), Warning.WithAlpha(0.25f)).Build(); });
  Flat(ring, circle, Warning, 2.5f);
  SceneObject& fill = root.GetWorld().Create("Fill", &root.GetTransform());
  fill.GetTransform().SetLocalPosition({0.0f, 0.02f, 0.0f});
  MeshRenderer& area = Flat(fill, disc, Warning, 0.6f);
  area.OwnMaterial().BaseColor.A = 0.3f;
  // The inner disc swells towards the ring as the bomb comes down.
  fill.GetTransform().SetLocalScale({0.1f, 1.0f, 0.1f});
  // Linear, so that the disc's size tells the time left: it starts at 0.1, is at 0.55 after 0.45 s
  // and meets the ring at 0.9 s. The ring's punch lasts just as long, so change both times
  // together.
  Tweens::Scale(fill.GetTransform(), Vector3(1.0f), 0.9f).SetEase(Ease::Linear);
  Tweens::PunchScale(ring.GetTransform(), {0.08f, 0.0f, 0.08f}, 0.9f, 6);
}

}  // namespace Gearvolt
