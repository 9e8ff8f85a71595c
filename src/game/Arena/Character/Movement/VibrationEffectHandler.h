#pragma once
/// Keeps a robot's chassis trembling, so that it is never still.

#include "platform/Scene/Component.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class SceneObject;

struct VibrationDesign {
  Handle<SceneObject> _tankPalet;
  float duration = 0.5f;
  float strenght = 0.02f;
  float randomness = 90.0f;
  int vibration = 12;
};

class VibrationEffectHandler final : public Component, public Designed<VibrationDesign> {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Gearvolt
