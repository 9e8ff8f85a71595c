/*
 * Keeps typed pointers to an object's components so that they need not be cast for each time.
 * Refresh compares the object's components with the identities last seen and sorts again on any
 * difference. The pointers are not owned, so Refresh has to run before they are read whenever
 * components may have changed.
 */
#include "platform/Ui/NodeParts.h"

#include <typeinfo>

#include "platform/Ui/Canvas.h"
#include "platform/Ui/Layout.h"
#include "platform/Ui/Widget.h"

namespace Gearvolt {

void NodeParts::Refresh(const SceneObject& object) {
  if (!Unchanged(object)) Sort(object);
}

bool NodeParts::Unchanged(const SceneObject& object) const {
  const auto& components = object.Components();
  if (components.size() != _seen.size()) return false;
  for (std::size_t i = 0; i < components.size(); ++i) {
    const Component& component = *components[i];
    // Position counts too, so a change of order also sorts again. The stored pointers are never
    // followed here.
    if (!(_seen[i] == Seen{component.Slot(), component.Generation(), component.IsBeingDestroyed()})) return false;
  }
  return true;
}

void NodeParts::Sort(const SceneObject& object) {
  _seen.clear();
  _widgets.clear();
  _group = nullptr;
  _fader = nullptr;
  _canvas = nullptr;
  for (const auto& owned : object.Components()) {
    Component& component = *owned;
    _seen.push_back({component.Slot(), component.Generation(), component.IsBeingDestroyed()});
    // Recorded as seen but kept out of the lists, so the next comparison still matches in length.
    if (component.IsBeingDestroyed()) continue;
    // An exact type match spares these two the dynamic casts; a class derived from either would go
    // to the last branch instead.
    const std::type_info& type = typeid(component);
    if (type == typeid(CanvasGroup)) {
      if (!_fader) _fader = static_cast<CanvasGroup*>(&component);
    } else if (type == typeid(Canvas)) {
      if (!_canvas) _canvas = static_cast<Canvas*>(&component);
    } else {
      if (auto* widget = dynamic_cast<Widget*>(&component)) _widgets.push_back(widget);
      if (auto* group = dynamic_cast<LayoutGroup*>(&component); group && !_group) _group = group;
    }
  }
}

}  // namespace Gearvolt
