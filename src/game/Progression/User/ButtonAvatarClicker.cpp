/*
 * Keeps the avatar buttons in step through shared events rather than direct calls. A click raises
 * its index, and each listening button compares that with its own, so marking one unmarks those
 * with another index.
 */
#include "game/Progression/User/ButtonAvatarClicker.h"

#include "game/Data/Events/UIEvents.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void ButtonAvatarClicker::Awake() {
  _btnHover = Object().Get<Button>();
  if (_btnHover) Listen(_btnHover->Clicked, &ButtonAvatarClicker::TryToHover);
  Listen(UIEvents::OnAvatarHoverSelected, &ButtonAvatarClicker::OnAvatarHoverSelected);
  Listen(ProfileManager::OnDataChanged, &ButtonAvatarClicker::OnDataChanged);
}

void ButtonAvatarClicker::TryToHover() { UIEvents::OnAvatarHoverSelected.Raise(avatarIndex, nullptr); }

void ButtonAvatarClicker::OnAvatarHoverSelected(int index, const Sprite*) {
  _isHovered = index == avatarIndex;
  ShowHighlight();
  Transform& transform = GetTransform();
  // A tween still running from an earlier touch would otherwise compete with the new one over the
  // scale.
  Tweens::Kill(transform);
  Tweens::Scale(transform, _isHovered ? HoveredScale : 1.0f, ScaleSeconds);
}

void ButtonAvatarClicker::OnDataChanged(const Data_Profile& profile) {
  _isHovered = avatarIndex == profile.AvatarIndex;
  ShowHighlight();
}

void ButtonAvatarClicker::ShowHighlight() {
  if (_bgSelected) _bgSelected->SetActive(_isHovered);
}

}  // namespace Gearvolt
