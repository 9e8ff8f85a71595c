/*
 * Builds each sound as a Voice, a plain description of layered waves, and renders it into a clip
 * through Synth. The functions that return a Voice keep no state and give a fresh, equal value on
 * each call. The Clip functions hold the shared state: each keeps one rendered clip for the life
 * of the program. Within a Voice the fields are named initialisers, which C++ requires in the
 * order the members are declared, and a field left out takes its default.
 */
#include "content/Sounds/Weapons/WeaponVoices.h"

#include "platform/Audio/Synth/Synth.h"

namespace Gearvolt {

// Three layers start together and drop out in turn, judged by the sum of their Amp times: the
// square after 0.081, the noise after 0.301, the sine after 0.002 + 0.03 + 0.42 = 0.452. The crack
// therefore sits on the front and the low thump is left alone at the end. This is the one voice
// here with an Echo; its Feedback is below 1, so the repeats die away.
Voice WeaponVoices::CannonShot() {
  return {.Layers = {{.Shape = Wave::Sine,
                      .Pitch = {110.0f, 38.0f, 0.22f},
                      .Level = 1.0f,
                      .Amp = {.Attack = 0.002f, .Hold = 0.03f, .Decay = 0.42f}},
                     {.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.8f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.3f},
                      .Tone = {.Kind = FilterKind::LowPass, .Cutoff = {3200.0f, 260.0f, 0.3f}, .Resonance = 1.1f}},
                     {.Shape = Wave::Square,
                      .Pitch = {260.0f, 70.0f, 0.06f},
                      .Level = 0.35f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.08f},
                      .Duty = 0.3f}},
          .Drive = 1.4f,
          .Echo = {.Time = 0.11f, .Feedback = 0.25f, .Mix = 0.22f},
          .Level = 0.9f};
}

// A single noise layer, so the band-pass filter gives it all its colour. The Amp times add up to
// 0.65 while the cutoff falls over 0.7, so the tone is still sinking when the sound ends; a
// shorter sweep would leave a steady hiss at the tail.
Voice WeaponVoices::CannonFlight() {
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 1.0f,
                      .Amp = {.Attack = 0.05f, .Hold = 0.1f, .Decay = 0.5f},
                      .Tone = {.Kind = FilterKind::BandPass, .Cutoff = {1400.0f, 500.0f, 0.7f}, .Resonance = 3.0f}}},
          .Level = 0.35f};
}

// The high-pass noise has a Start of 0.05, which lets the punch of the other two layers come first
// and the crackle follow. It ends near 0.05 + 0.01 + 0.5 = 0.56, inside the low-pass rumble, which
// lasts 0.902 and sets the length of the whole sound.
Voice WeaponVoices::CannonBlast() {
  return {.Layers = {{.Shape = Wave::Sine,
                      .Pitch = {80.0f, 30.0f, 0.4f},
                      .Level = 1.0f,
                      .Amp = {.Attack = 0.003f, .Hold = 0.05f, .Decay = 0.7f}},
                     {.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.9f,
                      .Amp = {.Attack = 0.002f, .Decay = 0.9f},
                      .Tone = {.Kind = FilterKind::LowPass, .Cutoff = {2400.0f, 180.0f, 0.8f}}},
                     {.Shape = Wave::Noise,
                      .Pitch = 900.0f,
                      .Level = 0.3f,
                      .Start = 0.05f,
                      .Amp = {.Attack = 0.01f, .Decay = 0.5f},
                      .Tone = {.Kind = FilterKind::HighPass, .Cutoff = 1800.0f}}},
          .Drive = 1.8f,
          .Level = 0.85f};
}

// Kept very short so that rounds in quick succession stay separate: the longest layer, the sine,
// is over after 0.001 + 0.06 = 0.061. Drive is the highest of these voices, which gives the
// clipped edge, and the lower overall Level holds back the loudness that it adds.
Voice WeaponVoices::MinigunShot() {
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.9f,
                      .Amp = {.Attack = 0.0005f, .Decay = 0.045f},
                      .Tone = {.Kind = FilterKind::HighPass, .Cutoff = {2600.0f, 900.0f, 0.04f}}},
                     {.Shape = Wave::Square,
                      .Pitch = {1250.0f, 240.0f, 0.03f},
                      .Level = 0.4f,
                      .Amp = {.Attack = 0.0005f, .Decay = 0.035f},
                      .Duty = 0.25f},
                     {.Shape = Wave::Sine,
                      .Pitch = {190.0f, 70.0f, 0.05f},
                      .Level = 0.7f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.06f}}},
          .Drive = 2.2f,
          .Level = 0.55f};
}

// The two layers are tuned as a pair: 420 / 105 and 520 / 130 are both 4, so the square stays two
// octaves under the saw through the whole rise. They also share one Amp shape and one sweep time,
// so a change to either layer's pitch or timing needs the same change in the other.
Voice WeaponVoices::MinigunWhirr() {
  return {.Layers = {{.Shape = Wave::Saw,
                      .Pitch = {420.0f, 520.0f, 0.3f},
                      .Level = 0.5f,
                      .Amp = {.Attack = 0.03f, .Hold = 0.2f, .Decay = 0.1f},
                      .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 1600.0f, .Resonance = 1.5f},
                      .Vibrato = 0.3f,
                      .VibratoRate = 40.0f},
                     {.Shape = Wave::Square,
                      .Pitch = {105.0f, 130.0f, 0.3f},
                      .Level = 0.35f,
                      .Amp = {.Attack = 0.03f, .Hold = 0.2f, .Decay = 0.1f},
                      .Tone = {.Kind = FilterKind::LowPass, .Cutoff = 700.0f}}},
          .Level = 0.3f};
}

// The noise is gone after about 0.03 and the triangle rings on to about 0.09, so the ear takes a
// tick of impact followed by a falling ping.
Voice WeaponVoices::BulletHit() {
  return {.Layers = {{.Shape = Wave::Triangle,
                      .Pitch = {2100.0f, 1500.0f, 0.08f},
                      .Level = 0.6f,
                      .Amp = {.Attack = 0.0005f, .Decay = 0.09f}},
                     {.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.7f,
                      .Amp = {.Attack = 0.0005f, .Decay = 0.03f},
                      .Tone = {.Kind = FilterKind::BandPass, .Cutoff = 3400.0f, .Resonance = 2.0f}}},
          .Level = 0.35f};
}

// The gap makes the two clicks: the first ends at about 0.0205 and the second starts at 0.07. The
// sine shares that Start so that its rising tone belongs to the second click; move both together.
Voice WeaponVoices::Reload() {
  return {.Layers = {{.Shape = Wave::Square,
                      .Pitch = 1700.0f,
                      .Level = 0.6f,
                      .Amp = {.Attack = 0.0005f, .Decay = 0.02f},
                      .Duty = 0.2f},
                     {.Shape = Wave::Square,
                      .Pitch = 2300.0f,
                      .Level = 0.7f,
                      .Start = 0.07f,
                      .Amp = {.Attack = 0.0005f, .Decay = 0.03f},
                      .Duty = 0.2f},
                     {.Shape = Wave::Sine,
                      .Pitch = {660.0f, 990.0f, 0.1f},
                      .Level = 0.3f,
                      .Start = 0.07f,
                      .Amp = {.Attack = 0.002f, .Decay = 0.12f}}},
          .Level = 0.4f};
}

// The clip is rendered on the first call, and C++ guarantees that a local static is initialised
// once even if threads race to it. Later calls return another owner of the same clip, so whatever
// one holder changes in it is heard by all.
std::shared_ptr<AudioClip> WeaponVoices::CannonShotClip() {
  static const auto clip = Synth::Clip("CannonShot", CannonShot());
  return clip;
}
std::shared_ptr<AudioClip> WeaponVoices::CannonFlightClip() {
  static const auto clip = Synth::Clip("CannonFlight", CannonFlight());
  return clip;
}
std::shared_ptr<AudioClip> WeaponVoices::CannonBlastClip() {
  static const auto clip = Synth::Clip("CannonBlast", CannonBlast());
  return clip;
}
std::shared_ptr<AudioClip> WeaponVoices::MinigunShotClip() {
  static const auto clip = Synth::Clip("MinigunShot", MinigunShot());
  return clip;
}
std::shared_ptr<AudioClip> WeaponVoices::MinigunWhirrClip() {
  static const auto clip = Synth::Clip("MinigunWhirr", MinigunWhirr());
  return clip;
}
std::shared_ptr<AudioClip> WeaponVoices::BulletHitClip() {
  static const auto clip = Synth::Clip("BulletHit", BulletHit());
  return clip;
}
std::shared_ptr<AudioClip> WeaponVoices::ReloadClip() {
  static const auto clip = Synth::Clip("Reload", Reload());
  return clip;
}

}  // namespace Gearvolt
