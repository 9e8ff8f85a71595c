#pragma once
/// Seats the head on the lower body that is shown.

#include "platform/Scene/Component.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class LowerBodyEvents final : public Component {
 public:
  Handle<SceneObject> _headParent;

 protected:
  void OnEnable() override {
    if (SceneObject* head = _headParent.Get()) head->GetTransform().SetLocalPosition(GetTransform().LocalPosition());
  }
};

}  // namespace Gearvolt
