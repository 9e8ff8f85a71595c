/*
 * Renders voices offline and measures the samples instead of comparing them with stored sound.
 * Pitch is read from zero crossings, tone colour from the first difference, and level from peak
 * and RMS. The envelope is checked on its own first, because the other tests use it to know when a
 * voice is sounding.
 */
#include "platform/Audio/Synth/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Audio/Audio.h"
#include "platform/Audio/Synth/StockVoices.h"

namespace Gearvolt {
namespace {

constexpr float Rate = static_cast<float>(Audio::SampleRate);

float Peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  float peak = 0.0f;
  // The end is clamped to the buffer, so the default range covers all samples and an empty range
  // gives 0.
  for (std::size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

float Rms(const std::vector<float>& samples) {
  double sum = 0.0;
  for (float x : samples) sum += x * x;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

/// Frequency estimated from upward zero crossings between two times.
float Hertz(const std::vector<float>& samples, float from, float to) {
  const auto first = static_cast<std::size_t>(from * Rate);
  const auto last = static_cast<std::size_t>(to * Rate);
  int crossings = 0;
  // There is no clamp here, so both times must lie within the sound. A count is whole, so the
  // resolution is 1 / (to - from): 1.25 Hz over 0.8 s but 25 Hz over 0.04 s, which is why short
  // windows get wide tolerances.
  for (std::size_t i = first + 1; i < last; ++i) crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
  return static_cast<float>(crossings) / (to - from);
}

/// How much of the sound is in its highs: the first difference grows with frequency.
float Brightness(const std::vector<float>& samples) {
  std::vector<float> difference(samples.size() - 1);
  for (std::size_t i = 1; i < samples.size(); ++i) difference[i - 1] = samples[i] - samples[i - 1];
  // Dividing by the sound's own RMS removes its level, so a filter that only made the noise
  // quieter would not change the result. The sound must not be silent.
  return Rms(difference) / Rms(samples);
}

Voice Steady(Wave shape, Glide pitch = 440.0f) {
  // The one-second hold keeps the level constant across the windows measured below, which end at
  // 0.9 s at the latest.
  return {.Layers = {{.Shape = shape, .Pitch = pitch, .Amp = {.Attack = 0.001f, .Hold = 1.0f, .Decay = 0.01f}}}};
}

TEST(Envelope, RisesHoldsFallsAndReleases) {
  const Envelope pluck{.Attack = 0.1f, .Hold = 0.1f, .Decay = 0.2f, .Sustain = 0.5f, .Release = 0.2f};
  const Envelope strike{.Attack = 0.0f, .Decay = 0.5f};
  struct Case {
    const Envelope& Shape;
    float Gate;
    float Seconds;
    float Expected;
  };
  // A negative gate means no held note: pluck reaches its sustain at 0.4 and goes straight into
  // the release, silent at 0.6. With a gate of 1 it stays at 0.5 until 1.0 and is silent at 1.2. A
  // gate does not prolong strike, which has decayed to nothing by 0.5.
  const Case cases[] = {
      {pluck, -1.0f, 0.05f, 0.5f}, {pluck, -1.0f, 0.15f, 1.0f}, {pluck, -1.0f, 0.4f, 0.5f},
      {pluck, -1.0f, 0.6f, 0.0f},  {pluck, 1.0f, 0.9f, 0.5f},   {pluck, 1.0f, 1.2f, 0.0f},
      {strike, -1.0f, 0.0f, 1.0f}, {strike, -1.0f, 0.5f, 0.0f}, {strike, 2.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.Shape.At(c.Seconds, c.Gate), c.Expected, 1e-4f) << c.Seconds << " gate " << c.Gate;
  }
  EXPECT_GT(pluck.At(0.3f, 1.0f), pluck.At(0.45f, 1.0f)) << "the decay falls towards the sustain";
  EXPECT_LT(pluck.At(0.3f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(pluck.Length(1.0f), 1.2f);
  EXPECT_FLOAT_EQ(strike.Length(-1.0f), 0.5f);
}

TEST(Synth, EveryWaveSoundsAtItsPitchAndFollowsTransposition) {
  for (Wave shape : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
    const Voice voice = Steady(shape);
    EXPECT_NEAR(Hertz(Synth::Render(voice), 0.1f, 0.9f), 440.0f, 3.0f) << static_cast<int>(shape);
    EXPECT_NEAR(Hertz(Synth::Render(voice, 12.0f), 0.1f, 0.9f), 880.0f, 3.0f) << static_cast<int>(shape);
    // Seven semitones down is 440 * 2^(-7/12) = 293.66 Hz.
    EXPECT_NEAR(Hertz(Synth::Render(voice, -7.0f), 0.1f, 0.9f), 293.66f, 3.0f) << static_cast<int>(shape);
  }
}

TEST(Synth, APitchGlidesAndThenStays) {
  const std::vector<float> sweep = Synth::Render(Steady(Wave::Sine, {200.0f, 800.0f, 0.5f}));
  // The glide is even in octaves, 200 * 4^(t / 0.5), taken at the middle of the window, about 214
  // Hz. Half way it gives 400 Hz, where a glide even in hertz would give 500.
  EXPECT_NEAR(Hertz(sweep, 0.0f, 0.05f), 200.0f * std::pow(4.0f, 0.025f / 0.5f), 25.0f);
  EXPECT_NEAR(Hertz(sweep, 0.23f, 0.27f), 400.0f, 30.0f) << "half way in time is half way in pitch";
  EXPECT_NEAR(Hertz(sweep, 0.6f, 0.9f), 800.0f, 5.0f);
}

TEST(Synth, FiltersShapeTheNoise) {
  auto noise = [](FilterKind kind, float cutoff) {
    Voice voice = Steady(Wave::Noise, 0.0f);
    voice.Layers[0].Tone = {kind, cutoff};
    return Brightness(Synth::Render(voice));
  };
  const float white = noise(FilterKind::None, 0.0f);
  EXPECT_LT(noise(FilterKind::LowPass, 500.0f), white * 0.2f);
  EXPECT_GT(noise(FilterKind::HighPass, 8000.0f), white);
  const float band = noise(FilterKind::BandPass, 2000.0f);
  EXPECT_GT(band, noise(FilterKind::LowPass, 500.0f));
  EXPECT_LT(band, noise(FilterKind::HighPass, 8000.0f));
}

TEST(Synth, EchoRepeatsAndDriveFlattensThePeaks) {
  Voice blip{.Layers = {{.Pitch = 1000.0f, .Amp = {.Attack = 0.001f, .Decay = 0.02f}}},
             .Echo = {.Time = 0.1f, .Feedback = 0.5f, .Mix = 0.5f}};
  const std::vector<float> echoed = Synth::Render(blip);
  const auto at = [](float seconds) { return static_cast<std::size_t>(seconds * Rate); };
  const float first = Peak(echoed, 0, at(0.05f));
  // The blip lasts about 0.02 s, so each window holds one repeat at most, and each repeat has half
  // the peak of the one before: 0.5, then 0.25.
  EXPECT_NEAR(Peak(echoed, at(0.1f), at(0.15f)) / first, 0.5f, 0.02f);
  EXPECT_NEAR(Peak(echoed, at(0.2f), at(0.25f)) / first, 0.25f, 0.02f);
  EXPECT_LT(Peak(echoed, at(0.05f), at(0.1f)), 0.01f) << "silence between the repeats";

  Voice tone = Steady(Wave::Sine);
  const float clean = Rms(Synth::Render(tone));
  tone.Drive = 5.0f;
  // A sine's RMS is 0.707 of its peak and a square's equals it, so flattening can gain at most a
  // factor of 1.41 at the same peak.
  EXPECT_GT(Rms(Synth::Render(tone)), clean * 1.25f) << "same peak, fuller wave";
}

TEST(StockVoices, EveryOneSoundsAtItsLevelAndEndsWithoutAClick) {
  for (const std::string& name : StockVoices::Names()) {
    const auto clip = StockVoices::Clip(name);
    ASSERT_TRUE(clip) << name;
    const std::span<const float> samples = clip->Samples();
    const std::vector<float> all(samples.begin(), samples.end());
    EXPECT_GT(clip->Length(), 0.2f) << name;
    // This needs its own check, because Peak would pass over a NaN: std::max keeps the old value
    // when the comparison is false.
    EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](float x) { return std::isfinite(x); })) << name;
    EXPECT_GT(Peak(all), 0.6f) << name;
    EXPECT_LE(Peak(all), 0.95f + 1e-5f) << name;
    if (name != "MenuTune") {
      // Playback falls to silence after the last sample, so a larger value there would be heard as
      // a click.
      EXPECT_LT(std::fabs(all.back()), 1e-3f) << name;
    }
  }
  EXPECT_FALSE(StockVoices::Clip("Kazoo"));
}

}  // namespace
}  // namespace Gearvolt
