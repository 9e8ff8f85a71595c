/*
 * Gives each weapon sound as a recipe of layers and wraps it in a clip that is built once and then
 * shared. Aiming, charging and swinging sounds mostly sweep upwards, while blasts and hits start
 * abruptly and fall in pitch, so a wind-up and its result are easy to tell apart. The recipes hold
 * no state and do not depend on each other; the only lasting data is the static inside each Clip
 * method.
 */
#include "content/Sounds/Weapons/ArsenalVoices.h"

#include "platform/Audio/Synth/Synth.h"

namespace Gearvolt {

// Two chirps, each rising by a fourth, with the second starting at the pitch where the first
// ended, 1175 Hz. The first lasts 0.082 s and the second starts at 0.1 s, so a tiny gap keeps them
// distinct. The low overall level suits a cue that comes before the shot.
Voice ArsenalVoices::MortarAim() {
  return {.Layers = {{.Shape = Wave::Square,
                      .Pitch = {880.0f, 1175.0f, 0.05f},
                      .Level = 0.5f,
                      .Amp = {.Attack = 0.002f, .Hold = 0.03f, .Decay = 0.05f},
                      .Duty = 0.3f},
                     {.Shape = Wave::Square,
                      .Pitch = {1175.0f, 1568.0f, 0.05f},
                      .Level = 0.5f,
                      .Start = 0.1f,
                      .Amp = {.Attack = 0.002f, .Hold = 0.03f, .Decay = 0.08f},
                      .Duty = 0.3f}},
          .Echo = {.Time = 0.07f, .Feedback = 0.2f, .Mix = 0.2f},
          .Level = 0.35f};
}

// The band of noise sweeps from 600 to 3800 Hz in 0.4 s, nearly the full 0.44 s of its envelope,
// which sounds like the missile speeding away. The short sine thump under it marks the moment of
// firing.
Voice ArsenalVoices::MissileLaunch() {
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 1.0f,
                      .Amp = {.Attack = 0.01f, .Hold = 0.08f, .Decay = 0.35f},
                      .Tone = {.Kind = FilterKind::BandPass, .Cutoff = {600.0f, 3800.0f, 0.4f}, .Resonance = 2.2f}},
                     {.Shape = Wave::Sine,
                      .Pitch = {140.0f, 60.0f, 0.12f},
                      .Level = 0.7f,
                      .Amp = {.Attack = 0.002f, .Decay = 0.14f}}},
          .Drive = 0.8f,
          .Level = 0.55f};
}

// The sine and the darkening noise start together and last just over half a second each. The
// bright layer comes in at 0.08 s, after the first blow, and is over by 0.44 s, so the blast ends
// on its low part.
Voice ArsenalVoices::MissileBlast() {
  return {.Layers = {{.Shape = Wave::Sine,
                      .Pitch = {95.0f, 34.0f, 0.3f},
                      .Level = 1.0f,
                      .Amp = {.Attack = 0.002f, .Hold = 0.03f, .Decay = 0.5f}},
                     {.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.9f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.55f},
                      .Tone = {.Kind = FilterKind::LowPass, .Cutoff = {3000.0f, 240.0f, 0.5f}}},
                     {.Shape = Wave::Noise,
                      .Pitch = 1400.0f,
                      .Level = 0.25f,
                      .Start = 0.08f,
                      .Amp = {.Attack = 0.01f, .Decay = 0.35f},
                      .Tone = {.Kind = FilterKind::HighPass, .Cutoff = 2500.0f}}},
          .Drive = 1.6f,
          .Level = 0.75f};
}

// The pitch climbs two octaves, 180 to 720 Hz, in 0.6 s as the filter opens with it. Attack and
// hold end at 0.58 s, so the fade starts as the climb tops out. The crackle joins at 0.2 s and
// lasts to 0.9 s, a little longer than the whine. A change to the charging time means moving all
// of these together.
Voice ArsenalVoices::LightningCharge() {
  return {.Layers = {{.Shape = Wave::Saw,
                      .Pitch = {180.0f, 720.0f, 0.6f},
                      .Level = 0.5f,
                      .Amp = {.Attack = 0.08f, .Hold = 0.5f, .Decay = 0.25f},
                      .Tone = {.Kind = FilterKind::LowPass, .Cutoff = {500.0f, 3200.0f, 0.6f}, .Resonance = 2.5f},
                      .Vibrato = 0.6f,
                      .VibratoRate = 30.0f},
                     {.Shape = Wave::Noise,
                      .Pitch = 4000.0f,
                      .Level = 0.2f,
                      .Start = 0.2f,
                      .Amp = {.Attack = 0.2f, .Hold = 0.3f, .Decay = 0.2f},
                      .Tone = {.Kind = FilterKind::HighPass, .Cutoff = 3000.0f}}},
          .Level = 0.35f};
}

// The square wave plunges from 1900 to 210 Hz in 0.18 s, and the deep, fast vibrato breaks that
// fall into a jagged buzz. The noise filter slides down at the same time and lets lower noise
// through. This voice has the strongest drive in the file, and its echo at 0.05 s is close enough
// to blur into the sound instead of repeating it.
Voice ArsenalVoices::LightningZap() {
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 9000.0f,
                      .Level = 1.0f,
                      .Amp = {.Attack = 0.0005f, .Hold = 0.04f, .Decay = 0.22f},
                      .Tone = {.Kind = FilterKind::HighPass, .Cutoff = {1800.0f, 900.0f, 0.2f}}},
                     {.Shape = Wave::Square,
                      .Pitch = {1900.0f, 210.0f, 0.18f},
                      .Level = 0.45f,
                      .Amp = {.Attack = 0.0005f, .Decay = 0.2f},
                      .Duty = 0.15f,
                      .Vibrato = 2.0f,
                      .VibratoRate = 55.0f},
                     {.Shape = Wave::Sine,
                      .Pitch = {120.0f, 50.0f, 0.15f},
                      .Level = 0.6f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.18f}}},
          .Drive = 2.4f,
          .Echo = {.Time = 0.05f, .Feedback = 0.3f, .Mix = 0.25f},
          .Level = 0.6f};
}

// A single layer of noise: the slow attack of 0.06 s lets the swing build up, and the band rises
// until 0.12 s, just after the fade begins at 0.1 s. The high resonance makes the sweep audible as
// a whoosh.
Voice ArsenalVoices::BatSwing() {
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 1.0f,
                      .Amp = {.Attack = 0.06f, .Hold = 0.04f, .Decay = 0.16f},
                      .Tone = {.Kind = FilterKind::BandPass, .Cutoff = {400.0f, 1800.0f, 0.12f}, .Resonance = 3.5f}}},
          .Level = 0.45f};
}

// Three parts that die away in turn: the noise of contact in 0.07 s, the ringing crack in 0.12 s
// and the low body in 0.2 s. The crack starts at 1300 Hz, far above the 420 Hz of the ulti's bat.
Voice ArsenalVoices::BatHit() {
  return {.Layers = {{.Shape = Wave::Triangle,
                      .Pitch = {1300.0f, 700.0f, 0.06f},
                      .Level = 0.7f,
                      .Amp = {.Attack = 0.0005f, .Decay = 0.12f}},
                     {.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.9f,
                      .Amp = {.Attack = 0.0005f, .Decay = 0.07f},
                      .Tone = {.Kind = FilterKind::BandPass, .Cutoff = 2600.0f, .Resonance = 1.5f}},
                     {.Shape = Wave::Sine,
                      .Pitch = {180.0f, 70.0f, 0.1f},
                      .Level = 0.9f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.2f}}},
          .Drive = 1.5f,
          .Level = 0.7f};
}

// Lasts about 0.12 s, less than half of the bat's 0.26 s, which makes it a jab and not a sweep.
// The faint square wave adds a little body at the start and is gone after 0.05 s.
Voice ArsenalVoices::GloveSwing() {
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 1.0f,
                      .Amp = {.Attack = 0.02f, .Decay = 0.1f},
                      .Tone = {.Kind = FilterKind::BandPass, .Cutoff = {900.0f, 2600.0f, 0.08f}, .Resonance = 2.5f}},
                     {.Shape = Wave::Square,
                      .Pitch = {220.0f, 330.0f, 0.05f},
                      .Level = 0.2f,
                      .Amp = {.Attack = 0.002f, .Decay = 0.05f},
                      .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 900.0f}}},
          .Level = 0.4f};
}

// The noise passes through a low-pass filter at 1100 Hz, where the bat's hit uses a band around
// 2600 Hz, so the blow sounds padded. The steady 620 Hz triangle enters 0.01 s late, behind the
// thud, as a short ring.
Voice ArsenalVoices::GloveHit() {
  return {.Layers = {{.Shape = Wave::Sine,
                      .Pitch = {130.0f, 55.0f, 0.12f},
                      .Level = 1.0f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.22f}},
                     {.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.6f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.09f},
                      .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 1100.0f}},
                     {.Shape = Wave::Triangle,
                      .Pitch = 620.0f,
                      .Level = 0.25f,
                      .Start = 0.01f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.14f}}},
          .Drive = 1.2f,
          .Level = 0.7f};
}

// Set up by the first call alone; later calls copy the pointer and never run the recipe again. As
// the clip is shared, a change made through one pointer is seen by all holders. The methods below
// follow the same pattern.
std::shared_ptr<AudioClip> ArsenalVoices::MortarAimClip() {
  static const auto clip = Synth::Clip("MortarAim", MortarAim());
  return clip;
}
std::shared_ptr<AudioClip> ArsenalVoices::MissileLaunchClip() {
  static const auto clip = Synth::Clip("MissileLaunch", MissileLaunch());
  return clip;
}
std::shared_ptr<AudioClip> ArsenalVoices::MissileBlastClip() {
  static const auto clip = Synth::Clip("MissileBlast", MissileBlast());
  return clip;
}
std::shared_ptr<AudioClip> ArsenalVoices::LightningChargeClip() {
  static const auto clip = Synth::Clip("LightningCharge", LightningCharge());
  return clip;
}
std::shared_ptr<AudioClip> ArsenalVoices::LightningZapClip() {
  static const auto clip = Synth::Clip("LightningZap", LightningZap());
  return clip;
}
std::shared_ptr<AudioClip> ArsenalVoices::BatSwingClip() {
  static const auto clip = Synth::Clip("BatSwing", BatSwing());
  return clip;
}
std::shared_ptr<AudioClip> ArsenalVoices::BatHitClip() {
  static const auto clip = Synth::Clip("BatHit", BatHit());
  return clip;
}
std::shared_ptr<AudioClip> ArsenalVoices::GloveSwingClip() {
  static const auto clip = Synth::Clip("GloveSwing", GloveSwing());
  return clip;
}
std::shared_ptr<AudioClip> ArsenalVoices::GloveHitClip() {
  static const auto clip = Synth::Clip("GloveHit", GloveHit());
  return clip;
}

}  // namespace Gearvolt
