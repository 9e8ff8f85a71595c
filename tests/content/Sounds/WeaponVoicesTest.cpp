/*
 * Renders the weapons' voices to samples and checks that each is brief and begins and ends near
 * silence, then compares the pitch of two shots through their sign changes. Loudness is not
 * checked here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/Sounds/Weapons/WeaponVoices.h"
#include "platform/Audio/Synth/Synth.h"

namespace Gearvolt {
namespace {

/// Sign changes a second, a rough measure of how bright a sound is.
float CrossingsPerSecond(const std::vector<float>& samples) {
  int crossings = 0;
  // Compares each sample with the one before it, so the loop starts at 1; zero counts as positive.
  for (std::size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f) ? 1 : 0;
  return static_cast<float>(crossings) * 48000.0f / static_cast<float>(samples.size());
}

TEST(WeaponVoices, EachSoundsBrieflyAndNeitherStartsNorStopsWithAClick) {
  struct Case {
    const char* Name;
    Voice Sound;
    float LongestSeconds;
  };
  const Case cases[] = {
      {"cannon shot", WeaponVoices::CannonShot(), 1.5f},
      {"cannon flight", WeaponVoices::CannonFlight(), 1.0f},
      {"cannon blast", WeaponVoices::CannonBlast(), 2.0f},
      {"minigun shot", WeaponVoices::MinigunShot(), 0.3f},
      {"minigun whirr", WeaponVoices::MinigunWhirr(), 0.6f},
      {"bullet hit", WeaponVoices::BulletHit(), 0.3f},
      {"reload", WeaponVoices::Reload(), 0.5f},
  };
  for (const Case& c : cases) {
    const std::vector<float> samples = Synth::Render(c.Sound);
    ASSERT_GT(samples.size(), 100u) << c.Name;
    // The limit differs by voice: 0.3 seconds, the minigun shot's limit, is 14400 samples.
    EXPECT_LE(static_cast<float>(samples.size()) / 48000.0f, c.LongestSeconds) << c.Name;
    EXPECT_LT(std::abs(samples.front()), 0.05f) << c.Name;
    EXPECT_LT(std::abs(samples.back()), 0.02f) << c.Name;
  }
}

TEST(WeaponVoices, TheCannonBoomsBelowTheMinigunsRattle) {
  const float cannon = CrossingsPerSecond(Synth::Render(WeaponVoices::CannonShot()));
  const float minigun = CrossingsPerSecond(Synth::Render(WeaponVoices::MinigunShot()));
  // Being lower is not enough; the minigun needs more than twice the crossings. With the cannon at
  // 900 a second, it has to exceed 1800.
  EXPECT_LT(cannon * 2.0f, minigun);
}

}  // namespace
}  // namespace Gearvolt
