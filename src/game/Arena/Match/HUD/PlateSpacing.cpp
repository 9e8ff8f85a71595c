/*
 * Places plates one by one from the bottom of the screen up, each raised past those placed before
 * it, which do not move again.
 */
#include "game/Arena/Match/HUD/PlateSpacing.h"

#include <algorithm>
#include <cmath>

namespace Gearvolt {

void PlateSpacing::Lifts(const std::vector<PlateSpot>& spots, std::vector<float>& lifts, std::vector<int>& order) {
  lifts.assign(spots.size(), 0.0f);
  order.resize(spots.size());
  for (std::size_t i = 0; i < spots.size(); ++i) order[i] = static_cast<int>(i);
  std::sort(order.begin(), order.end(), [&spots](int a, int b) {
    const PlateSpot& first = spots[static_cast<std::size_t>(a)];
    const PlateSpot& second = spots[static_cast<std::size_t>(b)];
    // Y grows downward, so the larger foot y is placed first. The tie on Order keeps two plates at
    // one height from trading places between frames.
    return first.Foot.y != second.Foot.y ? first.Foot.y > second.Foot.y : first.Order < second.Order;
  });
  for (std::size_t k = 1; k < order.size(); ++k) {
    const int i = order[k];
    // Rising past one plate may bring it against another further up: at most one rise each.
    for (std::size_t pass = 0; pass < k; ++pass) {
      const float lift = ClearOfPlaced(spots, lifts, order, k, i);
      // An unchanged lift means that nothing placed is in the way any more. A lift only grows, so
      // the passes cannot swing back and forth.
      if (lift == lifts[static_cast<std::size_t>(i)]) break;
      lifts[static_cast<std::size_t>(i)] = lift;
    }
  }
}

float PlateSpacing::ClearOfPlaced(const std::vector<PlateSpot>& spots, const std::vector<float>& lifts,
                                  const std::vector<int>& placed, std::size_t count, int i) {
  const PlateSpot& plate = spots[static_cast<std::size_t>(i)];
  float lift = lifts[static_cast<std::size_t>(i)];
  for (std::size_t k = 0; k < count; ++k) {
    const auto j = static_cast<std::size_t>(placed[k]);
    const PlateSpot& other = spots[j];
    // Plates that do not overlap sideways never push each other, whatever their heights.
    if (std::abs(plate.Foot.x - other.Foot.x) >= 0.5f * (plate.Size.x + other.Size.x)) continue;
    const float bottom = plate.Foot.y - lift + plate.Below;
    const float otherTop = other.Foot.y - lifts[j] - other.Size.y;
    if (bottom <= otherTop - Gap || plate.Foot.y - lift - plate.Size.y >= other.Foot.y - lifts[j] + other.Below)
      continue;
    // With a foot at 100 over another plate's foot at 110 and height 20, the other top is 90 and
    // the lift becomes 100 - 90 + 2 = 12, which puts this foot at 88, one Gap above.
    lift = plate.Foot.y + plate.Below - otherTop + Gap;
  }
  return lift;
}

}  // namespace Gearvolt
