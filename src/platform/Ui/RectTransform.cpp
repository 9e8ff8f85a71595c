/*
 * Finds an object's rectangle, offers chainable presets that write the public anchor fields, and
 * answers where the box is on screen from the private results of the layout pass.
 */
#include "platform/Ui/RectTransform.h"

#include <typeinfo>

#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

RectTransform* RectTransform::Of(const SceneObject& object) {
  for (const auto& owned : object.Components()) {
    Component& component = *owned;
    // The class is final, so comparing exact types misses nothing and makes the static_cast below
    // valid.
    if (typeid(component) == typeid(RectTransform) && !component.IsBeingDestroyed())
      return static_cast<RectTransform*>(&component);
  }
  return nullptr;
}

RectTransform& RectTransform::Anchor(Vector2 point) {
  AnchorMin = AnchorMax = Pivot = point;
  return *this;
}

RectTransform& RectTransform::Place(Vector2 position, Vector2 size) {
  Position = position;
  Size = size;
  return *this;
}

RectTransform& RectTransform::Stretch(float inset) {
  AnchorMin = Vector2(0.0f);
  AnchorMax = Vector2(1.0f);
  Pivot = Vector2(0.5f);
  Position = Vector2(0.0f);
  // Size is added to the anchors' box, so an inset of 10 needs -20, which the centred pivot splits
  // evenly.
  Size = Vector2(-2.0f * inset);
  return *this;
}

Rect RectTransform::ScreenRect() const { return Rect::FromMinMax(ToScreen(_layout.Min()), ToScreen(_layout.Max())); }

bool RectTransform::Shown() const { return _pass != 0 && _pass == _lastPass && Object().ActiveInHierarchy(); }

}  // namespace Gearvolt
