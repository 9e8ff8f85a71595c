#pragma once
/// Where an interface element sits inside its parent: anchors and a pivot as fractions of the
/// parent's box (0,0 top left), an offset and a size in canvas units. The interface pass fills
/// in the resulting pixel rectangles each frame.

#include "platform/Scene/Component.h"
#include "platform/Ui/NodeParts.h"
#include "platform/Ui/Rect.h"

namespace Gearvolt {

class RectTransform final : public Component {
 public:
  Vector2 AnchorMin{0.5f};
  Vector2 AnchorMax{0.5f};
  Vector2 Pivot{0.5f};
  Vector2 Position{0.0f};  // of the pivot from where the anchors put it, canvas units, Y down
  Vector2 Size{100.0f};    // beyond the anchors' box, canvas units
  /// On a screen canvas's direct child: lay out over the whole screen, not just the safe area.
  bool IgnoreSafeArea = false;

  /// The object's rectangle, told by its type alone, or null.
  static RectTransform* Of(const SceneObject& object);

  /// Pins anchors and pivot to one point of the parent, such as {1, 0} for the top right.
  RectTransform& Anchor(Vector2 point);
  /// Places the pivot at `position` from the anchor point, with this size.
  RectTransform& Place(Vector2 position, Vector2 size);
  /// Fills the parent, `inset` units in from each edge.
  RectTransform& Stretch(float inset = 0.0f);

  /// The box in screen pixels as laid out, before local scale.
  [[nodiscard]] const Rect& LayoutRect() const { return _layout; }
  /// The box as drawn and touched: local scale of this and every parent applied about pivots.
  [[nodiscard]] Rect ScreenRect() const;
  /// Screen pixels per layout pixel, from the local scales.
  [[nodiscard]] Vector2 ScreenScale() const { return _scale; }
  [[nodiscard]] Vector2 ToScreen(Vector2 layoutPoint) const { return _offset + _scale * layoutPoint; }
  [[nodiscard]] Vector2 FromScreen(Vector2 screenPoint) const { return (screenPoint - _offset) / _scale; }
  /// Pixels per canvas unit.
  [[nodiscard]] float UnitScale() const { return _unit; }
  /// What the clipping views above leave visible, in screen pixels.
  [[nodiscard]] const Rect& ClipRect() const { return _clip; }
  /// Laid out in the last pass: active and under a canvas.
  [[nodiscard]] bool Shown() const;
  [[nodiscard]] float GroupAlpha() const { return _alpha; }
  /// Touchable by the groups above: interactable and blocking touches.
  [[nodiscard]] bool GroupInteractable() const { return _interactable; }
  [[nodiscard]] bool GroupBlocksTouches() const { return _blocks; }

 private:
  friend class UiSystem;

  Rect _layout;
  Vector2 _scale{1.0f};
  Vector2 _offset{0.0f};
  Rect _clip;
  float _unit = 1.0f;
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocks = true;
  std::uint64_t _pass = 0;
  NodeParts _parts;
  inline static std::uint64_t _lastPass = 0;  // of the newest layout pass
};

}  // namespace Gearvolt
