/*
 * Puts together the tesla's beam as two siblings under the parent at one spot: an empty "Coil",
 * and a "Beam" with its line, orb, sound and spark emitters. The beam comes back switched off, and
 * the emitters do not play by themselves, so whoever holds the beam has to start them. Both names
 * matter, because the clips in UltiMotion.cpp move "Coil" and show "Beam" by name.
 */
#include "content/Effects/EffectKit.h"
#include "content/Effects/UltiEffects.h"
#include "content/Effects/UltiParticles.h"
#include "content/Sounds/UltiVoices.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

using P = UltiParticles;

constexpr Color Arc = Color::Hex(0x7FE7FF);
constexpr Color Core = Color::Hex(0xF2FDFF);

// The sparks die so fast that few are alive together: at 120 a second and at most 0.2 s of life
// that is about 24, well under the limit of 80.
ParticleDesign Crackle(float radius, float rate) {
  return {._maxParticles = 80,
          ._duration = 1.0f,
          ._looping = true,
          ._playOnAwake = false,
          ._rateOverTime = rate,
          ._lifetime = {0.08f, 0.2f},
          ._speed = {2.0f, 6.0f},
          ._size = {0.06f, 0.16f},
          ._endSize = 0.2f,
          ._startColor = Core,
          ._endColor = Arc.WithAlpha(0.0f),
          ._shape = EmitterShape::Sphere,
          ._radius = radius,
          ._brightness = 3.5f};
}

}  // namespace

SceneObject& UltiEffects::TeslaBeam(SceneObject& parent, Vector3 at) {
  // A sibling of the beam, not its parent, so the pulse that the hold clip puts on its scale does
  // not stretch the beam.
  SceneObject& coil = parent.GetWorld().Create("Coil", &parent.GetTransform());
  coil.GetTransform().SetLocalPosition(at);
  SceneObject& beam = parent.GetWorld().Create("Beam", &parent.GetTransform());
  beam.GetTransform().SetLocalPosition(at);
  LineRenderer& line = beam.Add<LineRenderer>();
  line.Style.StartWidth = 0.5f;
  line.Style.EndWidth = 0.32f;
  line.Style.StartColor = Arc;
  line.Style.EndColor = Color::Hex(0x3FA9FF);
  line.Style.Brightness = 1.6f;
  // Over a bright floor it keeps its colour rather than adding up to white.
  line.GetMaterial().Blend = BlendMode::Transparent;
  // Only the number of points is set here; where the beam starts and ends is left to its user.
  line.SetPositionCount(2);
  static const auto orb =
      MeshAsset::Make([] { return ModelBuilder().Add(MeshKit::Sphere(0.22f, 14, 8), Arc, {}, 3.0f).Build(); });
  beam.Add<MeshRenderer>(orb, Material::Glowing(Arc, 3.0f)).Shadows = ShadowMode::None;
  EffectKit::EmitterAt(beam, "MuzzleArcs", Crackle(0.25f, 60.0f));
  // A child of the beam, so hiding the beam hides the sparks at its end too.
  SceneObject& hit = beam.GetWorld().Create("BeamHit", &beam.GetTransform());
  EffectKit::EmitterAt(hit, "HitSparks", Crackle(0.2f, 120.0f));
  // A flash preset turned into a lasting flare: it loops, with a single particle at the start of
  // each round.
  ParticleDesign flare = P::Flash(Arc, 1.2f, 0.12f);
  flare._looping = true;
  flare._playOnAwake = false;
  flare._bursts = {{0.0f, 1}};
  EffectKit::EmitterAt(hit, "HitFlare", flare);
  beam.Add<AudioSource>({._volume = 0.75f,
                         ._loop = true,
                         ._playOnAwake = true,
                         ._spatialBlend = 1.0f,
                         ._minDistance = 5.0f,
                         ._maxDistance = 70.0f})
      .SetClip(UltiVoices::TeslaBeamClip());
  beam.SetActive(false);
  return beam;
}

}  // namespace Gearvolt
