/*
 * Describes a small set of sounds as data and hands them out as clips by name. The effects are
 * single voices of layered waves and noise, which Synth turns into clips. The menu tune is a Song
 * played on the private instruments above the effects, and goes through Sequencer instead. Clip is
 * the way in, and Names lists what it accepts.
 */
#include "platform/Audio/Synth/StockVoices.h"

#include "platform/Audio/Synth/Synth.h"

namespace Gearvolt {
namespace {

// Neither layer sets a pitch, so the voice keeps the default tuning that the sequencer's semitones
// count from. Setting one here would transpose the whole bass line. The shared envelope makes both
// layers rise and fall together.
Voice Bass() {
  const Envelope pluck{.Attack = 0.004f, .Decay = 0.25f, .Sustain = 0.6f, .Release = 0.06f};
  return {.Layers = {{.Shape = Wave::Triangle, .Amp = pluck},
                     {.Shape = Wave::Square, .Level = 0.3f, .Amp = pluck, .Tone = {FilterKind::LowPass, 900.0f}}}};
}

// The quiet 880 Hz layer lies an octave above the 440 Hz tuning expected of an instrument. Moving
// it alone would put it out of tune with the square wave.
Voice Lead() {
  const Envelope note{.Attack = 0.005f, .Decay = 0.2f, .Sustain = 0.5f, .Release = 0.12f};
  return {
      .Layers = {
          {.Shape = Wave::Square, .Amp = note, .Tone = {FilterKind::LowPass, 4500.0f}, .Duty = 0.25f, .Vibrato = 0.12f},
          {.Pitch = 880.0f, .Level = 0.2f, .Amp = note}}};
}

// The tone drops from 160 to 45 Hz in 0.09 s, well inside its envelope of about 0.27 s, so the low
// end is what rings on. The noise layer decays in 12 ms and marks only the start.
Voice Kick() {
  return {.Layers = {{.Pitch = {160.0f, 45.0f, 0.09f}, .Amp = {.Attack = 0.001f, .Hold = 0.02f, .Decay = 0.25f}},
                     {.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.3f,
                      .Amp = {.Decay = 0.012f},
                      .Tone = {FilterKind::LowPass, 3000.0f}}}};
}

// The noise decays in 0.16 s and the triangle in 0.08 s, so the pitched knock is gone first and
// the rattle is left.
Voice Snare() {
  return {
      .Layers = {{.Shape = Wave::Noise,
                  .Pitch = 0.0f,
                  .Level = 0.7f,
                  .Amp = {.Decay = 0.16f},
                  .Tone = {FilterKind::BandPass, 2500.0f, 0.8f}},
                 {.Shape = Wave::Triangle, .Pitch = {220.0f, 180.0f, 0.05f}, .Level = 0.5f, .Amp = {.Decay = 0.08f}}}};
}

// Attack and decay take about 30 ms, far less than the menu tune's step of about 134 ms, so one
// hit is over before the next.
Voice Hat() {
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Amp = {.Attack = 0.0005f, .Decay = 0.03f},
                      .Tone = {FilterKind::HighPass, 8000.0f}}}};
}

}  // namespace

// The noise carries the length, with about 1.45 s of envelope while its low-pass closes from 5000
// to 120 Hz in 1.2 s. The deep tone under it is shorter, at about 1 s. The third layer enters 20
// ms late, just behind the first burst.
Voice StockVoices::Explosion() {
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Amp = {.Attack = 0.003f, .Hold = 0.05f, .Decay = 1.4f},
                      .Tone = {FilterKind::LowPass, {5000.0f, 120.0f, 1.2f}, 0.9f}},
                     {.Pitch = {110.0f, 32.0f, 0.6f}, .Level = 0.9f, .Amp = {.Hold = 0.08f, .Decay = 0.9f}},
                     {.Shape = Wave::Noise,
                      .Pitch = 2200.0f,
                      .Level = 0.35f,
                      .Start = 0.02f,
                      .Amp = {.Decay = 0.35f},
                      .Tone = {FilterKind::BandPass, 1800.0f, 1.5f}}},
          .Drive = 1.5f,
          .Echo = {.Time = 0.11f, .Feedback = 0.25f, .Mix = 0.2f},
          .Level = 0.95f};
}

// Two notes, B5 and then E6, with a soft E7 an octave above the second. The last two layers share
// a start of 0.075 s and must move together. The first note lasts 0.001 + 0.06 + 0.05 = 0.111 s,
// so it overlaps the second by 36 ms and leaves no gap.
Voice StockVoices::Coin() {
  const Filter soft{FilterKind::LowPass, 6500.0f};
  return {.Layers = {{.Shape = Wave::Square,
                      .Pitch = 987.77f,
                      .Level = 0.5f,
                      .Amp = {.Attack = 0.001f, .Hold = 0.06f, .Decay = 0.05f},
                      .Tone = soft},
                     {.Shape = Wave::Square,
                      .Pitch = 1318.51f,
                      .Level = 0.5f,
                      .Start = 0.075f,
                      .Amp = {.Attack = 0.001f, .Hold = 0.05f, .Decay = 0.5f},
                      .Tone = soft},
                     {.Pitch = 2637.02f, .Level = 0.25f, .Start = 0.075f, .Amp = {.Decay = 0.35f}}},
          .Echo = {.Time = 0.09f, .Feedback = 0.3f, .Mix = 0.25f},
          .Level = 0.7f};
}

Voice StockVoices::Stinger() {
  // Attack and hold end at 0.48 s, just before the chord enters at 0.5 s, and the decay then runs
  // on beneath it.
  const Envelope swell{.Attack = 0.03f, .Hold = 0.45f, .Decay = 0.45f};
  // Shared by the three chord notes A5, C#6 and E6, so they strike and die away as one. Their
  // start of 0.5 s matches the length of the sweeps, and the saw arrives at 880 Hz, the chord's
  // lowest note. A change to one of these times needs the same change to the others.
  const Envelope ring{.Attack = 0.002f, .Decay = 0.8f};
  return {
      .Layers =
          {{.Shape = Wave::Saw,
            .Pitch = {220.0f, 880.0f, 0.5f},
            .Level = 0.6f,
            .Amp = swell,
            .Tone = {FilterKind::LowPass, {600.0f, 7000.0f, 0.5f}, 2.0f}},
           {.Shape = Wave::Square,
            .Pitch = {330.0f, 1320.0f, 0.5f},
            .Level = 0.35f,
            .Amp = swell,
            .Tone = {FilterKind::LowPass, 5000.0f},
            .Duty = 0.3f},
           {.Shape = Wave::Noise,
            .Pitch = 0.0f,
            .Level = 0.1f,
            .Amp = {.Attack = 0.4f, .Decay = 0.3f},
            .Tone = {FilterKind::HighPass, {2000.0f, 9000.0f, 0.5f}}},
           {.Shape = Wave::Triangle, .Pitch = 880.0f, .Level = 0.5f, .Start = 0.5f, .Amp = ring},
           {.Shape = Wave::Triangle, .Pitch = 1108.73f, .Level = 0.4f, .Start = 0.5f, .Amp = ring},
           {.Shape = Wave::Triangle, .Pitch = 1318.51f, .Level = 0.4f, .Start = 0.5f, .Amp = ring, .Vibrato = 0.2f}},
      .Echo = {.Time = 0.125f, .Feedback = 0.35f, .Mix = 0.3f}};
}

// All three layers start together, with attacks of half a millisecond or less. The 6000 Hz noise
// is over in about 30 ms, while the other two last about 0.13 and 0.14 s and give the shot its
// body.
Voice StockVoices::GunShot() {
  return {
      .Layers = {{.Shape = Wave::Noise,
                  .Pitch = 0.0f,
                  .Amp = {.Attack = 0.0005f, .Decay = 0.14f},
                  .Tone = {FilterKind::BandPass, {4000.0f, 900.0f, 0.12f}, 0.9f}},
                 {.Pitch = {180.0f, 55.0f, 0.08f},
                  .Level = 0.8f,
                  .Amp = {.Attack = 0.0005f, .Hold = 0.01f, .Decay = 0.12f}},
                 {.Shape = Wave::Noise, .Pitch = 6000.0f, .Level = 0.5f, .Amp = {.Attack = 0.0002f, .Decay = 0.03f}}},
      .Drive = 2.5f,
      .Echo = {.Time = 0.06f, .Feedback = 0.2f, .Mix = 0.15f},
      .Level = 0.9f};
}

// Bass and lead are four bars of 16 steps, and the drum patterns are one bar that repeats four
// times under them. The loop is 64 steps, or about 8.57 s at this tempo. A drum pattern of another
// length, such as 15, would drift against the rest and be cut off at step 64. The space after the
// bar mark at the end of a string piece is needed: without it "|" and "F1" would join into one
// token, which Semitones rejects.
Song StockVoices::MenuTune() {
  return {.Tempo = 112.0f,
          .Tracks = {{.Instrument = Bass(),
                      .Notes = "C2 - . C3 . . C2 . G2 - . C3 . . G2 . | A1 - . A2 . . A1 . E2 - . A2 . . E2 . | "
                               "F1 - . F2 . . F1 . C2 - . F2 . . C2 . | G1 - . G2 . . G1 . D2 - . G2 . . B1 .",
                      .Level = 0.7f},
                     {.Instrument = Lead(),
                      .Notes = "E5 - G5 - C6 - - . B5 - G5 - E5 - - . | A5 - - C6 E5 - - . D5 - E5 - C5 - - . | "
                               "F5 - A5 - C6 - A5 - G5 - F5 - E5 - - . | D5 - E5 - G5 - - - B5 - A5 - G5 - - .",
                      .Level = 0.45f},
                     {.Instrument = Kick(), .Notes = "x . . . . . x . x . . . . . . .", .Level = 0.9f},
                     {.Instrument = Snare(), .Notes = ". . . . x . . . . . . . x . . x", .Level = 0.5f},
                     {.Instrument = Hat(), .Notes = ". . x . . . x . . . x . . . x .", .Level = 0.25f}},
          .Level = 0.7f};
}

// Each name needs a matching branch in Clip, as nothing else ties the two together.
std::vector<std::string> StockVoices::Names() { return {"Explosion", "Coin", "Stinger", "GunShot", "MenuTune"}; }

// Names must match exactly, case included, and any other name gives null. Nothing is kept between
// calls, so asking twice for the menu tune gives two clips that each render their own samples. A
// caller that plays it often should hold on to the pointer.
std::shared_ptr<AudioClip> StockVoices::Clip(std::string_view name) {
  const std::string key(name);
  if (name == "Explosion") return Synth::Clip(key, Explosion());
  if (name == "Coin") return Synth::Clip(key, Coin());
  if (name == "Stinger") return Synth::Clip(key, Stinger());
  if (name == "GunShot") return Synth::Clip(key, GunShot());
  if (name == "MenuTune") return Sequencer::Clip(key, MenuTune());
  return nullptr;
}

}  // namespace Gearvolt
