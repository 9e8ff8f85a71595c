#include "platform/Audio/AudioVoice.h"

#include <cmath>

#include "platform/Audio/Audio.h"

namespace Gearvolt {
namespace {

constexpr float Pi = 3.14159265358979f;

float Read(std::span<const float> samples, double position, bool loop) {
  const auto count = samples.size();
  const auto index = static_cast<std::size_t>(position);
  const auto frac = static_cast<float>(position - static_cast<double>(index));
  const float a = samples[index];
  const std::size_t next = index + 1;
  const float b = next < count ? samples[next] : (loop ? samples[0] : 0.0f);
  return a + (b - a) * frac;
}

}  // namespace

Biquad Biquad::LowPass(float cutoff) {
  constexpr float top = 0.45f * static_cast<float>(Audio::SampleRate);
  if (cutoff >= top) return {};
  const float w = 2.0f * Pi * std::max(cutoff, 10.0f) / static_cast<float>(Audio::SampleRate);
  const float alpha = std::sin(w) / (2.0f * 0.7071f);
  const float c = std::cos(w);
  const float a0 = 1.0f + alpha;
  const float b1 = (1.0f - c) / a0;
  return {b1 * 0.5f, b1, b1 * 0.5f, -2.0f * c / a0, (1.0f - alpha) / a0, false};
}

void AudioVoice::Begin(std::shared_ptr<AudioClip> clip, float scale, bool loop) {
  *this = AudioVoice{};
  Clip = std::move(clip);
  Scale = scale;
  Loop = loop;
  Active = Clip && Clip->Frames() > 0;
}

void AudioVoice::Render(float* out, int frames) {
  if (!Active) return;
  if (Heading[0] != Target[0] || Heading[1] != Target[1]) {
    for (int c = 0; c < 2; ++c) {
      Heading[c] = Target[c];
      Slope[c] = (Target[c] - Gain[c]) / static_cast<float>(Audio::RampFrames);
    }
    RampLeft = Audio::RampFrames;
  }
  const std::span<const float> samples = Clip->Samples();
  const auto count = static_cast<double>(samples.size());
  for (int i = 0; i < frames; ++i) {
    if (RampLeft == 0 && Silent() && (Ending || Frozen)) {
      Active = !Ending;
      return;
    }
    float x = Read(samples, Position, Loop);
    if (!Filter.Bypass) {
      const float y = Filter.B0 * x + History[0];
      History[0] = Filter.B1 * x - Filter.A1 * y + History[1];
      History[1] = Filter.B2 * x - Filter.A2 * y;
      x = y;
    }
    if (RampLeft > 0) {
      Gain[0] = --RampLeft == 0 ? Heading[0] : Gain[0] + Slope[0];
      Gain[1] = RampLeft == 0 ? Heading[1] : Gain[1] + Slope[1];
    }
    out[2 * i] += x * Gain[0];
    out[2 * i + 1] += x * Gain[1];
    Position += Step;
    if (Position >= count) {
      if (!Loop) {
        Active = false;
        return;
      }
      Position = std::fmod(Position, count);
    }
  }
}

void AudioVoice::Skip(int frames) {
  if (!Active) return;
  if (Ending) {
    Active = false;
    return;
  }
  if (Frozen) return;
  const auto count = static_cast<double>(Clip->Frames());
  Position += static_cast<double>(Step) * frames;
  if (Position < count) return;
  if (Loop) {
    Position = std::fmod(Position, count);
  } else {
    Active = false;
  }
}

}  // namespace Gearvolt
