#pragma once
/// Arranges the shown children of its object in a row, a column or a grid, in sibling order.
/// Sizes are canvas units.

#include <vector>

#include "platform/Scene/Component.h"
#include "platform/Ui/RectTransform.h"

namespace Gearvolt {

struct Padding {
  float Left = 0.0f, Top = 0.0f, Right = 0.0f, Bottom = 0.0f;
};

class LayoutGroup : public Component {
 public:
  Padding Inner;
  float Spacing = 0.0f;
  /// Grows this box along the flow to hold every child, as a scroll view's content does.
  bool FitContent = false;

  /// The size that holds every child, padding included.
  [[nodiscard]] virtual Vector2 ContentSize(const std::vector<RectTransform*>& children, Vector2 box) const = 0;
  /// Places the children inside a box of `box` units.
  virtual void Arrange(const std::vector<RectTransform*>& children, Vector2 box) const = 0;
};

enum class Flow : std::uint8_t { Horizontal, Vertical };

class ListLayout final : public LayoutGroup {
 public:
  Flow Direction = Flow::Vertical;
  /// Across the flow: 0 at the start, 0.5 centred, 1 at the end.
  float CrossAlign = 0.5f;
  /// Across the flow, children take the whole box.
  bool StretchCross = false;

  [[nodiscard]] Vector2 ContentSize(const std::vector<RectTransform*>& children, Vector2 box) const override;
  void Arrange(const std::vector<RectTransform*>& children, Vector2 box) const override;
};

/// Cells of one size, left to right, then down (or top to bottom, then right, for a
/// horizontal flow); as many columns as fit, or a fixed count.
class GridLayout final : public LayoutGroup {
 public:
  Vector2 Cell{100.0f};
  Flow Direction = Flow::Vertical;
  int Columns = 0;  // 0: as many as fit across

  [[nodiscard]] Vector2 ContentSize(const std::vector<RectTransform*>& children, Vector2 box) const override;
  void Arrange(const std::vector<RectTransform*>& children, Vector2 box) const override;

 private:
  [[nodiscard]] int Across(Vector2 box) const;
};

}  // namespace Gearvolt
