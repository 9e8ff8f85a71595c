/*
 * Holds one audio state for the whole program behind static functions. Sources and listeners
 * register themselves by pointer and must be removed before they die. Mix and Skip both work from
 * a scene gathered afresh from this state.
 */
#include "platform/Audio/Audio.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/Audio/AudioSource.h"

namespace Gearvolt {
namespace {

struct State {
  AudioBuses Buses;
  bool Paused = false;
  std::vector<AudioSource*> Sources;
  std::vector<AudioListener*> Listeners;
  // A ring of copied voices that are fading out: FadeOut fills slot 31, then starts again at 0,
  // overwriting the oldest tail.
  std::array<AudioVoice, 32> Tails;
  std::size_t NextTail = 0;
  AudioMix Mix;
};

State& The() {
  static State state;
  return state;
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

float Audio::MasterVolume() { return The().Buses.Master; }
// Negative volumes become 0; there is no upper limit.
void Audio::SetMasterVolume(float volume) { The().Buses.Master = std::max(0.0f, volume); }

float Audio::Volume(AudioBus bus) { return bus == AudioBus::Music ? The().Buses.Music : The().Buses.Effects; }

void Audio::SetVolume(AudioBus bus, float volume) {
  (bus == AudioBus::Music ? The().Buses.Music : The().Buses.Effects) = std::max(0.0f, volume);
}

bool Audio::Paused() { return The().Paused; }
void Audio::SetPaused(bool paused) { The().Paused = paused; }

void Audio::Mix(std::span<float> out) { The().Mix.Render(Scene(), out); }
void Audio::Skip(int frames) { AudioMix::Skip(Scene(), frames); }

std::span<AudioSource* const> Audio::Sources() { return The().Sources; }

// The listener registered earliest counts; when it is removed, the next one takes over.
AudioListener* Audio::Listener() { return The().Listeners.empty() ? nullptr : The().Listeners.front(); }

void Audio::Reset() {
  // Sources and listeners stay registered, since their owners may still be alive.
  State& state = The();
  state.Buses = {};
  state.Paused = false;
  state.Tails = {};
  state.Mix = {};
}

void Audio::Add(AudioSource& source) {
  // Removing first prevents duplicates, and adding again moves the source to the back.
  Remove(source);
  The().Sources.push_back(&source);
}

void Audio::Remove(AudioSource& source) { Erase(The().Sources, &source); }

void Audio::Add(AudioListener& listener) {
  Remove(listener);
  The().Listeners.push_back(&listener);
}

void Audio::Remove(AudioListener& listener) { Erase(The().Listeners, &listener); }

void Audio::FadeOut(const AudioVoice& voice) {
  State& state = The();
  AudioVoice& tail = state.Tails[state.NextTail];
  state.NextTail = (state.NextTail + 1) % state.Tails.size();
  // Copied, so the tail can ring on without its source.
  tail = voice;
  tail.End();
  tail.Frozen = false;
}

MixScene Audio::Scene() {
  State& state = The();
  MixScene scene{state.Sources, std::nullopt, state.Buses, state.Paused, state.Tails};
  if (AudioListener* listener = Listener()) {
    const Transform& pose = listener->GetTransform();
    scene.Listener = ListenerPose{pose.Position(), pose.Rotation()};
  }
  return scene;
}

}  // namespace Gearvolt
