/*
 * Renders the equipment's voices to samples and holds each to its own longest length, a shared
 * range of loudness and quiet ends, so that a changed voice can't become silent, clipped or
 * clicking unnoticed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/Sounds/Equipment/EquipmentVoices.h"
#include "platform/Audio/Synth/Synth.h"

namespace Gearvolt {
namespace {

// Takes absolute values, so a deep negative swing counts as much as a positive one; no samples
// give 0.
float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(EquipmentVoices, EachIsHeardBrieflyWithoutClicksOrClipping) {
  struct Case {
    const char* Name;
    Voice Sound;
    float LongestSeconds;
  };
  const Case cases[] = {
      {"heal", EquipmentVoices::Heal(), 2.0f},
      {"dash", EquipmentVoices::Dash(), 1.2f},
      {"shield", EquipmentVoices::Shield(), 2.0f},
      {"boost", EquipmentVoices::Boost(), 1.5f},
      {"mine drop", EquipmentVoices::MineDrop(), 0.8f},
      {"mine blast", EquipmentVoices::MineBlast(), 2.5f},
      {"fire pick-up", EquipmentVoices::BurnPickUp(), 1.2f},
      {"ice pick-up", EquipmentVoices::FrostPickUp(), 1.5f},
  };
  for (const Case& c : cases) {
    const std::vector<float> samples = Synth::Render(c.Sound);
    // Stops before front() and back() are read from an empty sound. At 48000 samples a second, 100
    // samples are about two milliseconds.
    ASSERT_GT(samples.size(), 100u) << c.Name;
    EXPECT_LE(static_cast<float>(samples.size()) / 48000.0f, c.LongestSeconds) << c.Name;
    EXPECT_GT(Peak(samples), 0.2f) << c.Name << " is heard";
    EXPECT_LE(Peak(samples), 1.0f) << c.Name;
    EXPECT_LT(std::abs(samples.front()), 0.05f) << c.Name;
    EXPECT_LT(std::abs(samples.back()), 0.02f) << c.Name;
  }
}

}  // namespace
}  // namespace Gearvolt
