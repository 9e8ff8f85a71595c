#pragma once
// Clips and a small scene for listening to the mix in tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/Audio/AudioSource.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A world with a listener at the origin looking along +Z.
class AudioTest : public ::testing::Test {
 protected:
  static constexpr float Pi = 3.14159265358979f;
  static constexpr int Settled = 4 * Audio::RampFrames;  // frames after which every ramp has arrived

  static std::shared_ptr<AudioClip> Tone(float hertz, int frames, float level = 0.5f) {
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
      samples[static_cast<std::size_t>(i)] =
          level * std::sin(2.0f * Pi * hertz * static_cast<float>(i) / Audio::SampleRate);
    }
    return AudioClip::FromSamples("tone", std::move(samples));
  }

  static std::shared_ptr<AudioClip> Level(float value, int frames) {
    return AudioClip::FromSamples("level", std::vector<float>(static_cast<std::size_t>(frames), value));
  }

  AudioTest() {
    Audio::Reset();
    _world.Create("Listener").Add<AudioListener>();
  }
  ~AudioTest() override { Audio::Reset(); }

  /// Removes every source and what is left of their sound, for the next case of a table.
  void Clear() {
    for (AudioSource* source : _world.FindAll<AudioSource>(true)) _world.Destroy(source->Object());
    _world.FlushDestruction();
    Audio::Reset();
  }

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

}  // namespace Gearvolt
