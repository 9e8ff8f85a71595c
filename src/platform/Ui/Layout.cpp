/*
 * Places child boxes in lines or grids by writing their positions, and sometimes sizes, straight
 * into them. ContentSize measures the extent along the flow and leaves the other axis as given,
 * while Arrange walks the children in order with the same padding and spacing. Both treat a vector
 * as an array, where axis 0 is x and 1 is y.
 */
#include "platform/Ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace Gearvolt {
namespace {

// With anchors and pivot all at zero, Position is simply the offset from the parent's top left. A
// child's own anchoring is overwritten.
void PinTopLeft(RectTransform& child, Vector2 at) {
  child.AnchorMin = child.AnchorMax = child.Pivot = Vector2(0.0f);
  child.Position = at;
}

}  // namespace

Vector2 ListLayout::ContentSize(const std::vector<RectTransform*>& children, Vector2 box) const {
  const int along = Direction == Flow::Horizontal ? 0 : 1;
  Vector2 size = box;
  float total = along == 0 ? Inner.Left + Inner.Right : Inner.Top + Inner.Bottom;
  for (const RectTransform* child : children) total += child->Size[along];
  // There is one gap fewer than there are children. The max keeps the unsigned subtraction from
  // wrapping when there are none.
  total += Spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
  size[along] = total;
  return size;
}

void ListLayout::Arrange(const std::vector<RectTransform*>& children, Vector2 box) const {
  const int along = Direction == Flow::Horizontal ? 0 : 1, across = 1 - along;
  const float start[2] = {Inner.Left, Inner.Top};
  const float room = box[across] - (across == 0 ? Inner.Left + Inner.Right : Inner.Top + Inner.Bottom);
  float pen = start[along];
  for (RectTransform* child : children) {
    // Must come before the alignment below, which reads this size; a stretched child has no room
    // left over, so CrossAlign then has no effect.
    if (StretchCross) child->Size[across] = room;
    Vector2 at;
    at[along] = pen;
    // With room 200, a child of 50 and CrossAlign 0.5, the child starts 75 past the padding. A
    // child larger than the room overhangs instead.
    at[across] = start[across] + (room - child->Size[across]) * CrossAlign;
    PinTopLeft(*child, at);
    pen += child->Size[along] + Spacing;
  }
}

// Cells in one line across the flow. For a horizontal flow a fixed Columns therefore counts the
// cells stacked in each column.
int GridLayout::Across(Vector2 box) const {
  if (Columns > 0) return Columns;
  const int across = Direction == Flow::Vertical ? 0 : 1;
  const float room = across == 0 ? box.x - Inner.Left - Inner.Right : box.y - Inner.Top - Inner.Bottom;
  // The last cell needs no gap after it, so one Spacing is added to the room: 320 with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. The minimum of 1 keeps the callers from dividing by
  // zero.
  return std::max(1, static_cast<int>(std::floor((room + Spacing) / (Cell[across] + Spacing))));
}

Vector2 GridLayout::ContentSize(const std::vector<RectTransform*>& children, Vector2 box) const {
  const int perLine = Across(box);
  // Rounds up, so 7 children at 3 per line take 3 lines. No children take none, leaving just the
  // padding.
  const int lines = (static_cast<int>(children.size()) + perLine - 1) / perLine;
  const int along = Direction == Flow::Vertical ? 1 : 0;
  Vector2 size = box;
  size[along] = static_cast<float>(lines) * (Cell[along] + Spacing) - (lines ? Spacing : 0.0f) +
                (along == 0 ? Inner.Left + Inner.Right : Inner.Top + Inner.Bottom);
  return size;
}

void GridLayout::Arrange(const std::vector<RectTransform*>& children, Vector2 box) const {
  const int perLine = Across(box);
  const int along = Direction == Flow::Vertical ? 1 : 0, across = 1 - along;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int line = static_cast<int>(i) / perLine, slot = static_cast<int>(i) % perLine;
    Vector2 at{Inner.Left, Inner.Top};
    at[across] += static_cast<float>(slot) * (Cell[across] + Spacing);
    at[along] += static_cast<float>(line) * (Cell[along] + Spacing);
    children[i]->Size = Cell;
    PinTopLeft(*children[i], at);
  }
}

}  // namespace Gearvolt
