#pragma once
/// A viewport onto content larger than itself. A finger drags the content; released, it glides
/// on and slows down; dragged past an edge it stretches and springs back. Content outside the
/// viewport is neither drawn nor touched. Taps still reach the buttons inside: only a finger
/// that travels is taken over.

#include "platform/Ui/Widget.h"

namespace Gearvolt {

class ScrollView : public Widget {
 public:
  /// The moving child, pinned top left in the viewport; usually has a layout that fits it.
  Handle<RectTransform> Content;
  bool Horizontal = true;
  bool Vertical = true;
  /// Velocity kept after one second of gliding.
  float DecelerationRate = 0.135f;
  /// Seconds that the spring back from an edge takes, roughly.
  float Elasticity = 0.1f;

  /// Content offset in canvas units: 0 at the start, negative once scrolled.
  [[nodiscard]] Vector2 Offset() const;
  void SetOffset(Vector2 offset);
  [[nodiscard]] Vector2 Velocity() const { return _velocity; }
  [[nodiscard]] bool Dragging() const { return _dragging; }
  /// Scrolls the least amount that brings `target` inside the viewport.
  void Reveal(const RectTransform& target);

  [[nodiscard]] bool WantsPointer() const override { return true; }
  [[nodiscard]] bool WantsDrag() const override { return true; }
  [[nodiscard]] bool ClipsChildren() const override { return true; }

 protected:
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerCancel() override;

 private:
  /// The lowest offset on each axis (the highest is 0), in units.
  [[nodiscard]] Vector2 Limit() const;
  [[nodiscard]] float PixelsPerUnit() const;
  [[nodiscard]] Vector2 Mask() const { return {Horizontal ? 1.0f : 0.0f, Vertical ? 1.0f : 0.0f}; }

  Vector2 _velocity{0.0f};   // units per second
  Vector2 _dragFrom{0.0f};   // offset when the finger went down
  Vector2 _unbounded{0.0f};  // where the finger alone would put the content
  double _lastTime = 0.0;
  bool _dragging = false;
};

}  // namespace Gearvolt
