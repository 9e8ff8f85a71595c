#pragma once
/// The mix as a function from sources to a buffer: no device, no clock, so it runs and is
/// tested anywhere. Its only memory is the master limiter's.

#include <array>
#include <optional>
#include <span>

#include "platform/Audio/AudioVoice.h"
#include "platform/Core/Math.h"

namespace Gearvolt {

class AudioSource;

struct AudioBuses {
  float Master = 1.0f;
  float Music = 1.0f;
  float Effects = 1.0f;
};

struct ListenerPose {
  Vector3 Position{0.0f};
  Quaternion Rotation = IdentityRotation;
};

/// Everything one stretch of the mix hears.
struct MixScene {
  std::span<AudioSource* const> Sources;
  std::optional<ListenerPose> Listener;  // without one, everything is silent
  AudioBuses Buses;
  bool Paused = false;
  std::span<AudioVoice> Tails;  // voices of sources that are gone, fading out
};

class AudioMix {
 public:
  /// Master level above which the limiter pulls the mix down.
  static constexpr float Ceiling = 0.95f;

  /// Overwrites `out` (interleaved stereo) with the next out.size() / 2 frames, advancing every voice.
  void Render(const MixScene& scene, std::span<float> out);
  /// Advances every voice by `frames` as if they had been heard, without touching a sample.
  static void Skip(const MixScene& scene, int frames);

  /// The left and right gains a source is heard at, before a one-shot's own scale.
  static std::array<float, 2> Gains(const AudioSource& source, const MixScene& scene);

 private:
  static void RenderSource(AudioSource& source, const MixScene& scene, float* out, int frames);
  /// Pulls the master down at once where it would pass the ceiling, and lets go slowly.
  void Limit(std::span<float> out);

  float _envelope = 0.0f;
};

}  // namespace Gearvolt
