#include "game/Arena/Character/Movement/UpperBodySync.h"

#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void UpperBodySync::OnNetworkSpawn() {
  if (IsOwner()) {
    StartRoutine(SendRoutine());
  } else {
    Listen(BodyRotationSync.OnValueChanged, &UpperBodySync::FetchRotation);
  }
}

Routine UpperBodySync::SendRoutine() {
  while (true) {
    if (SceneObject* body = _lowerBodyTransform.Get()) {
      _playerRotation.Y = body->GetTransform().EulerAngles().y;
      BodyRotationSync = _playerRotation;
    }
    co_await Seconds(_dataSyncInterval);
  }
}

void UpperBodySync::FetchRotation(PlayerRotation /*previous*/, PlayerRotation current) {
  SceneObject* body = _lowerBodyTransform.Get();
  if (!body) return;
  Tweens::Kill(body->GetTransform());
  // A server that is no client shows nothing: it turns at once, so that its copy of each shot
  // leaves the way the owner aimed.
  if (IsServer() && !IsClient()) {
    body->GetTransform().SetEulerAngles({0.0f, current.Y, 0.0f});
    return;
  }
  Tweens::Rotate(body->GetTransform(), {0.0f, current.Y, 0.0f}, TurnSeconds, RotateMode::Shortest);
}

}  // namespace Gearvolt
