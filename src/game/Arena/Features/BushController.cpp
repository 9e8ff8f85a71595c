/*
 * Hides robots that enter a bush and fades its leaves for the viewer. The interaction half just
 * switches the robot's visibility; the trigger half keeps a list of robots inside and fades the
 * leaves while the local player or an ally is among them.
 */
#include "game/Arena/Features/BushController.h"

#include <algorithm>

#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Features/InteractHandler.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Physics/Collider.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void BushController::InteractEnter(InteractHandler& interactHandler) { interactHandler.Invisible(); }

void BushController::InteractExit(InteractHandler& interactHandler) { interactHandler.Visible(); }

void BushTriggerHandler::Awake() {
  for (const Handle<MeshRenderer>& leaves : _renderers) {
    if (MeshRenderer* renderer = leaves.Get()) {
      renderer->OwnMaterial().Blend = BlendMode::Transparent;
      renderer->Tint.A = _emptyAlpha;
    }
  }
}

void BushTriggerHandler::OnTriggerEnter(Collider& other) {
  auto* robot = other.Object().Get<NetworkIdentity>();
  if (!robot) return;
  // Several colliders of one robot may enter, so it is listed once. Enemies are listed too, but do
  // not cause a fade.
  if (std::find(_players.begin(), _players.end(), robot) == _players.end()) _players.emplace_back(robot);
  if (AnySeenInside()) ChangeFade(true);
}

void BushTriggerHandler::OnTriggerExit(Collider& other) {
  auto* robot = other.Object().Get<NetworkIdentity>();
  if (!robot) return;
  std::erase_if(_players, [robot](const Handle<NetworkIdentity>& inside) { return inside == robot; });
  if (!AnySeenInside()) ChangeFade(false);
}

bool BushTriggerHandler::AnySeenInside() {
  // Robots destroyed inside are dropped first, because the test below dereferences each handle.
  std::erase_if(_players, [](const Handle<NetworkIdentity>& inside) { return !inside.Get(); });
  return std::any_of(_players.begin(), _players.end(),
                     [](const Handle<NetworkIdentity>& inside) { return inside->IsLocalPlayer() || inside->IsAlly(); });
}

void BushTriggerHandler::ChangeFade(bool isObjectEntered) {
  // Without a change of state the running fade is left alone instead of being restarted.
  if (_faded == isObjectEntered) return;
  _faded = isObjectEntered;
  const float alpha = isObjectEntered ? _insideAlpha : _emptyAlpha;
  for (const Handle<MeshRenderer>& leaves : _renderers) {
    MeshRenderer* renderer = leaves.Get();
    if (!renderer) continue;
    // The old fade must stop first, or two tweens would write the same alpha; the new one starts
    // from the current value.
    Tweens::Kill(*renderer);
    Tweens::Fade(
        *renderer, [renderer] { return renderer->Tint.A; }, [renderer](float a) { renderer->Tint.A = a; }, alpha,
        _fadeSeconds);
  }
}

}  // namespace Gearvolt
