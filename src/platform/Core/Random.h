#pragma once
/// Seeded chance. Every draw of the game comes from a generator that the world seeds, so one
/// seed replays a match; nothing reads a real clock or a hardware source for it.

#include <cstdint>

#include "platform/Core/Math.h"

namespace Gearvolt {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : _state(seed) {}

  /// 64 fresh bits.
  std::uint64_t NextBits();
  /// Uniform in [min, max], both ends included.
  float Range(float min, float max);
  /// Uniform in [min, max); min when the range is empty.
  int Range(int min, int max);
  /// Uniform in [0, 1].
  float Value();
  /// Uniform in [0, 1).
  double NextDouble();
  /// Uniform inside the ball of radius 1.
  Vector3 InsideUnitSphere();
  /// Uniform on the sphere of radius 1.
  Vector3 OnUnitSphere();
  /// A new generator whose draws depend only on this one's seed and draws so far: what game
  /// code takes where it would seed a generator from the clock.
  Random Split() { return Random(NextBits()); }

 private:
  std::uint64_t _state;
};

}  // namespace Gearvolt
