#include <gtest/gtest.h>

#include "platform/Ui/DistanceField.h"

namespace Gearvolt {
namespace {

void Square(std::vector<OutlineSegment>& outline, float x0, float y0, float x1, float y1, bool clockwise) {
  Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  if (!clockwise) std::swap(corners[1], corners[3]);
  for (int i = 0; i < 4; ++i) outline.push_back({corners[i], corners[(i + 1) % 4]});
}

int At(const DistanceField& field, float x, float y) {
  const int col = static_cast<int>(x) - field.Left, row = static_cast<int>(y) - field.Top;
  return field.Values[static_cast<std::size_t>(row * field.Width + col)];
}

TEST(DistanceField, MeasuresFromTheOutlineAndHonoursHoles) {
  // A 20-pixel frame with a 10-pixel hole wound the other way, as a glyph like "O" has.
  std::vector<OutlineSegment> ring;
  Square(ring, 0, 0, 20, 20, true);
  Square(ring, 5, 5, 15, 15, false);
  const DistanceField field = DistanceField::FromOutline(ring, 4, 128, 16);
  EXPECT_EQ(field.Left, -4);
  EXPECT_EQ(field.Width, 28);
  struct Case {
    float X, Y;
    int Expected;
  };
  const Case cases[] = {
      {2.0f, 10.0f, 128 + 40},   // in the frame, 2.5 px from both edges
      {10.0f, 10.0f, 128 - 72},  // in the hole, 4.5 px from its rim
      {-3.0f, 10.0f, 128 - 40},  // outside, 2.5 px away
      {-4.0f, -4.0f, 128 - 79},  // diagonally off the corner, 3.5 * sqrt(2) px
  };
  for (const Case& c : cases) EXPECT_NEAR(At(field, c.X, c.Y), c.Expected, 1) << c.X << "," << c.Y;
}

}  // namespace
}  // namespace Gearvolt
