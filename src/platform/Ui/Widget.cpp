/*
 * Finds a widget's rectangle, decides whether it reacts to and captures touches, and creates child
 * objects that carry a rectangle.
 */
#include "platform/Ui/Widget.h"

#include <cstdlib>

#include "platform/Scene/World.h"

namespace Gearvolt {

RectTransform& Widget::Box() const {
  RectTransform* box = RectTransform::Of(Object());
  if (!box) std::abort();  // a widget needs a RectTransform on its object
  return *box;
}

bool Widget::IsInteractable() const { return Interactable && Box().GroupInteractable(); }

// One listener on any of these events is enough to make a plain widget capture fingers.
bool Widget::WantsPointer() const { return !PointerDown.Empty() || !PointerUp.Empty() || !PointerDrag.Empty(); }

RectTransform& UiBuild::Node(SceneObject& parent, std::string name) {
  SceneObject& object = parent.GetWorld().Create(std::move(name), &parent.GetTransform());
  return object.Add<RectTransform>();
}

}  // namespace Gearvolt
