#pragma once
/// Runs a track's texture while its robot moves.

#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class MeshRenderer;

struct MaterialOffsetDesign {
  bool _isDirectionReverse = false;
  int _targetMaterialIndex = 0;
  /// Seconds per full cycle of the texture.
  float _offsetSpeed = 0.5f;
};

class MaterialOffsetController final : public Component, public Designed<MaterialOffsetDesign> {
 public:
  void OnBeginMove();
  void OnEndMove();
  [[nodiscard]] bool IsRunning() const { return _running; }

 protected:
  void Awake() override;

 private:
  MeshRenderer* _renderer = nullptr;
  bool _running = false;
};

}  // namespace Gearvolt
