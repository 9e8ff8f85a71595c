/*
 * Describes the freeze and shatter sounds as layers of shaped waves and has the synth turn them,
 * and a stock explosion, into named clips. Each accessor holds its clip in a local static, so the
 * synth runs once per sound and callers share the result.
 */
#include "content/Robots/RobotVoices.h"

#include "platform/Audio/Synth/StockVoices.h"
#include "platform/Audio/Synth/Synth.h"

namespace Gearvolt {
namespace {

/// A crackling freeze: bright noise closing in over a glassy rising whistle.
Voice Freeze() {
  // The noise has no pitch, so its colour comes from the filter, which sinks from 7000 to 2600 in
  // 0.4 s while the whistle climbs an octave, from 1300 to 2600.
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.7f,
                      .Amp = {.Attack = 0.01f, .Hold = 0.08f, .Decay = 0.45f},
                      .Tone = {.Kind = FilterKind::BandPass, .Cutoff = {7000.0f, 2600.0f, 0.4f}, .Resonance = 4.0f}},
                     {.Shape = Wave::Sine,
                      .Pitch = {1300.0f, 2600.0f, 0.35f},
                      .Level = 0.35f,
                      .Amp = {.Attack = 0.02f, .Decay = 0.5f},
                      .Vibrato = 0.4f,
                      .VibratoRate = 14.0f}},
          .Echo = {.Time = 0.07f, .Feedback = 0.3f, .Mix = 0.25f},
          .Level = 0.6f};
}

/// The ice shatters: a sharp high crack and falling glassy tinkles.
Voice Shatter() {
  // The layers start at 0, 0.03 and 0.09 s, so the crack is heard first and the two tinkles follow
  // apart.
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.9f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.22f},
                      .Tone = {.Kind = FilterKind::HighPass, .Cutoff = {3500.0f, 1800.0f, 0.2f}}},
                     {.Shape = Wave::Triangle,
                      .Pitch = {3200.0f, 1900.0f, 0.3f},
                      .Level = 0.3f,
                      .Start = 0.03f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.18f}},
                     {.Shape = Wave::Triangle,
                      .Pitch = {2700.0f, 1500.0f, 0.3f},
                      .Level = 0.25f,
                      .Start = 0.09f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.2f}}},
          .Echo = {.Time = 0.05f, .Feedback = 0.2f, .Mix = 0.2f},
          .Level = 0.6f};
}

}  // namespace

// The static is set up on the first call and keeps a reference of its own, so the clip lives on
// when callers drop theirs.
std::shared_ptr<AudioClip> RobotVoices::FrostIn() {
  static const auto clip = Synth::Clip("FrostIn", Freeze());
  return clip;
}

std::shared_ptr<AudioClip> RobotVoices::FrostOut() {
  static const auto clip = Synth::Clip("FrostOut", Shatter());
  return clip;
}

std::shared_ptr<AudioClip> RobotVoices::Blast() {
  static const auto clip = Synth::Clip("RobotBlast", StockVoices::Explosion());
  return clip;
}

}  // namespace Gearvolt
