#pragma once
/// The death camera: a camera of its own that the match loop switches on while the local robot
/// is down. It sits on a child object, which the match loop shows and hides.

#include "platform/Graphics/Camera.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

class Deathcam final : public Component, public Singleton<Deathcam> {
 public:
  explicit Deathcam(Handle<Camera> camera) : _camera(camera) {}

  /// Switches the camera component on and hands it out.
  Camera* GetCamera();

 protected:
  void Awake() override { TakeInstance(); }
  /// Hands the camera's object to the match loop of this world.
  void Start() override;

 private:
  Handle<Camera> _camera;
};

}  // namespace Gearvolt
