#include "devices/Mixer/AudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/Audio/AudioSource.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// A world with a listener, and a clip that counts how often it is made.
class AudioDeviceTest : public ::testing::Test {
 protected:
  AudioDeviceTest() {
    Audio::Reset();
    _world.Create("Listener").Add<AudioListener>();
  }
  void TearDown() override { Audio::Reset(); }

  AudioSource& Play(int frames, float level) {
    auto clip = std::make_shared<AudioClip>("level", frames, [this, frames, level] {
      ++_made;
      return std::vector<float>(static_cast<std::size_t>(frames), level);
    });
    return _world.Create("Source").Add<AudioSource>({._clip = clip});
  }

  World _world;
  int _made = 0;
};

TEST_F(AudioDeviceTest, WithoutAnOutputTheGameRunsSilentAndSoundsStillEnd) {
  AudioDevice device("no-such-driver");
  EXPECT_FALSE(device.IsOpen());
  AudioSource& source = Play(Audio::SampleRate / 10, 0.5f);
  device.Pump(0.06f);
  EXPECT_TRUE(source.IsPlaying());
  device.Pump(0.06f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(device.Queued(), 0);
  EXPECT_EQ(_made, 0) << "nothing listens, so nothing is made";
}

TEST_F(AudioDeviceTest, KeepsTheOutputQueueTopped) {
  AudioDevice device("dummy");
  ASSERT_TRUE(device.IsOpen());
  Play(Audio::SampleRate, 0.5f);
  // The output drains in a thread of its own, so a busy machine may take a block between the
  // pump and the look; a pump that tops up is seen full within a few tries.
  const int full = static_cast<int>(AudioDevice::QueueAhead * Audio::SampleRate);
  bool seenFull = false;
  for (int attempt = 0; attempt < 20 && !seenFull; ++attempt) {
    device.Pump(0.0f);
    seenFull = device.Queued() >= full;
  }
  EXPECT_TRUE(seenFull);
  EXPECT_EQ(_made, 1);
}

TEST_F(AudioDeviceTest, WhatIsPlayedReachesTheOutput) {
  // The disk output writes exactly what it is given, as 32-bit floats, to a file.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "gearvolt-audio-device-test.raw";
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  ::setenv("SDL_DISKAUDIODELAY", "1", 1);
  {
    AudioDevice device("disk");
    ASSERT_TRUE(device.IsOpen());
    Play(Audio::SampleRate, 0.5f);
    device.Pump(0.0f);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (device.Queued() > 0 && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove(file);
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  ASSERT_GT(samples.size(), static_cast<std::size_t>(2 * Audio::RampFrames));
  // The output writes silence until the first queue arrives; then every queued frame follows.
  int steady = 0;
  for (float x : samples) steady += std::fabs(x - 0.5f) < 1e-4f ? 1 : 0;
  const int queued = static_cast<int>(AudioDevice::QueueAhead * Audio::SampleRate);
  EXPECT_GE(steady, Audio::Channels * (queued - 2 * Audio::RampFrames));
}

}  // namespace
}  // namespace Gearvolt
