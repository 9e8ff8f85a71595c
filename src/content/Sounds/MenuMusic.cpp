/*
 * Writes the score as strings of notes and pairs each with an instrument built by a small local
 * function. Tune gathers them into a Song with a level for each track, and Clip passes that Song
 * to the Sequencer. The tempo constant feeds both the song and the lead's echo time, so the two
 * stay in step when it changes. The bass, melody, chord and snare strings must keep the same
 * number of steps, or the parts slip against each other.
 */
#include "content/Sounds/MenuMusic.h"

namespace Gearvolt {
namespace {

// At 118 beats a minute the echo time derived below comes to about 0.38 s.
constexpr float Tempo = 118.0f;
// A dotted eighth at the tempo, so that the lead's echo lands off the beat.
constexpr float Echo = 60.0f / Tempo * 0.75f;

// The three layers share one envelope, so they move as a single note. The short release of 0.05 s
// keeps the repeated notes of the bass line apart.
Voice Bass() {
  const Envelope pluck{.Attack = 0.004f, .Decay = 0.22f, .Sustain = 0.55f, .Release = 0.05f};
  return {
      .Layers = {
          {.Shape = Wave::Triangle, .Amp = pluck},
          {.Shape = Wave::Square, .Level = 0.35f, .Amp = pluck, .Tone = {FilterKind::LowPass, 800.0f}, .Duty = 0.3f},
          {.Pitch = 220.0f, .Level = 0.4f, .Amp = pluck}}};
}

// The longer release lets the notes run into each other a little, and the echo fills the rests in
// the melody.
Voice Lead() {
  const Envelope note{.Attack = 0.006f, .Decay = 0.18f, .Sustain = 0.5f, .Release = 0.14f};
  return {
      .Layers =
          {{.Shape = Wave::Square, .Amp = note, .Tone = {FilterKind::LowPass, 3800.0f}, .Duty = 0.25f, .Vibrato = 0.1f},
           {.Shape = Wave::Triangle, .Pitch = 880.0f, .Level = 0.25f, .Amp = note}},
      .Echo = {.Time = Echo, .Feedback = 0.3f, .Mix = 0.22f}};
}

// Unlike the bass and lead, this envelope sets no sustain level: the note is mostly its 0.14 s
// decay, which keeps the steady chord pattern light.
Voice Pluck() {
  const Envelope ping{.Attack = 0.002f, .Decay = 0.14f, .Release = 0.04f};
  return {.Layers = {{.Shape = Wave::Triangle, .Amp = ping},
                     {.Shape = Wave::Square,
                      .Pitch = 880.0f,
                      .Level = 0.12f,
                      .Amp = ping,
                      .Tone = {FilterKind::LowPass, 2400.0f}}}};
}

// The quick drop from 150 to 44 Hz makes the thud, and the noise, gone after about 0.01 s, adds
// only the click at its front.
Voice Kick() {
  return {.Layers = {{.Pitch = {150.0f, 44.0f, 0.1f}, .Amp = {.Attack = 0.001f, .Hold = 0.02f, .Decay = 0.26f}},
                     {.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.25f,
                      .Amp = {.Decay = 0.01f},
                      .Tone = {FilterKind::LowPass, 2500.0f}}}};
}

// The noise rattle decays over twice the time of the pitched body, 0.14 s against 0.07 s.
Voice Snare() {
  return {
      .Layers = {{.Shape = Wave::Noise,
                  .Pitch = 0.0f,
                  .Level = 0.7f,
                  .Amp = {.Decay = 0.14f},
                  .Tone = {FilterKind::BandPass, 2200.0f, 0.8f}},
                 {.Shape = Wave::Triangle, .Pitch = {230.0f, 170.0f, 0.05f}, .Level = 0.5f, .Amp = {.Decay = 0.07f}}}};
}

// The decay alone tells the two hats in the tune apart: 0.03 s for the closed tick, 0.16 s for the
// open one.
Voice Hat(float decay) {
  return {.Layers = {{.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Amp = {.Attack = 0.0005f, .Decay = decay},
                      .Tone = {FilterKind::HighPass, 7500.0f}}}};
}

// C, G, A minor, F, then C, G, F, G with a turn back to the top.
constexpr const char* BassLine =
    "C2 . C2 . C3 . C2 . . C2 . C2 C3 . G1 . | G1 . G1 . G2 . G1 . . G1 . G1 G2 . D2 . | "
    "A1 . A1 . A2 . A1 . . A1 . A1 A2 . E2 . | F1 . F1 . F2 . F1 . . F1 . F1 F2 . C2 . | "
    "C2 . C2 . C3 . C2 . . C2 . C2 C3 . G1 . | G1 . G1 . G2 . G1 . . G1 . G1 G2 . D2 . | "
    "F1 . F1 . F2 . F1 . . F1 . F1 F2 . C2 . | G1 . G1 . G2 . G1 . B1 . D2 . G2 . F2 .";

// Eight bars of 16 steps, 128 in all, like the bass, chords and snare. The pieces are joined by
// the compiler with nothing added between them, so each keeps its trailing space. The last four
// steps rest before the loop comes round.
constexpr const char* Melody =
    "E5 - . G5 . C6 - - B5 - G5 - E5 - . . | D5 - . G5 . B5 - - A5 - G5 - D5 - . . | "
    "C5 - . E5 . A5 - - G5 - E5 - C5 - D5 - | C5 - - - A4 - C5 - F5 - - - E5 - D5 - | "
    "E5 - . G5 . C6 - - D6 - C6 - G5 - . . | B5 - . G5 . D6 - - B5 - A5 - G5 - . . | "
    "A5 - . C6 . F6 - - E6 - C6 - A5 - G5 - | G5 - - - . . B5 - D6 - - - . . . .";

// Each chord is broken into low, middle, high, middle, four times a bar. The G and F chords are
// inverted, so the notes move little: from C4 E4 G4 to B3 D4 G4 the top note stays put.
constexpr const char* Chords =
    "C4 E4 G4 E4 C4 E4 G4 E4 C4 E4 G4 E4 C4 E4 G4 E4 | B3 D4 G4 D4 B3 D4 G4 D4 B3 D4 G4 D4 B3 D4 G4 D4 | "
    "A3 C4 E4 C4 A3 C4 E4 C4 A3 C4 E4 C4 A3 C4 E4 C4 | A3 C4 F4 C4 A3 C4 F4 C4 A3 C4 F4 C4 A3 C4 F4 C4 | "
    "C4 E4 G4 E4 C4 E4 G4 E4 C4 E4 G4 E4 C4 E4 G4 E4 | B3 D4 G4 D4 B3 D4 G4 D4 B3 D4 G4 D4 B3 D4 G4 D4 | "
    "A3 C4 F4 C4 A3 C4 F4 C4 A3 C4 F4 C4 A3 C4 F4 C4 | B3 D4 G4 D4 B3 D4 G4 D4 B3 D4 G4 D4 B3 D4 G4 D4";

// Seven bars of backbeat, then a roll into the top of the loop.
constexpr const char* SnareLine =
    ". . . . x . . . . . . . x . . . | . . . . x . . . . . . . x . . . | . . . . x . . . . . . . x . . . | "
    ". . . . x . . . . . . . x . . x | . . . . x . . . . . . . x . . . | . . . . x . . . . . . . x . . . | "
    ". . . . x . . . . . . . x . . . | . . . . x . . . . . x . x x x x";

}  // namespace

// Kick and hats are written as single bars of 16 steps, which divide the 128 steps of the other
// parts evenly. The open hat falls on steps 7 and 15, together with the closed one.
Song MenuMusic::Tune() {
  return {.Tempo = Tempo,
          .Tracks = {{.Instrument = Bass(), .Notes = BassLine, .Level = 0.75f},
                     {.Instrument = Lead(), .Notes = Melody, .Level = 0.42f},
                     {.Instrument = Pluck(), .Notes = Chords, .Level = 0.16f},
                     {.Instrument = Kick(), .Notes = "x . . . . . . . x . x . . . . .", .Level = 0.9f},
                     {.Instrument = Snare(), .Notes = SnareLine, .Level = 0.45f},
                     {.Instrument = Hat(0.03f), .Notes = "x . x . x . x . x . x . x . x .", .Level = 0.16f},
                     {.Instrument = Hat(0.16f), .Notes = ". . . . . . x . . . . . . . x .", .Level = 0.1f}},
          .Level = 0.7f};
}

// Goes through Sequencer::Clip, where the match jingles build a clip of their own. Nothing is kept
// in a static here, so each call writes out the song anew.
std::shared_ptr<AudioClip> MenuMusic::Clip() { return Sequencer::Clip("MenuMusic", Tune()); }

}  // namespace Gearvolt
