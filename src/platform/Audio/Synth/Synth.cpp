/*
 * Renders a voice into one mono buffer. Length sizes the buffer, a LayerRender per layer adds its
 * samples to it, then distortion, echo, end fade and scaling run over the sum. A LayerRender owns
 * its phase, noise state and filter memory, so nothing carries over between layers or renders.
 * Clip wraps the same Render in a callable for later use.
 */
#include "platform/Audio/Synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Audio/Audio.h"

namespace Gearvolt {
namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float Rate = static_cast<float>(Audio::SampleRate);
/// Envelopes, pitches and filters are worked out once a block and eased across it.
constexpr int Block = 16;

/// Rounds off the corner of a stepped wave, `t` being the phase and `dt` the step per sample.
float Blep(float t, float dt) {
  // The correction climbs from -1 to 0 in the step after a wrap and from 0 to 1 in the step before
  // it. With dt 0.02, t 0.01 becomes 0.5 and gives 0.5 + 0.5 - 0.25 - 1 = -0.25. With dt 0 neither
  // branch is taken, so nothing divides by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

/// A state-variable filter in its trapezoidal form, stable under a moving cutoff.
class SweptFilter {
 public:
  void Tune(float cutoff, float resonance) {
    // The tangent runs off to infinity at half the sample rate, so the cutoff is kept just under
    // it.
    const float g = std::tan(Pi * std::clamp(cutoff, 10.0f, 0.49f * Rate) / Rate);
    _k = 1.0f / std::max(resonance, 0.1f);
    _a1 = 1.0f / (1.0f + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
  }

  float Pass(float x, FilterKind kind) {
    // One step yields both the band (v1) and the low part (v2); the high part is what the input
    // has left without them. The memory is updated before the kind is looked at, and Tune leaves
    // it alone, so retuning between blocks does not restart the filter.
    const float v3 = x - _ic2;
    const float v1 = _a1 * _ic1 + _a2 * v3;
    const float v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
    _ic1 = 2.0f * v1 - _ic1;
    _ic2 = 2.0f * v2 - _ic2;
    switch (kind) {
      case FilterKind::LowPass:
        return v2;
      case FilterKind::HighPass:
        return x - _k * v1 - v2;
      case FilterKind::BandPass:
        return v1;
      case FilterKind::None:
        break;
    }
    return x;
  }

 private:
  float _k = 1.0f, _a1 = 0.0f, _a2 = 0.0f, _a3 = 0.0f, _ic1 = 0.0f, _ic2 = 0.0f;
};

/// One layer sounding: an oscillator's phase, the noise's state and the filter's memory.
class LayerRender {
 public:
  LayerRender(const Layer& layer, float transpose, float gate, std::uint32_t seed)
      : _layer(layer), _transpose(transpose), _gate(gate), _noise(seed) {}

  /// Adds the layer's samples from `first` on into `out`.
  void Into(std::vector<float>& out) {
    const auto first = static_cast<std::size_t>(std::lround(_layer.Start * Rate));
    const auto count = static_cast<std::size_t>(_layer.Amp.Length(_gate) * Rate);
    // Length rounds up over the whole voice while start and count are rounded here, so the end is
    // held inside the buffer.
    const std::size_t end = std::min(out.size(), first + count);
    for (std::size_t at = first; at < end; at += Block) {
      const std::size_t n = std::min<std::size_t>(Block, end - at);
      RenderBlock(&out[at], static_cast<int>(n), static_cast<float>(at - first) / Rate);
    }
  }

 private:
  float Frequency(float t) const {
    float hertz = _layer.Pitch.At(t) * _transpose;
    // Depth is in semitones, hence the twelfth of an octave: a depth of 0.5 swings the pitch by a
    // factor of up to 2^(0.5/12), about 1.029, either way.
    if (_layer.Vibrato != 0.0f)
      hertz *= std::exp2(_layer.Vibrato / 12.0f * std::sin(2.0f * Pi * _layer.VibratoRate * t));
    return hertz;
  }

  void RenderBlock(float* out, int n, float t) {
    const float span = static_cast<float>(n) / Rate;
    // Only loudness is ramped across the block, ending where the next block begins; pitch and
    // cutoff keep their value from the block's start.
    const float from = _layer.Amp.At(t, _gate) * _layer.Level;
    const float to = _layer.Amp.At(t + span, _gate) * _layer.Level;
    const float step = Frequency(t) / Rate;
    if (_layer.Tone.Kind != FilterKind::None) _filter.Tune(_layer.Tone.Cutoff.At(t), _layer.Tone.Resonance);
    for (int i = 0; i < n; ++i) {
      // Half a cycle per sample is the highest pitch the rate can carry, and the cap also means
      // the phase wraps at most once per step, which the single subtraction in Oscillate relies
      // on.
      float x = Oscillate(std::min(step, 0.5f));
      if (_layer.Tone.Kind != FilterKind::None) x = _filter.Pass(x, _layer.Tone.Kind);
      out[i] += x * (from + (to - from) * static_cast<float>(i) / static_cast<float>(n));
    }
  }

  float Oscillate(float dt) {
    const float p = _phase;
    _phase += dt;
    const bool wrapped = _phase >= 1.0f;
    if (wrapped) _phase -= 1.0f;
    switch (_layer.Shape) {
      case Wave::Sine:
        return std::sin(2.0f * Pi * p);
      case Wave::Square: {
        const float duty = std::clamp(_layer.Duty, 0.05f, 0.95f);
        // The phase measured from the falling edge, so that edge can be rounded like the rising
        // one: with duty 0.25 and p 0.3 it is 1.05, wrapped to 0.05.
        const float fall = p + 1.0f - duty;
        return (p < duty ? 1.0f : -1.0f) + Blep(p, dt) - Blep(fall >= 1.0f ? fall - 1.0f : fall, dt);
      }
      case Wave::Saw:
        return 2.0f * p - 1.0f - Blep(p, dt);
      case Wave::Triangle:
        // Starts at 1, reaches -1 at half phase and returns; it has no jump, so it needs no Blep.
        return 4.0f * std::fabs(p - 0.5f) - 1.0f;
      case Wave::Noise:
        // White noise draws a value per sample, pitched noise only when the phase wraps: at a
        // tenth of the sample rate a value lasts about ten samples. Before its first wrap pitched
        // noise is silent, as the held value starts at 0.
        if (_layer.Pitch.From <= 0.0f || wrapped) _held = Random();
        return _held;
    }
    return 0.0f;
  }

  // A xorshift generator: a state of 0 would stay 0 for good, so the seed must not be 0. Dividing
  // by 2^31 and taking 1 away spreads the result over -1 to 1.
  float Random() {
    _noise ^= _noise << 13;
    _noise ^= _noise >> 17;
    _noise ^= _noise << 5;
    return static_cast<float>(_noise) / 2147483648.0f - 1.0f;
  }

  // Held by reference, so the layer must outlive this object.
  const Layer& _layer;
  float _transpose;
  float _gate;
  std::uint32_t _noise;
  float _phase = 0.0f;
  float _held = 0.0f;
  SweptFilter _filter;
};

float EchoTail(const Delay& echo) {
  if (echo.Time <= 0.0f || echo.Mix <= 0.0f) return 0.0f;
  const float feedback = std::clamp(echo.Feedback, 0.0f, 0.95f);
  // Counts repeats until they fall under a hundredth, twelve at most: feedback 0.35 gives 4.39,
  // rounded up to 5, so the tail is six delay times. The clamp must match the one in AddEcho.
  const float repeats = feedback > 0.0f ? std::min(12.0f, std::ceil(std::log(0.01f) / std::log(feedback))) : 0.0f;
  return echo.Time * (1.0f + repeats);
}

void Distort(std::vector<float>& samples, float drive) {
  if (drive <= 0.0f) return;
  // Brings the peak to 1 first, so the drive bites equally however loud the layers add up. Drive 1
  // then takes 1 to tanh(2) = 0.96 but 0.1 to 0.2, lifting the quiet parts.
  Synth::Normalise(samples, 1.0f);
  for (float& x : samples) x = std::tanh(x * (1.0f + drive));
}

void AddEcho(std::vector<float>& samples, const Delay& echo) {
  const auto delay = static_cast<std::size_t>(echo.Time * Rate);
  if (delay == 0 || echo.Mix <= 0.0f) return;
  const float feedback = std::clamp(echo.Feedback, 0.0f, 0.95f);
  std::vector<float> wet(samples.size(), 0.0f);
  // Must run forwards, since each wet sample feeds on the one a delay earlier. With Mix 0.3 and
  // Feedback 0.35 the repeats come at 0.3, then 0.105.
  for (std::size_t i = delay; i < samples.size(); ++i) wet[i] = samples[i - delay] + feedback * wet[i - delay];
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += echo.Mix * wet[i];
}

/// Eases the last millisecond to nothing, so a cut-off tail ends without a click.
void FadeEnd(std::vector<float>& samples) {
  const std::size_t fade = std::min<std::size_t>(samples.size(), Audio::SampleRate / 1000);
  for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace

float Synth::Length(const Voice& voice, float gate) {
  float length = 0.0f;
  for (const Layer& layer : voice.Layers) length = std::max(length, layer.Start + layer.Amp.Length(gate));
  return length + EchoTail(voice.Echo);
}

std::vector<float> Synth::Render(const Voice& voice, float semitones, float gate) {
  std::vector<float> samples(static_cast<std::size_t>(std::ceil(Length(voice, gate) * Rate)), 0.0f);
  const float transpose = std::exp2(semitones / 12.0f);
  std::uint32_t seed = 0x9E3779B9u;
  // The seed starts from a constant and moves on per layer, so the same voice renders the same
  // samples every time; setting the lowest bit keeps it from being 0.
  for (const Layer& layer : voice.Layers) LayerRender(layer, transpose, gate, (seed += 0x6D2B79F5u) | 1u).Into(samples);
  Distort(samples, voice.Drive);
  AddEcho(samples, voice.Echo);
  FadeEnd(samples);
  // Comes last because drive and echo both change the peak.
  Normalise(samples, voice.Level);
  return samples;
}

std::shared_ptr<AudioClip> Synth::Clip(std::string name, Voice voice) {
  // The length is taken before the voice is moved into the callable, and by the same formula as in
  // Render, so the frame count matches the samples made.
  const auto frames = static_cast<int>(std::ceil(Length(voice) * Rate));
  return std::make_shared<AudioClip>(std::move(name), frames, [voice = std::move(voice)] { return Render(voice); });
}

void Synth::Normalise(std::vector<float>& samples, float level) {
  float peak = 0.0f;
  for (float x : samples) peak = std::max(peak, std::fabs(x));
  // Silent or empty input stops here, before a division by zero.
  if (peak <= 0.0f) return;
  const float scale = level / peak;
  for (float& x : samples) x *= scale;
}

}  // namespace Gearvolt
