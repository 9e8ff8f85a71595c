/*
 * Describes each sound as a stack of oscillator and noise layers, and turns each description into
 * a clip on demand. The Voice methods are plain recipes that return a new value and keep no state.
 * Each Clip method calls its recipe once, passes it to Synth::Clip and holds the result in its own
 * static, so clips can be asked for in whatever order. Designated initialisers must follow the
 * order in which the fields are declared, so a field added to a layer has to go in its proper
 * place.
 */
#include "content/Sounds/UltiVoices.h"

#include "platform/Audio/Synth/Synth.h"

namespace Gearvolt {
namespace {

// Shortens the noise layers, which differ only in loudness, envelope, filter and start. Level
// comes first and start last, both plain floats, so swapping them would still compile.
Layer Noise(float level, Envelope amp, Filter tone, float start = 0.0f) {
  return {.Shape = Wave::Noise, .Pitch = 0.0f, .Level = level, .Start = start, .Amp = amp, .Tone = tone};
}

}  // namespace

// Both oscillators triple their pitch in 0.45 s and so stay an octave apart, while the filter
// opens in the same time. The beep at 0.42 s sounds at 1320 Hz, an octave above the 660 Hz the
// square wave reaches, and marks the end of the climb.
Voice UltiVoices::CannonWindUp() {
  return {.Layers = {{.Shape = Wave::Saw,
                      .Pitch = {110.0f, 330.0f, 0.45f},
                      .Level = 0.6f,
                      .Amp = {.Attack = 0.05f, .Hold = 0.3f, .Decay = 0.2f},
                      .Tone = {.Kind = FilterKind::LowPass, .Cutoff = {600.0f, 2600.0f, 0.45f}, .Resonance = 2.0f}},
                     {.Shape = Wave::Square,
                      .Pitch = {220.0f, 660.0f, 0.45f},
                      .Level = 0.25f,
                      .Amp = {.Attack = 0.1f, .Hold = 0.25f, .Decay = 0.15f},
                      .Duty = 0.2f},
                     {.Shape = Wave::Square, .Pitch = 1320.0f, .Level = 0.3f, .Start = 0.42f, .Amp = {.Decay = 0.06f}}},
          .Drive = 0.8f,
          .Level = 0.7f};
}

// The second boom starts at 0.09 s, just as the first ends its attack and hold (0.083 s) and
// begins to fade, so the ear hears two blows. The low-passed noise darkens from 3000 to 150 Hz as
// it dies, and the high-passed layer, starting at 0.08 s, carries the crackle.
Voice UltiVoices::ShellBurst() {
  return {.Layers = {{.Shape = Wave::Sine,
                      .Pitch = {70.0f, 26.0f, 0.5f},
                      .Level = 1.0f,
                      .Amp = {.Attack = 0.003f, .Hold = 0.08f, .Decay = 0.9f}},
                     {.Shape = Wave::Sine,
                      .Pitch = {90.0f, 30.0f, 0.4f},
                      .Level = 0.7f,
                      .Start = 0.09f,
                      .Amp = {.Attack = 0.003f, .Decay = 0.6f}},
                     Noise(0.9f, {.Attack = 0.002f, .Decay = 1.1f},
                           {.Kind = FilterKind::LowPass, .Cutoff = {3000.0f, 150.0f, 1.0f}}),
                     Noise(0.35f, {.Attack = 0.02f, .Decay = 0.7f}, {.Kind = FilterKind::HighPass, .Cutoff = 2200.0f},
                           0.08f)},
          .Drive = 2.0f,
          .Echo = {.Time = 0.16f, .Feedback = 0.3f, .Mix = 0.25f},
          .Level = 0.9f};
}

// Two sweeps stand for two passes. The first lasts 0.08 + 0.05 + 0.22 = 0.35 s and the second
// starts at 0.25 s, so they overlap by 0.1 s and leave no gap. The high resonance gives the noise
// a hint of pitch.
Voice UltiVoices::BatWhoosh() {
  return {
      .Layers = {Noise(1.0f, {.Attack = 0.08f, .Hold = 0.05f, .Decay = 0.22f},
                       {.Kind = FilterKind::BandPass, .Cutoff = {500.0f, 1800.0f, 0.18f}, .Resonance = 4.0f}),
                 Noise(0.8f, {.Attack = 0.06f, .Hold = 0.04f, .Decay = 0.2f},
                       {.Kind = FilterKind::BandPass, .Cutoff = {700.0f, 2200.0f, 0.2f}, .Resonance = 4.0f}, 0.25f)},
      .Level = 0.55f};
}

// The falling triangle carries the knock, and the noise, gone in less than half the time, gives
// only the contact.
Voice UltiVoices::BatHit() {
  return {.Layers = {{.Shape = Wave::Triangle,
                      .Pitch = {420.0f, 180.0f, 0.08f},
                      .Level = 1.0f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.16f}},
                     Noise(0.6f, {.Attack = 0.001f, .Decay = 0.07f},
                           {.Kind = FilterKind::BandPass, .Cutoff = 1600.0f, .Resonance = 1.5f})},
          .Drive = 1.0f,
          .Level = 0.75f};
}

Voice UltiVoices::BoxerRoar() {
  return {.Layers = {{.Shape = Wave::Saw,
                      .Pitch = {140.0f, 95.0f, 0.7f},
                      .Level = 0.8f,
                      .Amp = {.Attack = 0.06f, .Hold = 0.35f, .Decay = 0.4f},
                      .Tone = {.Kind = FilterKind::LowPass, .Cutoff = {900.0f, 500.0f, 0.8f}, .Resonance = 3.0f},
                      .Vibrato = 0.8f,
                      .VibratoRate = 18.0f},
                     Noise(0.5f, {.Attack = 0.05f, .Hold = 0.3f, .Decay = 0.4f},
                           {.Kind = FilterKind::BandPass, .Cutoff = 700.0f, .Resonance = 2.0f})},
          .Drive = 3.0f,
          .Level = 0.75f};
}

// The sine falls to 60 Hz within 0.1 s, halfway through its decay, so the weight comes after the
// slap of the noise.
Voice UltiVoices::GloveSlam() {
  return {.Layers = {{.Shape = Wave::Sine,
                      .Pitch = {160.0f, 60.0f, 0.1f},
                      .Level = 1.0f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.2f}},
                     Noise(0.7f, {.Attack = 0.001f, .Decay = 0.09f}, {.Kind = FilterKind::LowPass, .Cutoff = 2500.0f})},
          .Drive = 1.5f,
          .Level = 0.8f};
}

// Noise alone, with no pitched layer. The low-pass filter opens for 0.4 s while attack and hold
// last 0.45 s, so the rush reaches its brightest before it starts to fade.
Voice UltiVoices::FlameRush() {
  return {.Layers = {Noise(1.0f, {.Attack = 0.15f, .Hold = 0.3f, .Decay = 0.6f},
                           {.Kind = FilterKind::LowPass, .Cutoff = {800.0f, 2400.0f, 0.4f}, .Resonance = 1.2f}),
                     Noise(0.3f, {.Attack = 0.05f, .Decay = 0.8f}, {.Kind = FilterKind::HighPass, .Cutoff = 3500.0f})},
          .Level = 0.55f};
}

// Attack, hold and decay add up to 0.9 s in both layers, the same as the pitch and filter glides,
// so the whistle falls right up to its end. Change the glide times and envelopes together.
Voice UltiVoices::BombWhistle() {
  return {.Layers = {{.Shape = Wave::Sine,
                      .Pitch = {1800.0f, 500.0f, 0.9f},
                      .Level = 0.7f,
                      .Amp = {.Attack = 0.05f, .Hold = 0.7f, .Decay = 0.15f},
                      .Vibrato = 0.3f,
                      .VibratoRate = 7.0f},
                     Noise(0.2f, {.Attack = 0.1f, .Hold = 0.6f, .Decay = 0.2f},
                           {.Kind = FilterKind::BandPass, .Cutoff = {3000.0f, 900.0f, 0.9f}, .Resonance = 3.0f})},
          .Level = 0.5f};
}

// The sub falls from 60 to 22 Hz in 0.9 s but rings for about 1.75 s, so its second half stays at
// the lowest pitch. The noise filter closes in 1.6 s, before the noise itself ends at about 1.9 s,
// leaving a dull rumble for the tail. The high layer waits 0.1 s so that it does not mask the
// first blow.
Voice UltiVoices::AtomBlast() {
  return {.Layers = {{.Shape = Wave::Sine,
                      .Pitch = {60.0f, 22.0f, 0.9f},
                      .Level = 1.0f,
                      .Amp = {.Attack = 0.004f, .Hold = 0.15f, .Decay = 1.6f}},
                     Noise(1.0f, {.Attack = 0.003f, .Hold = 0.1f, .Decay = 1.8f},
                           {.Kind = FilterKind::LowPass, .Cutoff = {4000.0f, 120.0f, 1.6f}}),
                     Noise(0.4f, {.Attack = 0.05f, .Decay = 1.2f}, {.Kind = FilterKind::HighPass, .Cutoff = 1500.0f},
                           0.1f)},
          .Drive = 2.5f,
          .Echo = {.Time = 0.22f, .Feedback = 0.35f, .Mix = 0.3f},
          .Level = 0.95f};
}

// The length is fixed by the three holds of 2.6 s, about 2.9 s with attack and decay; alter all
// three together, or one layer drops out early. The square wave sits half a hertz above the exact
// octave of 110 Hz, so the two drift against each other instead of locking into one tone.
Voice UltiVoices::TeslaBeam() {
  return {.Layers = {{.Shape = Wave::Saw,
                      .Pitch = 110.0f,
                      .Level = 0.6f,
                      .Amp = {.Attack = 0.03f, .Hold = 2.6f, .Decay = 0.3f},
                      .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 1800.0f, .Resonance = 2.5f},
                      .Vibrato = 0.4f,
                      .VibratoRate = 30.0f},
                     {.Shape = Wave::Square,
                      .Pitch = 220.5f,
                      .Level = 0.25f,
                      .Amp = {.Attack = 0.03f, .Hold = 2.6f, .Decay = 0.3f},
                      .Duty = 0.15f},
                     Noise(0.45f, {.Attack = 0.02f, .Hold = 2.6f, .Decay = 0.3f},
                           {.Kind = FilterKind::HighPass, .Cutoff = 4000.0f})},
          .Drive = 1.2f,
          .Level = 0.55f};
}

// Two clicks at 0 and 0.1 s, the second higher, come before the motor at 0.15 s. Its pitch climbs
// for 0.5 s, past the 0.35 s of attack and hold, so it is still rising as it fades.
Voice UltiVoices::TurretDeploy() {
  return {.Layers = {{.Shape = Wave::Square, .Pitch = 900.0f, .Level = 0.5f, .Amp = {.Decay = 0.03f}, .Duty = 0.3f},
                     {.Shape = Wave::Square,
                      .Pitch = 1100.0f,
                      .Level = 0.5f,
                      .Start = 0.1f,
                      .Amp = {.Decay = 0.03f},
                      .Duty = 0.3f},
                     {.Shape = Wave::Saw,
                      .Pitch = {80.0f, 420.0f, 0.5f},
                      .Level = 0.5f,
                      .Start = 0.15f,
                      .Amp = {.Attack = 0.05f, .Hold = 0.3f, .Decay = 0.2f},
                      .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 1400.0f}}},
          .Level = 0.6f};
}

// Both layers are gone in about 0.06 s, so that quick repeated shots stay separate. The
// near-instant attack gives the hard edge.
Voice UltiVoices::TurretShot() {
  return {.Layers = {Noise(0.9f, {.Attack = 0.0005f, .Decay = 0.06f},
                           {.Kind = FilterKind::BandPass, .Cutoff = 2400.0f, .Resonance = 1.2f}),
                     {.Shape = Wave::Square,
                      .Pitch = {700.0f, 200.0f, 0.05f},
                      .Level = 0.4f,
                      .Amp = {.Attack = 0.0005f, .Decay = 0.05f},
                      .Duty = 0.25f}},
          .Level = 0.5f};
}

// 784 to 1175 Hz is a rise of a fifth. The sine at 2350 Hz starts with the second note, an octave
// above it, and adds sparkle without being heard as a third note.
Voice UltiVoices::UltiReady() {
  return {.Layers = {{.Shape = Wave::Triangle, .Pitch = 784.0f, .Level = 0.8f, .Amp = {.Decay = 0.18f}},
                     {.Shape = Wave::Triangle, .Pitch = 1175.0f, .Level = 0.8f, .Start = 0.1f, .Amp = {.Decay = 0.4f}},
                     {.Shape = Wave::Sine, .Pitch = 2350.0f, .Level = 0.25f, .Start = 0.1f, .Amp = {.Decay = 0.3f}}},
          .Echo = {.Time = 0.12f, .Feedback = 0.25f, .Mix = 0.2f},
          .Level = 0.5f};
}

// The static is set up once, on the first call, even if several threads arrive together. It holds
// a reference of its own, so the clip stays alive after callers drop theirs, and all of them share
// one object. The other Clip methods below work the same way.
std::shared_ptr<AudioClip> UltiVoices::CannonWindUpClip() {
  static const auto clip = Synth::Clip("CannonWindUp", CannonWindUp());
  return clip;
}
std::shared_ptr<AudioClip> UltiVoices::ShellBurstClip() {
  static const auto clip = Synth::Clip("ShellBurst", ShellBurst());
  return clip;
}
std::shared_ptr<AudioClip> UltiVoices::BatWhooshClip() {
  static const auto clip = Synth::Clip("BatWhoosh", BatWhoosh());
  return clip;
}
std::shared_ptr<AudioClip> UltiVoices::BatHitClip() {
  static const auto clip = Synth::Clip("BatHit", BatHit());
  return clip;
}
std::shared_ptr<AudioClip> UltiVoices::BoxerRoarClip() {
  static const auto clip = Synth::Clip("BoxerRoar", BoxerRoar());
  return clip;
}
std::shared_ptr<AudioClip> UltiVoices::GloveSlamClip() {
  static const auto clip = Synth::Clip("GloveSlam", GloveSlam());
  return clip;
}
std::shared_ptr<AudioClip> UltiVoices::FlameRushClip() {
  static const auto clip = Synth::Clip("FlameRush", FlameRush());
  return clip;
}
std::shared_ptr<AudioClip> UltiVoices::BombWhistleClip() {
  static const auto clip = Synth::Clip("BombWhistle", BombWhistle());
  return clip;
}
std::shared_ptr<AudioClip> UltiVoices::AtomBlastClip() {
  static const auto clip = Synth::Clip("AtomBlast", AtomBlast());
  return clip;
}
// All callers share this one clip, so the beam's length comes from the recipe and not from the
// call.
std::shared_ptr<AudioClip> UltiVoices::TeslaBeamClip() {
  static const auto clip = Synth::Clip("TeslaBeam", TeslaBeam());
  return clip;
}
std::shared_ptr<AudioClip> UltiVoices::TurretDeployClip() {
  static const auto clip = Synth::Clip("TurretDeploy", TurretDeploy());
  return clip;
}
std::shared_ptr<AudioClip> UltiVoices::TurretShotClip() {
  static const auto clip = Synth::Clip("TurretShot", TurretShot());
  return clip;
}
std::shared_ptr<AudioClip> UltiVoices::UltiReadyClip() {
  static const auto clip = Synth::Clip("UltiReady", UltiReady());
  return clip;
}

}  // namespace Gearvolt
