/*
 * Keeps a count of the bushes around a robot and switches what draws the robot off or on to match.
 * Visibility events change the count; for the peer's own robot they set its hiding flag instead of
 * its drawing, and then reveal or re-judge the robots listed by its reach sphere. Events and reach
 * contacts can come in either order, so CheckVisibilty looks at the reach list and ReachEnter
 * looks at the hiding flag. Hiding disables components and remembers them, and showing enables
 * those same ones.
 */
#include "game/Arena/Features/CharacterVisibilityHandler.h"

#include <algorithm>

#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Physics/Collider.h"
#include "platform/Ui/Canvas.h"

namespace Gearvolt {

void CharacterVisibilityHandler::Awake() { _identity = Get<NetworkIdentity>(); }

void CharacterVisibilityHandler::OnEnable() {
  ListenWhileEnabled(GameplayEvents::OnPlayerVisible, &CharacterVisibilityHandler::CheckVisibilty);
}

void CharacterVisibilityHandler::OnNetworkSpawn() {
  // Whose robot this is can be told only once it is spawned, so the instance and the reach sphere
  // are settled here and not in Awake.
  if (IsOwnRobot()) TakeInstance();
  if (SceneObject* reach = _reach.Get()) reach->SetActive(IsOwnRobot());
}

bool CharacterVisibilityHandler::IsOwnRobot() const { return IsSpawned() && _identity && _identity->IsLocalPlayer(); }

void CharacterVisibilityHandler::CheckVisibilty(std::uint64_t clientId, bool isVisible) {
  // The casts undo the widening done by the sender: an id of -1 travels as 4294967295 and must
  // come back as -1 to match.
  if (!_identity || static_cast<std::int32_t>(static_cast<std::uint32_t>(clientId)) != _identity->GetUniqueID()) return;
  // Bushes may overlap: entering two gives 2, leaving one gives 1, and the robot stays hidden
  // until the count is back at 0.
  _hiderObjectCount += isVisible ? -1 : 1;
  if (IsOwnRobot()) {
    // Set before ExitStep, which does nothing while the flag still holds, as when the player
    // leaves one of two overlapping bushes.
    _isHiding = _hiderObjectCount > 0;
    if (isVisible) {
      ExitStep();
    } else {
      EntryStep();
    }
    return;
  }
  if (isVisible && _hiderObjectCount <= 0) SetVisible();
  // A robot spared here still has its count raised, so a later RefreshVisibility hides it once the
  // player leaves it or stops hiding.
  if (!isVisible && _hiderObjectCount >= 1 && !IsBesideHidingPlayer()) SetInvisible();
}

bool CharacterVisibilityHandler::IsBesideHidingPlayer() const {
  // The player may already be hiding with this robot in reach when the robot's own hiding is told.
  for (const CharacterVisibilityHandler* own : GetWorld().FindAll<CharacterVisibilityHandler>()) {
    if (own == this || !own->_isHiding || !own->IsOwnRobot()) continue;
    const auto& near = own->_visibilityHandlerContainer;
    if (std::find(near.begin(), near.end(), this) != near.end()) return true;
  }
  return false;
}

// Leaves the bush count alone, so a robot revealed to a hiding player can be hidden again by
// RefreshVisibility.
void CharacterVisibilityHandler::SetVisible() {
  if (!_hidden) return;
  _hidden = false;
  for (const Handle<Component>& drawn : _switchedOff) {
    if (Component* part = drawn.Get()) part->SetEnabled(true);
  }
  _switchedOff.clear();
}

void CharacterVisibilityHandler::SetInvisible() {
  if (_hidden) return;
  _hidden = true;
  for (const Handle<SceneObject>& listed : _visibleObjects) {
    if (SceneObject* part = listed.Get()) SwitchOffDrawing(*part);
  }
}

void CharacterVisibilityHandler::SwitchOffDrawing(SceneObject& part) {
  const auto off = [this](Component* drawn) {
    // A component that was already off is not recorded, so SetVisible will not turn on something
    // that was off before the robot hid.
    if (!drawn->Enabled()) return;
    drawn->SetEnabled(false);
    _switchedOff.emplace_back(drawn);
  };
  for (MeshRenderer* drawn : part.GetAllInChildren<MeshRenderer>(true)) off(drawn);
  for (ParticleSystem* drawn : part.GetAllInChildren<ParticleSystem>(true)) off(drawn);
  for (LineRenderer* drawn : part.GetAllInChildren<LineRenderer>(true)) off(drawn);
  for (Canvas* drawn : part.GetAllInChildren<Canvas>(true)) off(drawn);
}

// Goes by the count alone and does not ask about a hiding player nearby; ExitStep and ReachExit
// call it when that reason to show the robot has ended.
void CharacterVisibilityHandler::RefreshVisibility() {
  if (_hiderObjectCount <= 0) {
    SetVisible();
  } else {
    SetInvisible();
  }
}

void CharacterVisibilityHandler::SetTriggerState(bool isVisibleTriggering) {
  if (isVisibleTriggering) {
    SetVisible();
  } else {
    RefreshVisibility();
  }
}

void CharacterVisibilityHandler::EntryStep() {
  for (const auto& near : _visibilityHandlerContainer) {
    if (CharacterVisibilityHandler* other = near.Get()) other->SetVisible();
  }
}

void CharacterVisibilityHandler::ExitStep() {
  if (_isHiding) return;
  for (const auto& near : _visibilityHandlerContainer) {
    if (CharacterVisibilityHandler* other = near.Get()) other->RefreshVisibility();
  }
}

void CharacterVisibilityHandler::ReachEnter(CharacterVisibilityHandler& other) {
  if (&other == this || !IsOwnRobot()) return;
  // Listed once for each of its colliders inside, so it leaves with the last of them.
  _visibilityHandlerContainer.emplace_back(other);
  // A player already in a bush gets no new event when a robot comes near, so the robot is revealed
  // here.
  if (_isHiding) other.SetVisible();
}

void CharacterVisibilityHandler::ReachExit(CharacterVisibilityHandler& other) {
  if (&other == this) return;
  std::erase_if(_visibilityHandlerContainer,
                [](const Handle<CharacterVisibilityHandler>& near) { return !near.Get(); });
  auto listed = std::find(_visibilityHandlerContainer.begin(), _visibilityHandlerContainer.end(), &other);
  if (listed == _visibilityHandlerContainer.end()) return;
  _visibilityHandlerContainer.erase(listed);
  // With two colliders inside, a robot is listed twice: the first exit leaves one entry and
  // changes nothing, the second removes the last and lets the count decide again.
  if (std::find(_visibilityHandlerContainer.begin(), _visibilityHandlerContainer.end(), &other) ==
      _visibilityHandlerContainer.end()) {
    other.RefreshVisibility();
  }
}

CharacterVisibilityHandler* VisibilityReach::Own() const {
  return Object().GetTransform().Parent()
             ? Object().GetTransform().Parent()->Object().GetInParent<CharacterVisibilityHandler>()
             : nullptr;
}

CharacterVisibilityHandler* VisibilityReach::RobotOf(Collider& other) {
  return other.Object().Get<CharacterVisibilityHandler>();
}

void VisibilityReach::OnTriggerEnter(Collider& other) {
  CharacterVisibilityHandler* own = Own();
  CharacterVisibilityHandler* near = RobotOf(other);
  if (own && near) own->ReachEnter(*near);
}

void VisibilityReach::OnTriggerExit(Collider& other) {
  CharacterVisibilityHandler* own = Own();
  CharacterVisibilityHandler* near = RobotOf(other);
  if (own && near) own->ReachExit(*near);
}

}  // namespace Gearvolt
