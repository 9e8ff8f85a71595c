/*
 * Bends linear progress into eased progress. ApplyEase clamps the time, splits the enum value into
 * a curve family and a form (0 in, 1 out, 2 in and out), and passes both to that family's helper.
 * The helpers rely on the clamp and do not check their range again.
 */
#include "platform/Tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Gearvolt {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Overshoot = 1.70158f;

/// A power curve of degree `n` in its three forms: 0 in, 1 out, 2 in and out.
float Power(int form, float t, float n) {
  if (form == 0) return std::pow(t, n);
  if (form == 1) return 1.0f - std::pow(1.0f - t, n);
  // The halves meet in the middle: for degree 2 at 0.5, the left formula gives 2 * 0.25 = 0.5 and
  // the right one 1 - 1 / 2 = 0.5.
  return t < 0.5f ? std::pow(2.0f, n - 1.0f) * std::pow(t, n) : 1.0f - std::pow(2.0f - 2.0f * t, n) / 2.0f;
}

float Sine(int form, float t) {
  if (form == 0) return 1.0f - std::cos(t * Pi / 2.0f);
  if (form == 1) return std::sin(t * Pi / 2.0f);
  return (1.0f - std::cos(Pi * t)) / 2.0f;
}

float Expo(int form, float t) {
  // The exponential never quite reaches its ends (the in form would start at 2^-10, about 0.001),
  // so both are pinned.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (form == 0) return std::pow(2.0f, 10.0f * t - 10.0f);
  if (form == 1) return 1.0f - std::pow(2.0f, -10.0f * t);
  return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
}

float Back(int form, float t) {
  const float in = Overshoot + 1.0f;
  // Dips below zero before rising: at t = 0.5 this is about 0.338 - 0.425 = -0.088.
  if (form == 0) return in * t * t * t - Overshoot * t * t;
  if (form == 1) return 1.0f + in * std::pow(t - 1.0f, 3.0f) + Overshoot * std::pow(t - 1.0f, 2.0f);
  const float s = Overshoot * 1.525f;
  if (t < 0.5f) return std::pow(2.0f * t, 2.0f) * ((s + 1.0f) * 2.0f * t - s) / 2.0f;
  return (std::pow(2.0f * t - 2.0f, 2.0f) * ((s + 1.0f) * (2.0f * t - 2.0f) + s) + 2.0f) / 2.0f;
}

float Elastic(int form, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float wave = 2.0f * Pi / 3.0f;
  if (form == 0) return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * wave);
  if (form == 1) return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * wave) + 1.0f;
  const float wide = 2.0f * Pi / 4.5f;
  // At t = 0.5 the sine is -1, which makes both halves below give 0.5, so they join without a
  // jump.
  const float swing = std::sin((20.0f * t - 11.125f) * wide);
  if (t < 0.5f) return -std::pow(2.0f, 20.0f * t - 10.0f) * swing / 2.0f;
  return std::pow(2.0f, -20.0f * t + 10.0f) * swing / 2.0f + 1.0f;
}

// Four pieces of one parabola that meet at height 1; the rising floors make each bounce smaller.
// At t = 1 / 2.75 the first piece reaches 1 and the second starts from 0.25 + 0.75 = 1.
float BounceOut(float t) {
  constexpr float k = 7.5625f;
  constexpr float span = 2.75f;
  const auto arc = [t](float middle, float floor) { return k * (t - middle / span) * (t - middle / span) + floor; };
  if (t < 1.0f / span) return k * t * t;
  if (t < 2.0f / span) return arc(1.5f, 0.75f);
  if (t < 2.5f / span) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float Bounce(int form, float t) {
  // The in form is the out form mirrored in both time and value; the third form plays the two at
  // half size.
  if (form == 0) return 1.0f - BounceOut(1.0f - t);
  if (form == 1) return BounceOut(t);
  return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) / 2.0f : (1.0f + BounceOut(2.0f * t - 1.0f)) / 2.0f;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (ease == Ease::Linear || ease >= Ease::Count) return t;
  // Depends on the enum listing in, out and in-out for each family in turn. OutCubic is 8, so
  // index 7 gives family 2 and form 1, a power curve of degree 3.
  const int index = static_cast<int>(ease) - 1;
  const int family = index / 3;
  const int form = index % 3;
  switch (family) {
    case 0:
      return Sine(form, t);
    case 1:
    case 2:
    case 3:
    case 4:
      return Power(form, t, static_cast<float>(family + 1));
    case 5:
      return Expo(form, t);
    case 6:
      return Back(form, t);
    case 7:
      return Elastic(form, t);
    default:
      return Bounce(form, t);
  }
}

}  // namespace Gearvolt
