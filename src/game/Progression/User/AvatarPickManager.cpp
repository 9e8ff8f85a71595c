/*
 * Keeps the avatar marked by touch apart from the avatar in use. A touch arrives through UIEvents
 * and changes the marked index alone; the pick button writes that index to the profile, and the
 * images follow once the profile announces its change.
 */
#include "game/Progression/User/AvatarPickManager.h"

#include "game/Data/Events/UIEvents.h"

namespace Gearvolt {

void AvatarPickManager::Awake() {
  KeepFirstInstance();
  for (std::size_t i = 0; i < _avatars.size(); ++i) {
    // The key is the slot's place in the list, so an empty slot leaves a gap without shifting the
    // rest: slots 0 and 2 keep their numbers when 1 is empty.
    if (_avatars[i]) Avatars[static_cast<int>(i)] = _avatars[i]->Texture;
  }
  if (_btnPick) Listen(_btnPick->Clicked, &AvatarPickManager::TryToSelect);
  Listen(ProfileManager::OnDataChanged, &AvatarPickManager::OnDataChanged);
  Listen(UIEvents::OnAvatarHoverSelected, &AvatarPickManager::OnAvatarHoverSelected);
}

void AvatarPickManager::SetAvatarIndex(int index) {
  _avatarIndex = index;
  RefreshImages();
}

TextureRef AvatarPickManager::GetAvatarSprite(int index) const {
  const auto found = Avatars.find(index);
  return found == Avatars.end() ? TextureRef{} : found->second;
}

void AvatarPickManager::TryToSelect() {
  if (!ProfileManager::HasInstance()) return;
  // Edits a copy of the whole profile so the other fields go back as they were.
  Data_Profile next = ProfileManager::Instance->Data();
  next.AvatarIndex = _hoveredAvatarIndex;
  ProfileManager::Instance->SetData(next);
}

void AvatarPickManager::OnDataChanged(const Data_Profile& profile) { SetAvatarIndex(profile.AvatarIndex); }

void AvatarPickManager::OnAvatarHoverSelected(int index, const Sprite*) { _hoveredAvatarIndex = index; }

void AvatarPickManager::RefreshImages() {
  const auto found = Avatars.find(_avatarIndex);
  if (found == Avatars.end()) return;  // no picture: the images stay as they are
  for (const Handle<Image>& image : {_imageAvatarMain, _imageAvatarProfile, _imageAvatarPicker}) {
    if (!image) continue;
    image->Texture = found->second;
    if (!_avatars.empty() && _avatars.front()) image->Uv = _avatars.front()->Uv;
  }
}

}  // namespace Gearvolt
