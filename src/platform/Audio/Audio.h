#pragma once
/// The sound of the process: the mix format, the master, music and effects buses, pause-all,
/// and the sources and listener that are enabled now. A device pulls the mix from here.

#include <span>

#include "platform/Audio/AudioMix.h"

namespace Gearvolt {

class AudioListener;
class AudioSource;

/// The bus a source plays through; the settings' volumes drive the buses.
enum class AudioBus { Effects, Music };

class Audio {
 public:
  static constexpr int SampleRate = 48000;
  static constexpr int Channels = 2;
  /// Every start, stop and change of volume is ramped over this many frames (4 ms).
  static constexpr int RampFrames = SampleRate / 250;

  [[nodiscard]] static float MasterVolume();
  static void SetMasterVolume(float volume);
  [[nodiscard]] static float Volume(AudioBus bus);
  static void SetVolume(AudioBus bus, float volume);

  /// Pauses every source but those that ignore the pause; each fades out and holds its place.
  [[nodiscard]] static bool Paused();
  static void SetPaused(bool paused);

  /// Overwrites `out` (interleaved stereo) with the next stretch of the mix.
  static void Mix(std::span<float> out);
  /// Lets `frames` pass without making a sound or a clip: time passing with no device.
  static void Skip(int frames);

  [[nodiscard]] static std::span<AudioSource* const> Sources();
  /// The listener the mix hears through: the first one enabled, or null, which means silence.
  [[nodiscard]] static AudioListener* Listener();
  /// Back to full volumes, unpaused, with the fading tails dropped.
  static void Reset();

 private:
  friend class AudioSource;
  friend class AudioListener;

  static void Add(AudioSource& source);
  static void Remove(AudioSource& source);
  static void Add(AudioListener& listener);
  static void Remove(AudioListener& listener);
  /// Lets a voice of a source that is going away fade out instead of breaking off.
  static void FadeOut(const AudioVoice& voice);
  static MixScene Scene();
};

}  // namespace Gearvolt
