#pragma once
/// The small pieces of the developers' test scenes: a body pushed about by the keys, a fused
/// bomb that lands and leaves a burning puddle, and a watcher that films one random robot.

#include <functional>
#include <vector>

#include "platform/Graphics/CameraRig.h"
#include "platform/Input/InputDoor.h"
#include "platform/Net/NetworkBehaviour.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

class MeshRenderer;
class RigidBody;

/// Rolls its rigid body with W, A, S and D along the world's axes.
class TestCharacter final : public Component {
 public:
  TestCharacter(const InputDoor* input, float force = 1.0f) : _input(input), _force(force) {}

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  const InputDoor* _input;
  RigidBody* _rb = nullptr;
  float _force;
};

struct CodeTestDesign {
  float _power = 1.0f;
  Vector3 _forceDirection{0.0f, 1.0f, 1.0f};
  float _ultiExplodeTime = 2.0f;
  /// Left behind where the bomb went off.
  std::function<void(World&, Vector3 at)> _lava{};
  Handle<SceneObject> _fuse{};
};

/// Thrown when created; after its time it vanishes, its fuse goes out and a puddle stays.
class CodeTest final : public NetworkBehaviour, public Designed<CodeTestDesign> {
 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine Explode();

  MeshRenderer* _mesh = nullptr;
};

/// Films one robot of its list, picked at random, and picks again when that one dies.
class Test_Scene_Island final : public Component, public Singleton<Test_Scene_Island> {
 public:
  Test_Scene_Island(std::vector<Handle<SceneObject>> robots, CameraRig* virtualCamera)
      : _randomAIPlayers(std::move(robots)), _virtualCamera(virtualCamera) {}

  void OnAIDeath(SceneObject& robot);
  [[nodiscard]] SceneObject* Watched() const { return _deadAI.Get(); }

 protected:
  void Awake() override { TakeInstance(); }
  void Start() override { Pick(); }

 private:
  /// With nobody left to watch, the camera stays where it is.
  void Pick();

  std::vector<Handle<SceneObject>> _randomAIPlayers;
  Handle<CameraRig> _virtualCamera;
  Handle<SceneObject> _deadAI;
};

}  // namespace Gearvolt
