/*
 * Renders the arsenal's synthesised voices to plain samples and measures them, without playing a
 * sound. One test holds each voice to limits on length, loudness and its first and last samples;
 * the other ranks three voices by how often their waveform changes sign. Lengths and rates assume
 * 48000 samples a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/Sounds/Weapons/ArsenalVoices.h"
#include "platform/Audio/Synth/Synth.h"

namespace Gearvolt {
namespace {

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

/// Sign changes a second, a rough measure of how bright a sound is.
float CrossingsPerSecond(const std::vector<float>& samples) {
  int crossings = 0;
  // Zero counts as positive. The samples 0.5, -0.5, 0.5 give two crossings, and a pure tone gives
  // two per cycle, so 100 Hz measures about 200.
  for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f) ? 1 : 0;
  return static_cast<float>(crossings) * 48000.0f / static_cast<float>(samples.size());
}

TEST(ArsenalVoices, EachIsShortAudibleUnclippedAndFreeOfClicksAtItsEnds) {
  struct Case {
    const char* Name;
    Voice Sound;
    float LongestSeconds;
  };
  const Case cases[] = {
      {"mortar aim", ArsenalVoices::MortarAim(), 0.6f},
      {"missile launch", ArsenalVoices::MissileLaunch(), 1.0f},
      {"missile blast", ArsenalVoices::MissileBlast(), 1.5f},
      {"lightning charge", ArsenalVoices::LightningCharge(), 1.5f},
      {"lightning zap", ArsenalVoices::LightningZap(), 1.0f},
      {"bat swing", ArsenalVoices::BatSwing(), 0.6f},
      {"bat hit", ArsenalVoices::BatHit(), 0.6f},
      {"glove swing", ArsenalVoices::GloveSwing(), 0.4f},
      {"glove hit", ArsenalVoices::GloveHit(), 0.6f},
  };
  for (const Case& c : cases) {
    const std::vector<float> samples = Synth::Render(c.Sound);
    // An ASSERT, because the checks below read the first and last samples, which an empty sound
    // doesn't have.
    ASSERT_GT(samples.size(), 100u) << c.Name;
    EXPECT_LE(static_cast<float>(samples.size()) / 48000.0f, c.LongestSeconds) << c.Name;
    EXPECT_GT(Peak(samples), 0.1f) << c.Name;
    EXPECT_LE(Peak(samples), 1.0f) << c.Name;
    // A sound that starts or stops far from zero makes the speaker jump, which is heard as a
    // click.
    EXPECT_LT(std::abs(samples.front()), 0.05f) << c.Name;
    EXPECT_LT(std::abs(samples.back()), 0.02f) << c.Name;
  }
}

TEST(ArsenalVoices, TheGlovesThudSitsBelowTheBatsCrackAndTheZapAboveBoth) {
  const float glove = CrossingsPerSecond(Synth::Render(ArsenalVoices::GloveHit()));
  const float bat = CrossingsPerSecond(Synth::Render(ArsenalVoices::BatHit()));
  const float zap = CrossingsPerSecond(Synth::Render(ArsenalVoices::LightningZap()));
  EXPECT_LT(glove, bat);
  EXPECT_LT(bat, zap);
}

}  // namespace
}  // namespace Gearvolt
