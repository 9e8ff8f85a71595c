#include "platform/Scene/Component.h"

#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

World& Component::GetWorld() const { return _object->GetWorld(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == _enabled) return;
  _enabled = enabled;
  if (!_created || _destroying || !_object->ActiveInHierarchy()) return;
  if (enabled) {
    GetWorld().Enable(*this);
  } else {
    GetWorld().Disable(*this);
  }
}

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroying && _object->ActiveInHierarchy(); }

}  // namespace Gearvolt
