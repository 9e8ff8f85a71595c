/*
 * Checks how note text becomes pitches, steps and finally a looped buffer. The render test cuts
 * the buffer at step boundaries and looks for sound or silence in each piece.
 */
#include "platform/Audio/Synth/Sequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Audio/Audio.h"

namespace Gearvolt {
namespace {

TEST(Sequencer, ReadsNoteNames) {
  struct Case {
    const char* Note;
    int Semitones;
  };
  // Counted from A4, with the octave number changing at C: C5 is 3 above, while C4 is 9 below.
  const Case cases[] = {{"A4", 0}, {"C5", 3}, {"C4", -9}, {"F#3", -15}, {"Bb2", -23}, {"G9", 58}, {"A0", -48}};
  for (const Case& c : cases) EXPECT_EQ(Sequencer::Semitones(c.Note), c.Semitones) << c.Note;
  for (const char* bad : {"H4", "C", "C#", "Cx4", "c4", "C44", ""}) {
    EXPECT_THROW(Sequencer::Semitones(bad), std::invalid_argument) << bad;
  }
}

TEST(Sequencer, CountsStepsButNotBarMarks) {
  EXPECT_EQ(Sequencer::Steps("C2 -  . | x"), (std::vector<std::string>{"C2", "-", ".", "x"}));
  // The longest track sets the length. A beat at 120 lasts half a second, so a sixteenth is an
  // eighth of a second.
  const Song song{.Tempo = 120.0f, .Tracks = {{.Notes = "x . . ."}, {.Notes = "x . | . . | x . | . ."}}};
  EXPECT_EQ(Sequencer::Frames(song), 8 * Audio::SampleRate / 8) << "eight sixteenths at 120 a minute";
}

/// A plain tone that holds while its note does and then rings for `ring` seconds.
Voice Organ(float ring) {
  return {.Layers = {{.Amp = {.Attack = 0.001f, .Decay = 0.0f, .Sustain = 1.0f, .Release = ring}}}};
}

TEST(Sequencer, PlacesNotesOnTheirStepsAndWrapsTheTailsToTheStart) {
  const int step = Audio::SampleRate / 8;
  // The note starts at step 1 and "-" holds it through step 2. Its 0.01 s release is over well
  // before the middle of step 3.
  const std::vector<float> placed =
      Sequencer::Render({.Tracks = {{.Instrument = Organ(0.01f), .Notes = ". C5 - . ."}}});
  const auto loudest = [&](const std::vector<float>& loop, int from, int to) {
    return std::fabs(*std::max_element(loop.begin() + from, loop.begin() + to,
                                       [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
  };
  EXPECT_EQ(loudest(placed, 0, step), 0.0f);
  EXPECT_GT(loudest(placed, step, 3 * step), 0.5f) << "held for two steps";
  EXPECT_EQ(loudest(placed, 3 * step + step / 2, 5 * step), 0.0f);

  // The note ends with the loop, so its whole 0.2 s release has to be added at the start.
  const std::vector<float> wrapped = Sequencer::Render({.Tracks = {{.Instrument = Organ(0.2f), .Notes = ". . . C5"}}});
  EXPECT_GT(loudest(wrapped, 0, step / 2), 0.1f) << "the last note rings on at the start";
  EXPECT_LT(std::fabs(wrapped.front() - wrapped.back()), 0.05f) << "and joins without a step";
}

}  // namespace
}  // namespace Gearvolt
