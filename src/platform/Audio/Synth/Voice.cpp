#include "platform/Audio/Synth/Voice.h"

#include <algorithm>
#include <cmath>

namespace Gearvolt {
namespace {

/// An exponential fall from 1 to exactly 0 over x in [0, 1], as struck things fade.
float Fall(float x) {
  constexpr float steep = 4.0f;
  static const float floor = std::exp(-steep);
  return (std::exp(-steep * x) - floor) / (1.0f - floor);
}

/// The level of a note still held `t` seconds after it began.
float Held(const Envelope& e, float t) {
  if (t < e.Attack) return t / e.Attack;
  t -= e.Attack + e.Hold;
  if (t < 0.0f) return 1.0f;
  if (t < e.Decay) return e.Sustain + (1.0f - e.Sustain) * Fall(t / e.Decay);
  return e.Sustain;
}

}  // namespace

float Glide::At(float seconds) const {
  if (Time <= 0.0f || seconds >= Time) return To;
  const float x = std::max(seconds, 0.0f) / Time;
  if (From > 0.0f && To > 0.0f) return From * std::pow(To / From, x);
  return From + (To - From) * x;
}

float Envelope::At(float seconds, float gate) const {
  const float held = gate < 0.0f ? Attack + Hold + Decay : gate;
  if (seconds < 0.0f) return 0.0f;
  if (seconds < held) return Held(*this, seconds);
  const float released = seconds - held;
  if (Release <= 0.0f || released >= Release) return 0.0f;
  return Held(*this, held) * Fall(released / Release);
}

float Envelope::Length(float gate) const {
  const float held = gate < 0.0f ? Attack + Hold + Decay : gate;
  return Held(*this, held) > 0.0f ? held + Release : held;
}

}  // namespace Gearvolt
