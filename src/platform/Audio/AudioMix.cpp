/*
 * Turns a scene's sources and fading tails into one stereo block: Render clears the buffer, lets
 * the active voices add themselves to it, then limits the sum. Gains works out a source's level
 * and pan once for the block, and the voices ramp towards the result. Skip takes the same route
 * for time alone, setting pitch and pause but no gains.
 */
#include "platform/Audio/AudioMix.h"

#include <algorithm>
#include <cmath>

#include "platform/Audio/AudioSource.h"

namespace Gearvolt {
namespace {

/// The fastest a clip can be played: three octaves up.
constexpr float MaxPitch = 8.0f;
/// How far a placed sound's side of the listener moves it towards one ear.
constexpr float PanWidth = 0.8f;
/// The limiter lets go of a peak over about 80 ms.
const float LimiterRelease = std::exp(-1.0f / (0.08f * static_cast<float>(Audio::SampleRate)));

float Attenuation(const AudioSourceDesign& design, float distance) {
  // The floor keeps the division below from giving 0 / 0 when both distances are zero.
  const float near = std::max(design._minDistance, 0.01f);
  const float far = std::max(design._maxDistance, near);
  if (design._rollOff == RollOff::Linear) {
    if (far <= near) return distance <= near ? 1.0f : 0.0f;
    return std::clamp((far - distance) / (far - near), 0.0f, 1.0f);
  }
  // With near 1 and far 500, a distance of 4 gives 0.25, and 500 or more stays at 0.002.
  return near / std::clamp(distance, near, far);
}

float BusVolume(AudioBus bus, const AudioBuses& buses) {
  return buses.Master * (bus == AudioBus::Music ? buses.Music : buses.Effects);
}

bool Frozen(const AudioSource& source, const MixScene& scene, bool paused) {
  return paused || (scene.Paused && !source._ignorePause);
}

}  // namespace

std::array<float, 2> AudioMix::Gains(const AudioSource& source, const MixScene& scene) {
  if (!scene.Listener) return {0.0f, 0.0f};
  float volume = std::max(source._volume, 0.0f) * BusVolume(source._bus, scene.Buses);
  float pan = source._stereoPan;
  const float blend = std::clamp(source._spatialBlend, 0.0f, 1.0f);
  if (blend > 0.0f) {
    const Vector3 offset = source.GetTransform().Position() - scene.Listener->Position;
    const float distance = glm::length(offset);
    // Undoing the listener's rotation puts the offset in its own axes, so local.x is the distance
    // to its right.
    const Vector3 local = glm::inverse(scene.Listener->Rotation) * offset;
    // A source on top of the listener has no direction, so it stays centred instead of dividing by
    // zero.
    const float side = distance > 1e-4f ? PanWidth * local.x / distance : 0.0f;
    // The blend moves from 1 towards the attenuation: at 0.5, an attenuation of 0.2 gives 0.6.
    volume *= 1.0f + (Attenuation(source, distance) - 1.0f) * blend;
    pan += (side - pan) * blend;
  }
  pan = std::clamp(pan, -1.0f, 1.0f);
  // Only the far ear is turned down: a pan of 0.5 gives 0.5 left and 1 right.
  return {volume * std::min(1.0f, 1.0f - pan), volume * std::min(1.0f, 1.0f + pan)};
}

void AudioMix::Render(const MixScene& scene, std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  const int frames = static_cast<int>(out.size() / 2);
  for (AudioSource* source : scene.Sources) RenderSource(*source, scene, out.data(), frames);
  for (AudioVoice& tail : scene.Tails) {
    tail.Target[0] = tail.Target[1] = 0.0f;
    tail.Render(out.data(), frames);
  }
  Limit(out);
}

void AudioMix::RenderSource(AudioSource& source, const MixScene& scene, float* out, int frames) {
  const std::array<float, 2> gains = Gains(source, scene);
  const Biquad filter = Biquad::LowPass(source._lowPassCutoff);
  const bool frozen = Frozen(source, scene, source._paused);
  for (AudioVoice& voice : source._voices) {
    if (!voice.Active) continue;
    const bool quiet = voice.Ending || frozen;
    voice.Target[0] = quiet ? 0.0f : gains[0] * voice.Scale;
    voice.Target[1] = quiet ? 0.0f : gains[1] * voice.Scale;
    voice.Step = std::clamp(source._pitch, 0.0f, MaxPitch);
    voice.Filter = filter;
    voice.Frozen = frozen;
    voice.Render(out, frames);
  }
}

void AudioMix::Skip(const MixScene& scene, int frames) {
  for (AudioSource* source : scene.Sources) {
    const bool frozen = Frozen(*source, scene, source->_paused);
    for (AudioVoice& voice : source->_voices) {
      // Step and Frozen must be set first, as the voice's Skip reads both.
      voice.Step = std::clamp(source->_pitch, 0.0f, MaxPitch);
      voice.Frozen = frozen;
      voice.Skip(frames);
    }
  }
  for (AudioVoice& tail : scene.Tails) tail.Skip(frames);
}

void AudioMix::Limit(std::span<float> out) {
  for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
    const float peak = std::max(std::fabs(out[i]), std::fabs(out[i + 1]));
    // The envelope never falls below the current peak, so dividing by it holds the frame to the
    // ceiling. An envelope of 1.9 gives a gain of 0.5, shared by both channels so the stereo
    // balance stays put.
    _envelope = peak > _envelope ? peak : _envelope * LimiterRelease + peak * (1.0f - LimiterRelease);
    if (_envelope <= Ceiling) continue;
    const float gain = Ceiling / _envelope;
    out[i] *= gain;
    out[i + 1] *= gain;
  }
}

}  // namespace Gearvolt
