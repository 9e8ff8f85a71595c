/*
 * Makes a solid piece breakable by giving it an intact model, hidden debris, a burst of particles,
 * a sound and the networked logic that holds its health. MakeProp gathers the parts in a design
 * and hands it to DestructableObject, whose _onExplode then plays the sound and, for a barrel,
 * deals damage. The piece must already carry its MeshRenderer, because the intact model is copied
 * from it.
 */
#include <array>
#include <cmath>

#include "content/Arenas/ArenaFeatures.h"
#include "content/Robots/RobotMarkers.h"
#include "game/Arena/Features/Barrel.h"
#include "game/Arena/Features/DestructableObject.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/Synth/Synth.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Net/NetworkObject.h"

namespace Gearvolt {
namespace {

// Debris sets its pieces 60 degrees apart, so six fill the circle; another count needs another
// angle there.
constexpr int DebrisCount = 6;

Mesh DebrisOf(PropKind kind, int i) {
  switch (kind) {
    case PropKind::Barrel:
      // Pieces 0 and 3 are discs, the other four are plates.
      return i % 3 ? MeshKit::RoundedBox({0.32f, 0.5f, 0.08f}, 0.03f) : MeshKit::Cylinder(0.3f, 0.06f, 12, 0.02f);
    case PropKind::TyreStack:
      return MeshKit::Torus(0.32f, 0.12f, 16, 6);
    case PropKind::Crate:
      break;
  }
  // Planks come in three lengths, 0.8, 0.72 and 0.64, repeated for pieces 3 to 5.
  return MeshKit::RoundedBox({0.8f - 0.08f * static_cast<float>(i % 3), 0.1f, 0.22f}, 0.03f);
}

/// A fireball with smoke and sparks; the crate's is dust and splinters.
ParticleDesign Blast(PropKind kind) {
  // Tyre stacks do not count as fire, so they get the crate's dust.
  const bool fire = kind == PropKind::Barrel;
  // The particles come from the one burst at time 0, and even the barrel's 80 fit under the cap of
  // 96.
  return {._maxParticles = 96,
          ._duration = 0.8f,
          ._looping = false,
          ._playOnAwake = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, fire ? 80 : 36}},
          ._lifetime = {0.4f, fire ? 1.1f : 0.7f},
          ._speed = {fire ? 2.5f : 1.0f, fire ? 8.0f : 3.5f},
          ._size = {fire ? 0.35f : 0.15f, fire ? 0.8f : 0.35f},
          ._endSize = fire ? 1.6f : 0.8f,
          ._startColor = fire ? Color::Hex(0xFFD36B) : Color::Hex(0xD8C3A0),
          ._endColor = fire ? Color::Hex(0x5A4A44, 0.0f) : Color::Hex(0x9C8E7A, 0.0f),
          ._gravity = {0.0f, fire ? 2.0f : -3.0f, 0.0f},
          ._shape = EmitterShape::Sphere,
          ._radius = fire ? 0.8f : 0.5f,
          ._brightness = fire ? 3.0f : 1.0f};
}

/// A deep boom with a crackling tail for a barrel; a dry crunch for wood and rubber.
Voice BreakSound(PropKind kind) {
  if (kind == PropKind::Barrel) {
    return {.Layers = {{.Shape = Wave::Sine, .Pitch = {110.0f, 32.0f, 0.5f}, .Level = 0.9f, .Amp = {.Decay = 0.7f}},
                       {.Shape = Wave::Noise,
                        .Pitch = 0.0f,
                        .Level = 0.7f,
                        .Amp = {.Attack = 0.002f, .Decay = 0.9f},
                        .Tone = {FilterKind::LowPass, {5000.0f, 300.0f, 0.8f}, 0.9f}},
                       {.Shape = Wave::Noise,
                        .Pitch = 900.0f,
                        .Level = 0.25f,
                        .Start = 0.05f,
                        .Amp = {.Attack = 0.01f, .Decay = 0.6f},
                        .Tone = {FilterKind::HighPass, 2500.0f}}},
            .Drive = 0.5f,
            .Level = 0.9f};
  }
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 1400.0f,
                      .Level = 0.6f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.25f},
                      .Tone = {FilterKind::BandPass, {2400.0f, 700.0f, 0.25f}, 1.5f}},
                     {.Shape = Wave::Square, .Pitch = {140.0f, 70.0f, 0.15f}, .Level = 0.25f, .Amp = {.Decay = 0.18f}}},
          .Level = 0.7f};
}

// Meshes are made on first use and shared by props of the same kind. The slot is the kind times 6
// plus i: a barrel's piece 2 is 1 * 6 + 2 = 8 of 18. A fourth PropKind would index past the array
// unless its 3 grows too.
const std::shared_ptr<MeshAsset>& DebrisMesh(PropKind kind, int i) {
  static std::array<std::shared_ptr<MeshAsset>, 3 * DebrisCount> cache;
  auto& slot = cache[static_cast<std::size_t>(kind) * DebrisCount + static_cast<std::size_t>(i)];
  if (!slot) slot = MeshAsset::Make([kind, i] { return DebrisOf(kind, i); });
  return slot;
}

/// The model moves onto a child of its own, so that hiding it leaves the prop's logic running.
SceneObject& Intact(SceneObject& piece) {
  SceneObject& intact = piece.GetWorld().Create("Intact", &piece.GetTransform());
  // A piece without a renderer gets an empty intact part.
  if (MeshRenderer* model = piece.Get<MeshRenderer>()) {
    MeshRenderer& copy = intact.Add<MeshRenderer>(model->MeshSource(), model->SharedMaterial());
    copy.Shadows = model->Shadows;
    // The original stays but is switched off; left on, it would still show after the intact part
    // is hidden.
    model->SetEnabled(false);
  }
  return intact;
}

std::vector<Handle<SceneObject>> Debris(SceneObject& piece, PropKind kind, Color paint) {
  std::vector<Handle<SceneObject>> pieces;
  for (int i = 0; i < DebrisCount; ++i) {
    const float a = glm::radians(60.0f * static_cast<float>(i));
    SceneObject& part = piece.GetWorld().Create("Debris", &piece.GetTransform());
    // A ring of radius 0.35 with heights of 0.3, 0.42 and 0.54: piece 4 stands at 240 degrees,
    // 0.42 high.
    part.GetTransform().SetLocalPosition(
        {0.35f * std::sin(a), 0.3f + 0.12f * static_cast<float>(i % 3), 0.35f * std::cos(a)});
    part.GetTransform().SetLocalEulerAngles({0.0f, 60.0f * static_cast<float>(i), 0.0f});
    const Color tone = i % 2 ? paint : paint.Scaled(0.7f);
    part.Add<MeshRenderer>(DebrisMesh(kind, i), Material::Make(tone)).Shadows = ShadowMode::Blob;
    part.SetActive(false);
    pieces.emplace_back(part);
  }
  return pieces;
}

}  // namespace

void ArenaFeatures::MakeProp(SceneObject& piece, PropKind kind, Color paint) {
  DestructableDesign prop;
  prop._health = prop._maxHealth = kind == PropKind::Barrel ? 150 : 300;
  prop._healthMeshObjects = {Intact(piece)};
  prop._explosionMeshObjects = Debris(piece, kind, paint);
  prop._explosionFX = RobotMarkers::Effect(piece, "BreakFX", Blast(kind), {0.0f, 0.6f, 0.0f});
  // Crates and tyre stacks share one clip name, which holds while BreakSound gives both the same
  // voice.
  AudioSource& sound = piece.Add<AudioSource>(
      AudioSourceDesign{._clip = Synth::Clip(kind == PropKind::Barrel ? "BarrelBlast" : "PropBreak", BreakSound(kind)),
                        ._playOnAwake = false,
                        ._spatialBlend = 1.0f,
                        ._minDistance = 6.0f});
  piece.Add<NetworkObject>();
  DestructableObject& destructable = piece.Add<DestructableObject>(prop);
  destructable._onExplode.Add<AudioSource>(sound, [](AudioSource& boom) { boom.Play(); });
  // Only a barrel deals damage when it breaks, so the other kinds are finished here.
  if (kind != PropKind::Barrel) return;
  Barrel& barrel = piece.Add<Barrel>({._attackDistanceRadius = BarrelRadius, ._damage = BarrelDamage});
  destructable._onExplode.Add(barrel, &Barrel::DealDamage);
}

}  // namespace Gearvolt
