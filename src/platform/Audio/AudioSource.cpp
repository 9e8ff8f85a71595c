/*
 * Turns calls on a source into the state of its voices, which AudioMix reads when it next renders.
 * Slot 0 holds the clip and the others hold one-shots. A sounding voice that is about to be reused
 * goes to Audio::FadeOut first.
 */
#include "platform/Audio/AudioSource.h"

#include <algorithm>

namespace Gearvolt {

AudioSource::~AudioSource() {
  if (_registered) Audio::Remove(*this);
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  _voices[0].Loop = loop;
}

void AudioSource::Play() {
  if (!_clip) return;
  AudioVoice& main = _voices[0];
  // Begin wipes the whole voice, gains included, so the old sound has to be handed over before it.
  if (main.Active) Audio::FadeOut(main);
  main.Begin(_clip, 1.0f, _loop);
  _paused = false;
}

void AudioSource::Stop() {
  for (AudioVoice& voice : _voices) voice.End();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  FreeVoice().Begin(std::move(clip), volumeScale, false);
}

float AudioSource::Time() const {
  return static_cast<float>(_voices[0].Position / static_cast<double>(Audio::SampleRate));
}

void AudioSource::SetTime(float seconds) {
  const int frames = _clip ? _clip->Frames() : 0;
  const double position = static_cast<double>(seconds) * Audio::SampleRate;
  // The last frame is the furthest place allowed: in a clip of 48000 frames, 2 seconds lands on
  // 47999. Without a clip the result is 0.
  _voices[0].Position = std::clamp(position, 0.0, std::max(0.0, frames - 1.0));
}

void AudioSource::OnEnable() {
  Audio::Add(*this);
  _registered = true;
  if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
  for (AudioVoice& voice : _voices) {
    if (voice.Active) Audio::FadeOut(voice);
    voice = AudioVoice{};
  }
  Audio::Remove(*this);
  _registered = false;
}

AudioVoice& AudioSource::FreeVoice() {
  for (std::size_t i = 1; i < _voices.size(); ++i) {
    if (!_voices[i].Active) return _voices[i];
  }
  // All busy: take the one-shots in turn, the oldest first, letting the old sound fade.
  _nextShot = _nextShot % MaxOneShots + 1;
  // The turn runs from 1 to 7 and back to 1, never reaching the clip in slot 0.
  AudioVoice& taken = _voices[static_cast<std::size_t>(_nextShot)];
  Audio::FadeOut(taken);
  return taken;
}

AudioListener::~AudioListener() { Audio::Remove(*this); }

}  // namespace Gearvolt
