#pragma once
/// Keeps the plates over robots that stand close together from covering one another: the
/// plate nearest the bottom of the screen stays on its robot, and each one behind it rises just
/// clear of those in front.

#include <vector>

#include "platform/Core/Math.h"

namespace Gearvolt {

/// A plate on the screen, in pixels, Y down.
struct PlateSpot {
  /// The middle of the plate's foot, where its robot holds it.
  Vector2 Foot{0.0f};
  Vector2 Size{0.0f};
  /// How far its parts hang under its foot: the local player's ammunition bars.
  float Below = 0.0f;
  /// Settles which of two plates at the same height stays.
  int Order = 0;
};

/// A static class.
class PlateSpacing {
 public:
  PlateSpacing() = delete;

  /// Pixels between two plates, one above the other.
  static constexpr float Gap = 2.0f;
  /// How quickly a plate follows its rise, per second.
  static constexpr float Ease = 12.0f;

  /// How far each plate of `spots` must rise, in the same order; `order` is scratch space.
  static void Lifts(const std::vector<PlateSpot>& spots, std::vector<float>& lifts, std::vector<int>& order);

 private:
  /// The rise that puts plate `i` clear of every plate already placed, given its rise so far.
  static float ClearOfPlaced(const std::vector<PlateSpot>& spots, const std::vector<float>& lifts,
                             const std::vector<int>& placed, std::size_t count, int i);
};

}  // namespace Gearvolt
