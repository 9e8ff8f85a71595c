/*
 * Turns one 64-bit state into bits, numbers and points. Every draw goes through NextBits, which
 * steps the state, so the number and order of calls decide all later results. InsideUnitSphere
 * takes a varying number of draws.
 */
#include "platform/Core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Gearvolt {

std::uint64_t Random::NextBits() {
  // A 64-bit counter stepped by an odd constant and scrambled by two multiplications.
  std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float Random::Value() {
  constexpr std::uint64_t steps = (1ull << 24) - 1;  // a float's mantissa, ends included
  return static_cast<float>(NextBits() >> 40) / static_cast<float>(steps);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Scales the top 32 bits by the span: for Range(3, 7) the span is 4, and top bits of 0x80000000
  // give offset 2, hence 5. The span is below 2^32, so the product fits 64 bits.
  const std::uint64_t offset = ((NextBits() >> 32) * span) >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

Vector3 Random::InsideUnitSphere() {
  // Draws from the enclosing cube and retries outside the ball, which keeps the points evenly
  // spread.
  for (;;) {
    const Vector3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(point, point) <= 1.0f) return point;
  }
}

Vector3 Random::OnUnitSphere() {
  // Slices of equal height have equal area on a sphere, so a uniform z gives uniform points.
  const float z = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

}  // namespace Gearvolt
