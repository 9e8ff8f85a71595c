/*
 * Feeds SDL's audio queue from Audio::Mix, or moves the mix on with Audio::Skip when there is no
 * device. Pump picks between the two on each call by `_device`, which is 0 for silence, a failed
 * open or a lost output.
 */
#include "devices/Mixer/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Audio/Audio.h"
#include "platform/Core/Log.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

constexpr int BlockFrames = 512;
constexpr int FrameBytes = Audio::Channels * static_cast<int>(sizeof(float));

}  // namespace

AudioDevice::AudioDevice(const char* driver) : _block(static_cast<std::size_t>(BlockFrames * Audio::Channels)) {
  Open(driver);
}

AudioDevice::AudioDevice(Silence) {}

AudioDevice::~AudioDevice() {
  if (_device != 0) SDL_CloseAudioDevice(_device);
  if (_sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Open(const char* driver) {
  if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("no sound: {}", SDL_GetError());
    return;
  }
  // Kept apart from `_device`, so the destructor releases the subsystem even when no device
  // opened.
  _sdlAudio = true;
  SDL_AudioSpec want{};
  want.freq = Audio::SampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = Audio::Channels;
  want.samples = BlockFrames;
  SDL_AudioSpec have{};
  // No callback is set, which puts SDL in queue mode; allowing no changes makes it convert to the
  // hardware's format itself.
  _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (_device == 0) {
    Log::Warning("no sound: {}", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(_device, 0);
}

int AudioDevice::Queued() const {
  return _device == 0 ? 0 : static_cast<int>(SDL_GetQueuedAudioSize(_device) / FrameBytes);
}

void AudioDevice::Pump(float seconds) {
  if (_device != 0 && SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_STOPPED) {
    Log::Warning("sound output lost; carrying on in silence");
    SDL_CloseAudioDevice(_device);
    _device = 0;
  }
  if (_device == 0) {
    _silentFrames += std::max(seconds, 0.0f) * Audio::SampleRate;
    const auto frames = static_cast<int>(_silentFrames);
    // The fraction carries over: of 800.6 frames, 800 are skipped and 0.6 waits for the next call,
    // so silent time does not drift.
    _silentFrames -= frames;
    if (frames > 0) Audio::Skip(frames);
    return;
  }
  const int wanted = static_cast<int>(QueueAhead * Audio::SampleRate);
  // Whole blocks may overshoot: for 2400 frames wanted and none queued, five blocks queue 2560.
  // Counting locally ends the loop even if queueing fails.
  for (int queued = Queued(); queued < wanted; queued += BlockFrames) {
    Audio::Mix(_block);
    SDL_QueueAudio(_device, _block.data(), static_cast<Uint32>(_block.size() * sizeof(float)));
  }
}

int AudioDevice::AddTo(World& world) {
  return world.AddSystem(Stage::Draw, [this](float seconds) { Pump(seconds); });
}

}  // namespace Gearvolt
