#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Audio/AudioSource.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

constexpr float Pi = 3.14159265358979f;
constexpr int Settled = 4 * Audio::RampFrames;  // frames after which every ramp has arrived

std::shared_ptr<AudioClip> Tone(float hertz, int frames, float level = 0.5f) {
  std::vector<float> samples(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    samples[static_cast<std::size_t>(i)] =
        level * std::sin(2.0f * Pi * hertz * static_cast<float>(i) / Audio::SampleRate);
  }
  return AudioClip::FromSamples("tone", std::move(samples));
}

std::shared_ptr<AudioClip> Level(float value, int frames) {
  return AudioClip::FromSamples("level", std::vector<float>(static_cast<std::size_t>(frames), value));
}

/// A world with a listener at the origin looking along +Z.
class AudioMixTest : public ::testing::Test {
 protected:
  AudioMixTest() {
    Audio::Reset();
    _world.Create("Listener").Add<AudioListener>();
  }
  ~AudioMixTest() override { Audio::Reset(); }

  AudioSource& Source(std::shared_ptr<AudioClip> clip, AudioSourceDesign design = {}) {
    design._clip = std::move(clip);
    return _world.Create("Source").Add<AudioSource>(static_cast<const AudioSourceDesign&>(design));
  }

  static std::vector<float> Mix(int frames) {
    std::vector<float> out(static_cast<std::size_t>(2 * frames));
    Audio::Mix(out);
    return out;
  }

  /// Root mean square of one channel of a stretch of the mix.
  static float Rms(const std::vector<float>& mix, int channel = 0) {
    double sum = 0.0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < mix.size(); i += 2) sum += mix[i] * mix[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size() / 2)));
  }

  /// RMS of the left channel once the source has settled.
  static float SettledRms() {
    Mix(Settled);
    return Rms(Mix(4800));
  }

  static float Peak(const std::vector<float>& mix) {
    float peak = 0.0f;
    for (float x : mix) peak = std::max(peak, std::fabs(x));
    return peak;
  }

  World _world;
};

TEST_F(AudioMixTest, IsSilentWhenNothingIsHeard) {
  EXPECT_EQ(Peak(Mix(1024)), 0.0f) << "no source";

  AudioSource& source = Source(Tone(440, 48000));
  ASSERT_GT(Peak(Mix(1024)), 0.1f);
  source.Stop();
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
    Audio::Reset();
    AudioSource& source = Source(Tone(440, 48000), {._loop = true, ._bus = c.SourceBus});
    const float full = SettledRms();
    c.Turn(0.5f);
    EXPECT_NEAR(SettledRms() / full, c.Affects ? 0.5f : 1.0f, 1e-3f);
    _world.Destroy(source.Object());
    _world.FlushDestruction();
  }
}

TEST_F(AudioMixTest, LowPassTakesTheHighsAndKeepsTheLows) {
  AudioSource& high = Source(Tone(8000, 48000), {._loop = true});
  const float open = SettledRms();
  high.SetLowPassCutoff(1000);
  EXPECT_LT(SettledRms(), open * 0.05f);

  high.SetClip(Tone(200, 48000));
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
  for (int i = 0; i < 12; ++i) Source(Tone(110.0f * static_cast<float>(i + 1), 48000, 0.9f));
  const std::vector<float> mix = Mix(24000);
  EXPECT_LE(Peak(mix), 1.0f);
  EXPECT_GT(Peak(mix), 0.8f);
}

TEST_F(AudioMixTest, ALoopWrapsWithoutASeamAtAnyPitch) {
  // One period of 100 Hz is 480 frames, so the looped clip is an endless 100 Hz sine.
  for (float pitch : {1.0f, 1.5f, 0.75f}) {
    Audio::Reset();
    AudioSource& source = Source(Tone(100, 480), {._pitch = pitch, ._loop = true});
    Mix(Settled);
    const std::vector<float> mix = Mix(4800);
    float worst = 0.0f;
    for (int i = 0; i < 4800; ++i) {
      const float t = static_cast<float>(Settled + i) / Audio::SampleRate;
      const float expected = 0.5f * std::sin(2.0f * Pi * 100.0f * pitch * t);
      worst = std::max(worst, std::fabs(mix[static_cast<std::size_t>(2 * i)] - expected));
    }
    EXPECT_LT(worst, 2e-3f) << "pitch " << pitch;
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
  }
}

TEST_F(AudioMixTest, AClipWithoutLoopEndsAfterItsLength) {
  AudioSource& source = Source(Tone(440, 4800));
  Mix(4000);
  EXPECT_TRUE(source.IsPlaying());
  Mix(1000);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Peak(Mix(256)), 0.0f);
}

TEST_F(AudioMixTest, NothingStartsStopsOrChangesWithAClick) {
  // A steady level makes any jump in gain show as a jump between neighbouring samples.
  struct Case {
    const char* Name;
    void (*Act)(AudioSource&, World&);
  };
  const Case cases[] = {
      {"start", [](AudioSource& s, World&) { s.Play(); }},
      {"stop", [](AudioSource& s, World&) { s.Stop(); }},
      {"restart", [](AudioSource& s, World&) { s.Play(); }},
      {"volume", [](AudioSource& s, World&) { s.SetVolume(0.1f); }},
      {"pause all", [](AudioSource&, World&) { Audio::SetPaused(true); }},
      {"disable", [](AudioSource& s, World&) { s.SetEnabled(false); }},
      {"destroy",
       [](AudioSource& s, World& w) {
         w.Destroy(s.Object());
         w.FlushDestruction();
       }},
  };
  const float limit = 1.01f / Audio::RampFrames;
  for (const Case& c : cases) {
    Audio::Reset();
    AudioSource& source = Source(Level(1.0f, 96000), {._playOnAwake = std::string(c.Name) != "start"});
    Mix(Settled);
    c.Act(source, _world);
    std::vector<float> mix = Mix(Settled);
    float jump = 0.0f;
    for (std::size_t i = 2; i < mix.size(); i += 2) jump = std::max(jump, std::fabs(mix[i] - mix[i - 2]));
    EXPECT_LE(jump, limit) << c.Name;
    EXPECT_GT(jump, 0.0f) << c.Name;  // it did change
  }
}

TEST_F(AudioMixTest, PauseAllHoldsThePlaceAndSparesTheSourcesThatIgnoreIt) {
  AudioSource& effect = Source(Tone(440, 48000), {._loop = true});
  AudioSource& menu = Source(Tone(440, 48000), {._loop = true, ._bus = AudioBus::Music, ._ignorePause = true});
  Mix(Settled);
  Audio::SetPaused(true);
  Mix(Settled);
  const float held = effect.Time();
  const float menuAt = menu.Time();
  const float both = Rms(Mix(4800));
  menu.Stop();
  Mix(Settled);
  EXPECT_EQ(Peak(Mix(1024)), 0.0f);
  EXPECT_FLOAT_EQ(effect.Time(), held);
  EXPECT_GT(menu.Time(), menuAt);
  EXPECT_GT(both, 0.1f);
  Audio::SetPaused(false);
  Mix(Settled);
  EXPECT_GT(effect.Time(), held);
}

TEST_F(AudioMixTest, AOneShotPlaysAtItsVolumeScaleBesideTheClip) {
  AudioSource& source = Source(nullptr, {._volume = 0.8f});
  source.PlayOneShot(Tone(440, 48000), 0.5f);
  EXPECT_FALSE(source.IsPlaying());
  const float shot = SettledRms();
  source.Stop();
  Mix(Settled);
  source.SetClip(Tone(440, 48000));
  source.Play();
  EXPECT_NEAR(shot / SettledRms(), 0.5f, 1e-3f);
}

TEST_F(AudioMixTest, AClipIsMadeOnlyWhenItIsFirstHeard) {
  int made = 0;
  auto clip = std::make_shared<AudioClip>("lazy", 4800, [&made] {
    ++made;
    return std::vector<float>(4800, 0.25f);
  });
  AudioSource& source = Source(clip);
  Audio::Skip(2400);
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(source.IsPlaying());
  Audio::Skip(2400);
  EXPECT_FALSE(source.IsPlaying()) << "time passes without a device";
  source.Play();
  Mix(256);
  Mix(256);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(clip->IsMade());
}

}  // namespace
}  // namespace Gearvolt
