#pragma once
/// How a synthesised sound is described: layers of oscillators or noise, each with a pitch that
/// can glide, a loudness envelope and a filter, then distortion and an echo over the whole.
///
///   Voice coin{.Layers = {{.Shape = Wave::Square, .Pitch = 988, .Amp = {.Decay = 0.08f}},
///                         {.Shape = Wave::Square, .Pitch = 1319, .Start = 0.07f, .Amp = {.Decay = 0.4f}}}};

#include <vector>

namespace Gearvolt {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

enum class FilterKind { None, LowPass, HighPass, BandPass };

/// A value that moves from `From` to `To` over `Time` seconds and then stays; between two
/// frequencies it moves evenly in pitch.
struct Glide {
  Glide(float value = 0.0f) : From(value), To(value) {}
  Glide(float from, float to, float time) : From(from), To(to), Time(time) {}

  [[nodiscard]] float At(float seconds) const;

  float From;
  float To;
  float Time = 0.0f;
};

/// Loudness over a note: up over Attack, full for Hold, down to Sustain over Decay, kept there
/// while the note is held, then gone over Release.
struct Envelope {
  float Attack = 0.002f;
  float Hold = 0.0f;
  float Decay = 0.3f;
  float Sustain = 0.0f;
  float Release = 0.05f;

  /// The level `seconds` into a note held for `gate` seconds; a negative gate ends the note
  /// when the decay does.
  [[nodiscard]] float At(float seconds, float gate) const;
  /// Seconds until the level is back to nothing.
  [[nodiscard]] float Length(float gate) const;
};

struct Filter {
  FilterKind Kind = FilterKind::None;
  Glide Cutoff = 20000.0f;   // Hz
  float Resonance = 0.707f;  // Q: 0.707 is flat, higher rings at the cutoff
};

struct Layer {
  Wave Shape = Wave::Sine;
  Glide Pitch = 440.0f;  // Hz; for noise, 0 is white and above that a noise that steps at that rate
  float Level = 1.0f;
  float Start = 0.0f;  // seconds after the voice begins
  Envelope Amp{};
  Filter Tone{};
  float Duty = 0.5f;         // the high part of a square wave
  float Vibrato = 0.0f;      // depth in semitones
  float VibratoRate = 5.5f;  // Hz
};

/// Repeats of the whole sound, each `Feedback` as loud as the one before.
struct Delay {
  float Time = 0.0f;  // seconds between repeats; 0 is no echo
  float Feedback = 0.35f;
  float Mix = 0.3f;
};

struct Voice {
  std::vector<Layer> Layers{};
  float Drive = 0.0f;  // distortion: 0 is clean, 1 warm, 5 crushed
  Delay Echo{};
  float Level = 0.8f;  // the peak of the finished sound
};

}  // namespace Gearvolt
