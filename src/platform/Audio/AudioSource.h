#pragma once
/// Plays clips from a scene object: one clip that can loop, and one-shots layered over it.
/// Heard flat, or placed in the world and quieter with distance; through a low-pass filter.

#include <array>
#include <memory>

#include "platform/Audio/Audio.h"
#include "platform/Audio/AudioVoice.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

/// How a placed sound fades between its near and far distances.
enum class RollOff {
  Logarithmic,  // as near / distance, like a sound in the open; no quieter past the far distance
  Linear,       // straight down to silence at the far distance
};

struct AudioSourceDesign {
  std::shared_ptr<AudioClip> _clip{};
  float _volume = 1.0f;
  float _pitch = 1.0f;  // 2 plays an octave up and twice as fast
  bool _loop = false;
  bool _playOnAwake = true;
  AudioBus _bus = AudioBus::Effects;
  float _stereoPan = 0.0f;     // -1 left to 1 right, for the flat part of the sound
  float _spatialBlend = 0.0f;  // 0 flat, 1 placed in the world
  RollOff _rollOff = RollOff::Logarithmic;
  float _minDistance = 1.0f;  // full volume up to here
  float _maxDistance = 500.0f;
  float _lowPassCutoff = 22000.0f;  // Hz; at the top of hearing the filter is off
  bool _ignorePause = false;        // keeps playing through pause-all, as a menu's music does
};

class AudioSource final : public Component, public Designed<AudioSourceDesign> {
 public:
  static constexpr int MaxOneShots = 7;

  ~AudioSource() override;

  [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
  [[nodiscard]] float Volume() const { return _volume; }
  void SetVolume(float volume) { _volume = volume; }
  [[nodiscard]] float Pitch() const { return _pitch; }
  void SetPitch(float pitch) { _pitch = pitch; }
  [[nodiscard]] bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  [[nodiscard]] float LowPassCutoff() const { return _lowPassCutoff; }
  void SetLowPassCutoff(float hertz) { _lowPassCutoff = hertz; }

  /// Plays the clip from its start; a clip already playing fades out underneath.
  void Play();
  /// Fades out the clip and every one-shot.
  void Stop();
  void Pause() { _paused = true; }
  void UnPause() { _paused = false; }
  /// Plays `clip` once over whatever plays, at `volumeScale` of the source's volume.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

  /// The clip is playing and not paused; one-shots do not count.
  [[nodiscard]] bool IsPlaying() const { return _voices[0].Sounding() && !_paused; }
  /// Seconds into the clip.
  [[nodiscard]] float Time() const;
  void SetTime(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioMix;

  std::array<AudioVoice, 1 + MaxOneShots> _voices;  // the clip, then the one-shots
  int _nextShot = 0;
  bool _paused = false;
  bool _registered = false;

  AudioVoice& FreeVoice();
};

/// Where the mix hears from; placed sounds are panned and attenuated as seen from here.
class AudioListener final : public Component {
 public:
  ~AudioListener() override;

 protected:
  void OnEnable() override { Audio::Add(*this); }
  void OnDisable() override { Audio::Remove(*this); }
};

}  // namespace Gearvolt
