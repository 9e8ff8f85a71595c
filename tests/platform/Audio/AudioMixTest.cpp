/*
 * Renders short stretches of the mix through the fixture and judges them by peak or RMS. Where a
 * gain is under test, the level is divided by a reference taken in the same test, so the absolute
 * loudness does not matter. Changes arrive over ramps, so a settling stretch is mixed and thrown
 * away before such a reading.
 */
#include "AudioTest.h"

namespace Gearvolt {
namespace {

using AudioMixTest = AudioTest;

TEST_F(AudioMixTest, IsSilentWhenNothingIsHeard) {
  EXPECT_EQ(Peak(Mix(1024)), 0.0f) << "no source";

  AudioSource& source = Source(Tone(440, 48000));
  ASSERT_GT(Peak(Mix(1024)), 0.1f);
  source.Stop();
  // The fade after Stop can still be heard, so it is mixed away first; only then can the peak be
  // exactly zero.
  Mix(Settled);
  EXPECT_EQ(Peak(Mix(1024)), 0.0f) << "stopped";

  source.Play();
  _world.FindFirst<AudioListener>()->SetEnabled(false);
  Mix(Settled);
  EXPECT_EQ(Peak(Mix(1024)), 0.0f) << "no listener";
}

TEST_F(AudioMixTest, BusVolumesScaleTheirOwnSources) {
  struct Case {
    AudioBus SourceBus;
    void (*Turn)(float);
    bool Affects;
  };
  const Case cases[] = {
      {AudioBus::Effects, [](float v) { Audio::SetVolume(AudioBus::Effects, v); }, true},
      {AudioBus::Music, [](float v) { Audio::SetVolume(AudioBus::Music, v); }, true},
      {AudioBus::Music, [](float v) { Audio::SetMasterVolume(v); }, true},
      {AudioBus::Effects, [](float v) { Audio::SetVolume(AudioBus::Music, v); }, false},
  };
  for (const Case& c : cases) {
    Clear();
    Source(Tone(440, 48000), {._loop = true, ._bus = c.SourceBus});
    const float full = SettledRms();
    c.Turn(0.5f);
    EXPECT_NEAR(SettledRms() / full, c.Affects ? 0.5f : 1.0f, 1e-3f);
  }
}

TEST_F(AudioMixTest, LowPassTakesTheHighsAndKeepsTheLows) {
  AudioSource& high = Source(Tone(8000, 48000), {._loop = true});
  const float open = SettledRms();
  high.SetLowPassCutoff(1000);
  EXPECT_LT(SettledRms(), open * 0.05f);

  high.SetClip(Tone(200, 48000));
  // The filter is opened again before the new reference. Otherwise both readings would pass the
  // 1000 Hz cutoff and the ratio would be 1 whatever it did to the lows.
  high.SetLowPassCutoff(22000);
  high.Play();
  const float lowOpen = SettledRms();
  high.SetLowPassCutoff(1000);
  EXPECT_NEAR(SettledRms() / lowOpen, 1.0f, 0.05f);
}

TEST_F(AudioMixTest, DistanceMakesAPlacedSoundQuieter) {
  struct Case {
    RollOff Kind;
    float Distance;
    float Expected;  // of full volume
  };
  // With a minimum of 1 and a maximum of 11, logarithmic is minimum / distance, so 8 gives 0.125,
  // and linear at 6 is (11 - 6) / 10 = 0.5. Nearer than the minimum stays at full volume.
  const Case cases[] = {
      {RollOff::Logarithmic, 0.5f, 1.0f}, {RollOff::Logarithmic, 2.0f, 0.5f}, {RollOff::Logarithmic, 8.0f, 0.125f},
      {RollOff::Linear, 1.0f, 1.0f},      {RollOff::Linear, 6.0f, 0.5f},      {RollOff::Linear, 12.0f, 0.0f},
  };
  const float full = [&] {
    AudioSource& flat = Source(Tone(440, 48000), {._loop = true});
    const float rms = SettledRms();
    flat.Stop();
    Mix(Settled);
    return rms;
  }();
  for (const Case& c : cases) {
    AudioSource& source =
        Source(Tone(440, 48000),
               {._loop = true, ._spatialBlend = 1.0f, ._rollOff = c.Kind, ._minDistance = 1.0f, ._maxDistance = 11.0f});
    source.GetTransform().SetPosition({0.0f, 0.0f, c.Distance});
    EXPECT_NEAR(SettledRms() / full, c.Expected, 1e-3f) << c.Distance;
    source.Stop();
    Mix(Settled);
  }
}

TEST_F(AudioMixTest, APlacedSoundOnTheRightIsLouderInTheRightEar) {
  AudioSource& source = Source(Tone(440, 48000), {._loop = true, ._spatialBlend = 1.0f});
  source.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
  Mix(Settled);
  const std::vector<float> mix = Mix(4800);
  EXPECT_GT(Rms(mix, 1), 3.0f * Rms(mix, 0));
}

TEST_F(AudioMixTest, LimiterKeepsManyLoudSourcesWithinFullScale) {
  // Twelve tones of 0.9 could add up to 10.8. The lower bound on the peak catches a limiter that
  // turns the mix down too far.
  for (int i = 0; i < 12; ++i) Source(Tone(110.0f * static_cast<float>(i + 1), 48000, 0.9f));
  const std::vector<float> mix = Mix(24000);
  EXPECT_LE(Peak(mix), 1.0f);
  EXPECT_GT(Peak(mix), 0.8f);
}

}  // namespace
}  // namespace Gearvolt
