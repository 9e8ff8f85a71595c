/*
 * Holds small drivers for test scenes: a body pushed by keys, a thrown charge that goes off after
 * a delay, and a camera that follows one robot from a list until it dies and then picks another.
 */
#include "game/Arena/Features/Testing/TestSceneParts.h"

#include <algorithm>

#include "platform/Graphics/MeshRenderer.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

void TestCharacter::Awake() { _rb = Get<RigidBody>(); }

void TestCharacter::FixedUpdate() {
  if (!_rb || !_input) return;
  const std::pair<Key, Vector3> pushes[] = {
      {Key::A, -Axis::Right}, {Key::D, Axis::Right}, {Key::W, Axis::Forward}, {Key::S, -Axis::Forward}};
  // Pushes add up: A and D cancel out, while W and D together push diagonally with about 1.41
  // times _force.
  for (const auto& [key, direction] : pushes) {
    if (_input->Held(key)) _rb->AddForce(direction * _force);
  }
}

void CodeTest::Awake() {
  if (auto* body = Get<RigidBody>()) {
    const Vector3 push = GetTransform().Rotation() * _forceDirection * _power * GetWorld().Time().DeltaTime;
    body->AddForce(push, ForceMode::Impulse);
  }
  _mesh = Object().GetInChildren<MeshRenderer>(true);
}

void CodeTest::Start() { StartRoutine(Explode()); }

Routine CodeTest::Explode() {
  co_await Seconds(_ultiExplodeTime);
  if (_mesh) _mesh->SetEnabled(false);
  if (SceneObject* fuse = _fuse.Get()) fuse->SetActive(false);
  if (auto* body = Get<RigidBody>()) body->IsKinematic = true;
  // The position is read after the wait, so the lava appears where the charge has ended up, not
  // where it was thrown from.
  if (_lava) _lava(GetWorld(), GetTransform().Position());
}

void Test_Scene_Island::Pick() {
  std::erase_if(_randomAIPlayers, [](const Handle<SceneObject>& robot) { return !robot.Get(); });
  if (_randomAIPlayers.empty()) return;
  const int pick = GetWorld().Chance().Range(0, static_cast<int>(_randomAIPlayers.size()));
  _deadAI = _randomAIPlayers[static_cast<std::size_t>(pick)];
  if (CameraRig* camera = _virtualCamera.Get()) camera->LookAt = _deadAI;
}

void Test_Scene_Island::OnAIDeath(SceneObject& robot) {
  if (&robot != _deadAI.Get()) return;
  // The dying robot's object may still exist at this point, and Pick drops only dead handles, so
  // it is removed here to keep it from being chosen again.
  std::erase_if(_randomAIPlayers, [&robot](const Handle<SceneObject>& listed) { return listed.Get() == &robot; });
  Pick();
}

}  // namespace Gearvolt
