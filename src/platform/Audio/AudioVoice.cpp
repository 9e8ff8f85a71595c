/*
 * Plays one clip into the mix frame by frame: read, filter, scale by the ramped gain, add, move
 * on. For a source's voice the mixer sets Target, Step, Filter and Frozen before each Render.
 * Position, Gain and History carry over between calls, so that blocks join up.
 */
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
  // Position 2.25 takes three quarters of sample 2 and one quarter of sample 3. Past the last
  // sample a loop blends into its first, and other clips into silence.
  const float b = next < count ? samples[next] : (loop ? samples[0] : 0.0f);
  return a + (b - a) * frac;
}

}  // namespace

Biquad Biquad::LowPass(float cutoff) {
  constexpr float top = 0.45f * static_cast<float>(Audio::SampleRate);
  // The limit is 21600 Hz, so a source's default cutoff of 22000 leaves the filter off.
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
  // An empty clip never becomes active, which keeps Read from indexing nothing and Advance from
  // wrapping by zero.
  Active = Clip && Clip->Frames() > 0;
}

void AudioVoice::Render(float* out, int frames) {
  if (!Active) return;
  AimRamp();
  const std::span<const float> samples = Clip->Samples();
  for (int i = 0; i < frames; ++i) {
    // An ending or paused voice keeps sounding until its ramp is done, and only then stops here.
    if (RampLeft == 0 && Silent() && (Ending || Frozen)) {
      Active = !Ending;  // a paused voice keeps its place
      return;
    }
    const float x = Filtered(Read(samples, Position, Loop));
    StepRamp();
    out[2 * i] += x * Gain[0];
    out[2 * i + 1] += x * Gain[1];
    if (!Advance(1.0)) return;
  }
}

void AudioVoice::AimRamp() {
  // Compares with Heading, not Gain: Gain differs from the target all through a ramp, so testing
  // it would restart the ramp with every block.
  if (Heading[0] == Target[0] && Heading[1] == Target[1]) return;
  for (int c = 0; c < 2; ++c) {
    Heading[c] = Target[c];
    Slope[c] = (Target[c] - Gain[c]) / static_cast<float>(Audio::RampFrames);
  }
  RampLeft = Audio::RampFrames;
}

void AudioVoice::StepRamp() {
  if (RampLeft == 0) return;
  const bool arrived = --RampLeft == 0;
  // The last frame takes the exact target, since summed slopes can miss it by rounding and
  // Silent() tests for exact zero.
  for (int c = 0; c < 2; ++c) Gain[c] = arrived ? Heading[c] : Gain[c] + Slope[c];
}

float AudioVoice::Filtered(float x) {
  if (Filter.Bypass) return x;
  const float y = Filter.B0 * x + History[0];
  History[0] = Filter.B1 * x - Filter.A1 * y + History[1];
  History[1] = Filter.B2 * x - Filter.A2 * y;
  return y;
}

bool AudioVoice::Advance(double frames) {
  const auto count = static_cast<double>(Clip->Frames());
  Position += static_cast<double>(Step) * frames;
  if (Position < count) return true;
  if (Loop) {
    // A long skip can pass the end several times: position 250 in a clip of 100 frames becomes 50.
    Position = std::fmod(Position, count);
    return true;
  }
  Active = false;
  return false;
}

void AudioVoice::Skip(int frames) {
  if (!Active) return;
  // Nobody hears the fade while skipping, so an ending voice is finished at once.
  if (Ending) {
    Active = false;
    return;
  }
  if (!Frozen) Advance(frames);
}

}  // namespace Gearvolt
