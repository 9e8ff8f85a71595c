/*
 * Checks the menu tune twice: as written notes, where each bar must hold the right number of
 * steps, and as rendered sound, where the loop must have the right length and level.
 */
#include "content/Sounds/MenuMusic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/Audio/Audio.h"

namespace Gearvolt {
namespace {

/// The tune's bars, by its bar marks.
std::vector<std::string> Bars(const std::string& notes) {
  // A closing mark adds no empty bar, so "a|b|" gives two, while "a||b" gives three.
  std::vector<std::string> bars;
  std::stringstream all(notes);
  for (std::string bar; std::getline(all, bar, '|');) bars.push_back(bar);
  return bars;
}

TEST(MenuMusicTest, EveryBarOfEveryTrackKeepsTime) {
  const Song tune = MenuMusic::Tune();
  // Four beats to the bar: with 4 steps per beat, each bar needs 16.
  const std::size_t barSteps = static_cast<std::size_t>(tune.StepsPerBeat) * 4;
  for (std::size_t track = 0; track < tune.Tracks.size(); ++track) {
    const std::vector<std::string> bars = Bars(tune.Tracks[track].Notes);
    EXPECT_TRUE(bars.size() == 1 || bars.size() == 8) << "track " << track << " has " << bars.size() << " bars";
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
      EXPECT_EQ(Sequencer::Steps(bars[bar]).size(), barSteps) << "track " << track << ", bar " << bar + 1;
    }
  }
}

TEST(MenuMusicTest, TheLoopIsEightBarsLoudButNeverClipped) {
  const Song tune = MenuMusic::Tune();
  const std::vector<float> loop = Sequencer::Render(tune);
  EXPECT_EQ(static_cast<int>(loop.size()), Sequencer::Frames(tune));
  // Eight bars of four beats; at a tempo of 120 that is 16 seconds. The check below allows a
  // hundredth of a second either way.
  const double seconds = 8 * 4 * 60.0 / tune.Tempo;
  EXPECT_NEAR(Sequencer::Frames(tune), seconds * Audio::SampleRate, Audio::SampleRate * 0.01) << "eight bars long";
  float peak = 0.0f;
  for (float sample : loop) {
    // Needed before the peak is taken, since std::max would keep the old peak and let a NaN pass
    // unseen.
    ASSERT_TRUE(std::isfinite(sample));
    peak = std::max(peak, std::abs(sample));
  }
  EXPECT_LE(peak, 1.0f);
  EXPECT_GT(peak, 0.5f);
}

}  // namespace
}  // namespace Gearvolt
