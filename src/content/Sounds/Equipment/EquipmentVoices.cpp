/*
 * Describes the sounds of the robots' equipment as layers of synthesised tones and noise, and
 * turns them into audio clips. Every sound has a pair of functions: one returns the recipe as a
 * Voice, the other renders that recipe on its first call and afterwards returns the same shared
 * clip. Times are in seconds and pitches in hertz.
 */
#include "content/Sounds/Equipment/EquipmentVoices.h"

#include "platform/Audio/Synth/Synth.h"

namespace Gearvolt {
namespace {

// A pitch is either a glide, given as start, end and duration, or a single number for a steady
// note. Fields that are not named here keep the defaults of Layer, so a tone that needs a filter,
// duty or vibrato has to be written out in full, as in Boost.
Layer Tone(Wave shape, Glide pitch, float level, float start, Envelope amp) {
  return {.Shape = shape, .Pitch = pitch, .Level = level, .Start = start, .Amp = amp};
}

// Noise has no note, so the pitch is fixed at 0 and the filter gives the sound its colour.
Layer Hiss(float level, float start, Envelope amp, Filter tone) {
  return {.Shape = Wave::Noise, .Pitch = 0.0f, .Level = level, .Start = start, .Amp = amp, .Tone = tone};
}

}  // namespace

// Three notes of a C major chord, 523, 659 and 784 Hz, enter 0.08 apart and each slides up a whole
// tone, to D major. Their glide times must stay equal, or the chord turns sour on the way.
Voice EquipmentVoices::Heal() {
  return {.Layers = {Tone(Wave::Triangle, {523.0f, 587.0f, 0.3f}, 0.6f, 0.0f, {.Attack = 0.04f, .Decay = 0.6f}),
                     Tone(Wave::Triangle, {659.0f, 740.0f, 0.3f}, 0.5f, 0.08f, {.Attack = 0.04f, .Decay = 0.6f}),
                     Tone(Wave::Sine, {784.0f, 880.0f, 0.3f}, 0.45f, 0.16f, {.Attack = 0.04f, .Decay = 0.7f}),
                     Hiss(0.25f, 0.0f, {.Attack = 0.1f, .Decay = 0.5f},
                          {.Kind = FilterKind::BandPass, .Cutoff = {2500.0f, 5000.0f, 0.5f}, .Resonance = 2.0f})},
          .Echo = {.Time = 0.12f, .Feedback = 0.3f, .Mix = 0.25f},
          .Level = 0.6f};
}

// The rush comes from noise whose band climbs from 400 to 3600 Hz over a rising saw. The short
// falling sine gives the push at the start and has faded after about 0.15 seconds.
Voice EquipmentVoices::Dash() {
  return {.Layers = {Hiss(1.0f, 0.0f, {.Attack = 0.005f, .Hold = 0.05f, .Decay = 0.7f},
                          {.Kind = FilterKind::BandPass, .Cutoff = {400.0f, 3600.0f, 0.6f}, .Resonance = 2.5f}),
                     Tone(Wave::Saw, {70.0f, 160.0f, 0.5f}, 0.4f, 0.0f, {.Attack = 0.01f, .Decay = 0.5f}),
                     Tone(Wave::Sine, {120.0f, 50.0f, 0.12f}, 0.8f, 0.0f, {.Attack = 0.002f, .Decay = 0.15f})},
          .Drive = 1.2f,
          .Level = 0.75f};
}

// A low hum climbs an octave, and the bell notes C, G and C ring in at 0.18 to 0.2, just before it
// arrives at 0.25. The higher a bell note is, the quieter and shorter it is, which keeps the top
// from sounding harsh.
Voice EquipmentVoices::Shield() {
  return {
      .Layers = {Tone(Wave::Sine, {90.0f, 180.0f, 0.25f}, 0.8f, 0.0f, {.Attack = 0.02f, .Hold = 0.1f, .Decay = 0.5f}),
                 Tone(Wave::Sine, 1046.0f, 0.35f, 0.18f, {.Attack = 0.005f, .Decay = 0.9f}),
                 Tone(Wave::Sine, 1568.0f, 0.25f, 0.18f, {.Attack = 0.005f, .Decay = 0.7f}),
                 Tone(Wave::Triangle, 2093.0f, 0.15f, 0.2f, {.Attack = 0.005f, .Decay = 0.5f})},
      .Echo = {.Time = 0.09f, .Feedback = 0.35f, .Mix = 0.3f},
      .Level = 0.65f};
}

// The saw climbs two octaves in 0.3 seconds, and the square and the hiss start at exactly 0.3,
// when it reaches the top. If the glide's length changes, move both starts with it.
Voice EquipmentVoices::Boost() {
  return {
      .Layers = {Tone(Wave::Saw, {220.0f, 880.0f, 0.3f}, 0.5f, 0.0f, {.Attack = 0.02f, .Hold = 0.25f, .Decay = 0.1f}),
                 {.Shape = Wave::Square,
                  .Pitch = 110.0f,
                  .Level = 0.45f,
                  .Start = 0.3f,
                  .Amp = {.Attack = 0.003f, .Decay = 0.45f},
                  .Tone = {.Kind = FilterKind::LowPass, .Cutoff = {4000.0f, 600.0f, 0.4f}},
                  .Duty = 0.3f,
                  .Vibrato = 0.4f,
                  .VibratoRate = 24.0f},
                 Hiss(0.3f, 0.3f, {.Attack = 0.002f, .Decay = 0.2f},
                      {.Kind = FilterKind::HighPass, .Cutoff = 3000.0f})},
      .Drive = 1.5f,
      .Level = 0.6f};
}

// A click and then two equal beeps. A beep lasts 0.002 + 0.06 + 0.04 = 0.102 seconds, so the first
// ends at 0.282 and leaves a short silence before the second at 0.32. A longer decay would run
// them together.
Voice EquipmentVoices::MineDrop() {
  return {.Layers = {Tone(Wave::Square, {900.0f, 300.0f, 0.04f}, 0.35f, 0.0f, {.Attack = 0.001f, .Decay = 0.06f}),
                     Hiss(0.6f, 0.0f, {.Attack = 0.001f, .Decay = 0.08f},
                          {.Kind = FilterKind::BandPass, .Cutoff = 1800.0f, .Resonance = 4.0f}),
                     Tone(Wave::Square, 1760.0f, 0.25f, 0.18f, {.Attack = 0.002f, .Hold = 0.06f, .Decay = 0.04f}),
                     Tone(Wave::Square, 1760.0f, 0.25f, 0.32f, {.Attack = 0.002f, .Hold = 0.06f, .Decay = 0.04f})},
          .Level = 0.55f};
}

// Three parts make the blast: a falling bass, a long rumble whose filter closes from 5000 to 200
// Hz, and a bright crack of about 0.12 seconds. It has the highest drive and level of these
// voices, so it stands out over the rest.
Voice EquipmentVoices::MineBlast() {
  return {
      .Layers = {Tone(Wave::Sine, {95.0f, 28.0f, 0.5f}, 1.0f, 0.0f, {.Attack = 0.002f, .Hold = 0.06f, .Decay = 0.9f}),
                 Hiss(1.0f, 0.0f, {.Attack = 0.001f, .Decay = 1.1f},
                      {.Kind = FilterKind::LowPass, .Cutoff = {5000.0f, 200.0f, 0.9f}}),
                 Hiss(0.4f, 0.0f, {.Attack = 0.001f, .Decay = 0.12f},
                      {.Kind = FilterKind::HighPass, .Cutoff = 2500.0f})},
      .Drive = 2.2f,
      .Echo = {.Time = 0.14f, .Feedback = 0.3f, .Mix = 0.25f},
      .Level = 0.9f};
}

// The second layer is written out because it is noise with a pitch of 60, which Hiss cannot give.
// The square rises by a fifth, from 659 to 988 Hz.
Voice EquipmentVoices::BurnPickUp() {
  return {.Layers = {Hiss(0.9f, 0.0f, {.Attack = 0.01f, .Decay = 0.6f},
                          {.Kind = FilterKind::BandPass, .Cutoff = {600.0f, 2400.0f, 0.4f}, .Resonance = 1.5f}),
                     {.Shape = Wave::Noise, .Pitch = 60.0f, .Level = 0.4f, .Amp = {.Attack = 0.01f, .Decay = 0.5f}},
                     Tone(Wave::Square, {659.0f, 988.0f, 0.15f}, 0.3f, 0.05f, {.Attack = 0.003f, .Decay = 0.35f})},
          .Drive = 0.8f,
          .Level = 0.6f};
}

// The notes fall through a C major chord, E, C and G, 0.07 apart, where Heal climbs through one.
// The last note decays more slowly and so carries the end.
Voice EquipmentVoices::FrostPickUp() {
  return {
      .Layers = {Tone(Wave::Sine, 2637.0f, 0.4f, 0.0f, {.Attack = 0.002f, .Decay = 0.35f}),
                 Tone(Wave::Sine, 2093.0f, 0.4f, 0.07f, {.Attack = 0.002f, .Decay = 0.35f}),
                 Tone(Wave::Sine, 1568.0f, 0.4f, 0.14f, {.Attack = 0.002f, .Decay = 0.5f}),
                 Hiss(0.2f, 0.0f, {.Attack = 0.05f, .Decay = 0.5f}, {.Kind = FilterKind::HighPass, .Cutoff = 6000.0f})},
      .Echo = {.Time = 0.1f, .Feedback = 0.4f, .Mix = 0.35f},
      .Level = 0.55f};
}

// The static local is initialised once, on the first call, and the language makes that hold even
// when several threads call at the same time. Later calls return another reference to the same
// clip, so a caller that changed it would change it for everyone.
std::shared_ptr<AudioClip> EquipmentVoices::HealClip() {
  static const auto clip = Synth::Clip("Heal", Heal());
  return clip;
}
std::shared_ptr<AudioClip> EquipmentVoices::DashClip() {
  static const auto clip = Synth::Clip("Dash", Dash());
  return clip;
}
std::shared_ptr<AudioClip> EquipmentVoices::ShieldClip() {
  static const auto clip = Synth::Clip("Shield", Shield());
  return clip;
}
std::shared_ptr<AudioClip> EquipmentVoices::BoostClip() {
  static const auto clip = Synth::Clip("Boost", Boost());
  return clip;
}
std::shared_ptr<AudioClip> EquipmentVoices::MineDropClip() {
  static const auto clip = Synth::Clip("MineDrop", MineDrop());
  return clip;
}
std::shared_ptr<AudioClip> EquipmentVoices::MineBlastClip() {
  static const auto clip = Synth::Clip("MineBlast", MineBlast());
  return clip;
}
std::shared_ptr<AudioClip> EquipmentVoices::BurnPickUpClip() {
  static const auto clip = Synth::Clip("BurnPickUp", BurnPickUp());
  return clip;
}
// As with the other clips, the static keeps its own reference, so the clip stays in memory after
// the last player lets go of it.
std::shared_ptr<AudioClip> EquipmentVoices::FrostPickUpClip() {
  static const auto clip = Synth::Clip("FrostPickUp", FrostPickUp());
  return clip;
}

}  // namespace Gearvolt
