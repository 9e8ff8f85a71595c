/*
 * Turns the robot's trigger contacts into one enter and one exit call per area, on the server, and
 * raises the visibility event on the peers. An area's reply to those calls may come back through
 * Invisible or Visible, which go out as a client call and end in OnVisibility.
 */
#include "game/Arena/Features/InteractHandler.h"

#include <algorithm>

#include "game/Arena/Character/PlayerCombatHandler.h"
#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Core/Log.h"
#include "platform/Physics/Collider.h"

namespace Gearvolt {

void InteractHandler::Awake() {
  _identity = Get<PlayerIdentity>();
  _combatHandler = Get<PlayerCombatHandler>();
}

int InteractHandler::UniqueId() const { return _identity ? _identity->GetUniqueID() : -1; }

IInteractable* InteractHandler::AreaOf(Collider& other, Component*& component) {
  for (const auto& candidate : other.Object().Components()) {
    auto* area = dynamic_cast<IInteractable*>(candidate.get());
    if (area && candidate->Enabled() && !candidate->IsBeingDestroyed()) {
      component = candidate.get();
      return area;
    }
  }
  return nullptr;
}

void InteractHandler::OnTriggerEnter(Collider& other) {
  if (!IsServer()) return;
  Component* component = nullptr;
  IInteractable* area = AreaOf(other, component);
  if (!area) return;
  auto touch = std::find_if(_touching.begin(), _touching.end(), [area](const Touch& t) { return t.Area == area; });
  // A new area could sit at the address of a destroyed one, so a matching pointer counts only
  // while its handle is alive; otherwise the stale entry is replaced and the area entered afresh.
  if (touch != _touching.end() && touch->Alive.Get()) {
    ++touch->Colliders;
    return;
  }
  if (touch != _touching.end()) _touching.erase(touch);
  _touching.push_back({area, Handle<Component>(component), 1});
  area->InteractEnter(*this);
}

void InteractHandler::OnTriggerExit(Collider& other) {
  if (!IsServer()) return;
  Component* component = nullptr;
  IInteractable* area = AreaOf(other, component);
  auto touch = std::find_if(_touching.begin(), _touching.end(), [area](const Touch& t) { return t.Area == area; });
  if (!area || touch == _touching.end()) return;
  // A robot with three colliders inside must have three exits before the area hears that it left.
  if (--touch->Colliders > 0) return;
  const bool alive = touch->Alive.Get() != nullptr;
  // The entry goes before the area is called, so the list is already up to date if that call leads
  // back here; the handle is read first because erasing ends the entry.
  _touching.erase(touch);
  if (alive) area->InteractExit(*this);
}

void InteractHandler::SendVisibility(bool isVisible) {
  if (IsServer()) {
    VisibilityClientRpc(isVisible);
  } else {
    VisibilityServerRpc(isVisible);
  }
}

void InteractHandler::OnVisibilityRequest(bool isVisible) {
  // The call accepts any sender, so the check is made here, and a refused request reaches no peer.
  if (RpcSenderId() != ServerClientId) {
    Log::Warning("A client {} asked to change a robot's visibility; refused", RpcSenderId());
    return;
  }
  VisibilityClientRpc(isVisible);
}

void InteractHandler::OnVisibility(bool isVisible) {
  GameplayEvents::OnPlayerVisible.Raise(static_cast<std::uint64_t>(static_cast<std::uint32_t>(UniqueId())), isVisible);
}

}  // namespace Gearvolt
