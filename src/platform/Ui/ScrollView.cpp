/*
 * Moves the content by rewriting its position, from pointer events while a finger is down and from
 * Update() after that. A drag tracks where the finger alone would put the content, shows it with
 * resistance past the edges and keeps a smoothed velocity. Update() then spends that velocity and
 * pulls any overshoot back. Offsets are in canvas units and rest between Limit() and 0, so pixel
 * distances are divided by PixelsPerUnit() first.
 */
#include "platform/Ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// How far content goes when pulled `excess` past an edge of a view `view` long.
float Stretch(float excess, float view) {
  if (view <= 0.0f) return 0.0f;
  const float pull = std::abs(excess);
  // Resistance grows with the pull, and the result approaches one view length: 100 past the edge
  // of a view of 100 shows as about 35.5.
  return std::copysign((1.0f - 1.0f / (pull * 0.55f / view + 1.0f)) * view, excess);
}

/// How far past [limit, 0] the value is; 0 inside.
float Excess(float value, float limit) { return value > 0.0f ? value : value < limit ? value - limit : 0.0f; }

}  // namespace

Vector2 ScrollView::Offset() const {
  const RectTransform* content = Content.Get();
  return content ? content->Position : Vector2(0.0f);
}

void ScrollView::SetOffset(Vector2 offset) {
  RectTransform* content = Content.Get();
  if (!content) return;
  // Offsets count from the top left corner, so other anchors or another pivot would shift the
  // content. The mask below holds a disabled axis at 0.
  content->AnchorMin = content->AnchorMax = content->Pivot = Vector2(0.0f);
  content->Position = offset * Mask();
}

float ScrollView::PixelsPerUnit() const { return std::max(1e-4f, Box().UnitScale() * Box().ScreenScale().y); }

Vector2 ScrollView::Limit() const {
  const RectTransform* held = Content.Get();
  if (!held) return Vector2(0.0f);
  const Vector2 view = Box().LayoutRect().Size() / Box().UnitScale();
  const Vector2 content = held->LayoutRect().Size() / Box().UnitScale();
  // A view of 400 with content of 1000 gives -600; content smaller than the view gives 0 and
  // cannot scroll.
  return glm::min(view - content, Vector2(0.0f));
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
  _dragging = true;
  _velocity = Vector2(0.0f);
  _dragFrom = _unbounded = Offset();
  _lastTime = event.Time;
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
  if (!_dragging) return;
  const Vector2 delta = event.Delta / PixelsPerUnit() * Mask();
  // Summed from raw finger movement, because starting from the shown offset would apply the
  // resistance again on each event.
  _unbounded += delta;
  const Vector2 limit = Limit(), view = Box().LayoutRect().Size() / Box().UnitScale();
  Vector2 placed = _unbounded;
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = Excess(_unbounded[axis], limit[axis]);
    placed[axis] = _unbounded[axis] - excess + Stretch(excess, view[axis]);
  }
  const float dt = static_cast<float>(event.Time - _lastTime);
  // Events almost at the same time would divide by nearly zero, so they leave the velocity alone.
  // Otherwise the newest speed gets 60% of the weight.
  if (dt > 1e-4f) _velocity = glm::mix(_velocity, delta / dt, 0.6f);
  _lastTime = event.Time;
  SetOffset(placed);
}

void ScrollView::OnPointerUp(const PointerEvent& event) {
  // A finger that stopped before lifting leaves nothing to glide on.
  if (event.Time - _lastTime > 0.1) _velocity = Vector2(0.0f);
  _dragging = false;
}

void ScrollView::OnPointerCancel() { _dragging = false; }

void ScrollView::Update() {
  if (_dragging || !Content) return;
  const float dt = GetWorld().Time().UnscaledDeltaTime;
  if (dt <= 0.0f) return;
  const Vector2 limit = Limit();
  for (int axis = 0; axis < 2; ++axis) {
    // Past an edge, speed outwards is spent at once; the spring brings the content back.
    if (Excess(Offset()[axis], limit[axis]) * _velocity[axis] > 0.0f) _velocity[axis] = 0.0f;
  }
  Vector2 offset = Offset() + _velocity * dt;
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = Excess(offset[axis], limit[axis]);
    if (excess != 0.0f) {
      _velocity[axis] *= std::exp(-dt / std::max(Elasticity, 1e-3f) * 2.0f);
      // Exponential decay makes the pull independent of the frame rate: with Elasticity 0.1, about
      // 37% of the excess is left after 0.1 s. The next line snaps the last 0.05 units, which
      // decay alone would only creep towards.
      offset[axis] -= excess * (1.0f - std::exp(-dt / std::max(Elasticity, 1e-3f)));
      if (std::abs(Excess(offset[axis], limit[axis])) < 0.05f) offset[axis] -= Excess(offset[axis], limit[axis]);
    }
  }
  _velocity *= std::pow(DecelerationRate, dt);
  if (glm::length(_velocity) < 1.0f) _velocity = Vector2(0.0f);
  SetOffset(offset);
}

void ScrollView::Reveal(const RectTransform& target) {
  if (!Content) return;
  const Rect view = Box().ScreenRect(), item = target.ScreenRect();
  Vector2 shift{0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    const float lo = item.Min()[axis] - view.Min()[axis], hi = item.Max()[axis] - view.Max()[axis];
    // An item larger than the view stops at its near edge: with lo = 50 and hi = 80 the shift is
    // -50, so its start stays visible.
    shift[axis] = lo < 0.0f ? -lo : hi > 0.0f ? -std::min(hi, lo) : 0.0f;
  }
  _velocity = Vector2(0.0f);
  const Vector2 limit = Limit();
  SetOffset(glm::clamp(Offset() + shift / PixelsPerUnit(), limit, Vector2(0.0f)));
}

}  // namespace Gearvolt
