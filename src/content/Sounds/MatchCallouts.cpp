/*
 * Builds one-shot clips from synthesised sound. Local helpers return a Voice by value, which
 * Synth::Clip turns into a clip, or they serve as instruments in a Song that Jingle wraps with its
 * own render function. The public methods hold their results in function-local statics, so the
 * first call builds them and later calls hand out the same pointers.
 */
#include "content/Sounds/MatchCallouts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Audio/Synth/Sequencer.h"
#include "platform/Audio/Synth/StockVoices.h"
#include "platform/Audio/Synth/Synth.h"

namespace Gearvolt {
namespace {

// Equal temperament: twelve steps double the frequency and negative steps lower it.
// Semitone(1046.5, 7) gives about 1568 Hz, a fifth up, and 0 Hz stays 0.
float Semitone(float hertz, float steps) { return hertz * std::pow(2.0f, steps / 12.0f); }

/// A metal crunch under a bright two-note ping: the robot went down, and it was you.
Voice KillTake(float ping) {
  // The crunch starts at once and the two pings follow at 0.05 s and 0.12 s, the second a fifth
  // higher. The first ping decays over 0.18 s, so the two overlap.
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.6f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.12f},
                      .Tone = {FilterKind::BandPass, {3200.0f, 900.0f, 0.1f}, 1.4f}},
                     {.Shape = Wave::Square,
                      .Pitch = {140.0f, 60.0f, 0.1f},
                      .Level = 0.5f,
                      .Amp = {.Attack = 0.001f, .Decay = 0.14f},
                      .Tone = {FilterKind::LowPass, 1400.0f}},
                     {.Shape = Wave::Triangle, .Pitch = ping, .Level = 0.5f, .Start = 0.05f, .Amp = {.Decay = 0.18f}},
                     {.Shape = Wave::Triangle,
                      .Pitch = Semitone(ping, 7.0f),
                      .Level = 0.45f,
                      .Start = 0.12f,
                      .Amp = {.Decay = 0.4f}}},
          .Drive = 0.8f,
          .Echo = {.Time = 0.08f, .Feedback = 0.25f, .Mix = 0.2f},
          .Level = 0.8f};
}

/// A swell into a ringing chord, rooted on `root`.
Voice Rise(float root, float brightness) {
  // Attack and hold add up to 0.30 s, so the swell starts to fade just before the chord enters at
  // 0.32 s.
  const Envelope swell{.Attack = 0.02f, .Hold = 0.28f, .Decay = 0.3f};
  const Envelope ring{.Attack = 0.002f, .Decay = 0.9f};
  // The saw glides for 0.32 s up to twice the root, the very pitch and moment at which the chord
  // starts; change the glide time and the three Start values together. With a root of 220 it
  // climbs from 110 to 440 Hz, then 440, 554 and 659 Hz ring as a major triad.
  return {
      .Layers =
          {{.Shape = Wave::Saw,
            .Pitch = {root * 0.5f, root * 2.0f, 0.32f},
            .Level = 0.55f,
            .Amp = swell,
            .Tone = {FilterKind::LowPass, {500.0f, 4000.0f * brightness, 0.32f}, 1.8f}},
           {.Shape = Wave::Noise,
            .Pitch = 0.0f,
            .Level = 0.12f,
            .Amp = {.Attack = 0.25f, .Decay = 0.2f},
            .Tone = {FilterKind::HighPass, {1500.0f, 8000.0f, 0.3f}}},
           {.Shape = Wave::Triangle, .Pitch = root * 2.0f, .Level = 0.5f, .Start = 0.32f, .Amp = ring},
           {.Shape = Wave::Triangle, .Pitch = Semitone(root * 2.0f, 4.0f), .Level = 0.4f, .Start = 0.32f, .Amp = ring},
           {.Shape = Wave::Square,
            .Pitch = Semitone(root * 2.0f, 7.0f),
            .Level = 0.25f,
            .Start = 0.32f,
            .Amp = ring,
            .Tone = {FilterKind::LowPass, 3500.0f * brightness},
            .Duty = 0.3f,
            .Vibrato = 0.2f}},
      .Echo = {.Time = 0.11f, .Feedback = 0.3f, .Mix = 0.25f},
      .Level = 0.85f};
}

Voice Brass() {
  const Envelope note{.Attack = 0.02f, .Decay = 0.25f, .Sustain = 0.7f, .Release = 0.2f};
  return {.Layers = {{.Shape = Wave::Saw, .Amp = note, .Tone = {FilterKind::LowPass, 2600.0f, 1.2f}, .Vibrato = 0.1f},
                     {.Shape = Wave::Square, .Level = 0.3f, .Amp = note, .Tone = {FilterKind::LowPass, 1800.0f}}}};
}

Voice Thump() {
  return {.Layers = {{.Pitch = {150.0f, 45.0f, 0.1f}, .Amp = {.Attack = 0.001f, .Hold = 0.02f, .Decay = 0.3f}},
                     {.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.4f,
                      .Amp = {.Decay = 0.15f},
                      .Tone = {FilterKind::BandPass, 2200.0f, 0.8f}}}};
}

/// A jingle that plays once: its last notes die away inside the clip.
std::shared_ptr<AudioClip> Jingle(std::string name, const Song& song) {
  // The length is worked out up front, while the samples come from the function handed to the
  // clip. That function captures the song by value, as callers pass a temporary that is gone once
  // this returns.
  const int frames = Sequencer::Frames(song);
  return std::make_shared<AudioClip>(std::move(name), frames, [song] { return Sequencer::Render(song); });
}

}  // namespace

std::vector<std::shared_ptr<AudioClip>> MatchCallouts::Kills() {
  static const std::vector<std::shared_ptr<AudioClip>> takes = {Synth::Clip("Kill1", KillTake(1046.5f)),
                                                                Synth::Clip("Kill2", KillTake(1174.7f)),
                                                                Synth::Clip("Kill3", KillTake(987.8f))};
  return takes;
}

std::shared_ptr<AudioClip> MatchCallouts::FirstBlood() {
  static const auto clip = Synth::Clip("FirstBlood", Rise(220.0f, 1.2f));
  return clip;
}

std::shared_ptr<AudioClip> MatchCallouts::Streak(int rank) {
  // The first call for whichever rank builds all five clips, since the whole list is one static.
  static const std::vector<std::shared_ptr<AudioClip>> rising = [] {
    std::vector<std::shared_ptr<AudioClip>> clips;
    const float steps[] = {0.0f, 3.0f, 5.0f, 7.0f, 10.0f};  // up a minor pentatonic
    for (int i = 0; i < 5; ++i) {
      // Runs from 0.8 to 1.4 and scales the filter cutoffs in Rise. For i = 2 the root is about
      // 350 Hz and the brightness 1.1, under the name "Streak3".
      const float brightness = 0.8f + 0.15f * static_cast<float>(i);
      clips.push_back(Synth::Clip("Streak" + std::to_string(i + 1), Rise(Semitone(262.0f, steps[i]), brightness)));
    }
    return clips;
  }();
  // Ranks past the last clip reuse it and negative ones get the first: 7 becomes 4, -1 becomes 0.
  // The upper bound must follow the length of the list.
  return rising[static_cast<std::size_t>(std::clamp(rank, 0, 4))];
}

std::shared_ptr<AudioClip> MatchCallouts::Purchase() {
  static const auto clip = Synth::Clip("Purchase", [] {
    Voice coins = StockVoices::Coin();
    // A second copy, so that shifting its layers leaves the first coin as it was, and so that the
    // insert below does not read from the vector it is growing.
    Voice shower = StockVoices::Coin();
    for (Layer& layer : shower.Layers) {
      layer.Start += 0.09f;
      // Only the starting pitch is carried over, raised by a fourth; a layer at 0 Hz stays at 0.
      layer.Pitch = Glide(Semitone(layer.Pitch.From, 5.0f));
    }
    coins.Layers.insert(coins.Layers.end(), shower.Layers.begin(), shower.Layers.end());
    return coins;
  }());
  return clip;
}

std::shared_ptr<AudioClip> MatchCallouts::Victory() {
  // Each track has 20 steps, and at two steps a beat a step lasts 60 / 132 / 2, about 0.23 s. The
  // closing bar of four rests adds some 0.9 s for the last notes to fade; keep the tracks equally
  // long when editing.
  static const auto clip = Jingle(
      "Victory",
      {.Tempo = 132.0f,
       .StepsPerBeat = 2,
       .Tracks = {{.Instrument = Brass(), .Notes = "C4 E4 G4 C5 - - G4 C5 | E5 - - - - - . . | . . . ."},
                  {.Instrument = Brass(), .Notes = ". . . . . . . . | G4 - - - - - . . | . . . .", .Level = 0.6f},
                  {.Instrument = Thump(), .Notes = "x . . . x . x . | x . . . . . . . | . . . ."}}});
  return clip;
}

std::shared_ptr<AudioClip> MatchCallouts::Defeat() {
  // The lower brass stays a fourth beneath the upper one as both sink by semitones. The slower
  // tempo stretches a step to about 0.33 s, so the same 20 steps last about 6.5 s.
  static const auto clip = Jingle(
      "Defeat",
      {.Tempo = 92.0f,
       .StepsPerBeat = 2,
       .Tracks = {{.Instrument = Brass(), .Notes = "G4 - F#4 - F4 - - - | E4 - - - - - . . | . . . ."},
                  {.Instrument = Brass(), .Notes = "D4 - C#4 - C4 - - - | B3 - - - - - . . | . . . .", .Level = 0.5f},
                  {.Instrument = Thump(), .Notes = "x . . . x . . . | x . . . . . . . | . . . ."}}});
  return clip;
}

}  // namespace Gearvolt
