#pragma once
/// The avatar picker: touching an avatar marks it, the pick button stores it in the profile, and
/// the chosen avatar's picture is shown on the menu's card, the profile and the picker.

#include <map>
#include <vector>

#include "game/Progression/User/ProfileManager.h"
#include "platform/Ui/Image.h"

namespace Gearvolt {

struct AvatarPickDesign {
  Handle<Button> _btnPick;
  /// The chosen avatar in the menu, the profile and the picker.
  Handle<Image> _imageAvatarMain, _imageAvatarProfile, _imageAvatarPicker;
  /// The avatar images, in the order of their indices.
  std::vector<Handle<Image>> _avatars;
};

class Sprite;

class AvatarPickManager final : public Component,
                                public Designed<AvatarPickDesign>,
                                public Singleton<AvatarPickManager> {
 public:
  /// Each avatar's picture by index.
  std::map<int, TextureRef> Avatars;

  [[nodiscard]] int AvatarIndex() const { return _avatarIndex; }
  void SetAvatarIndex(int index);
  [[nodiscard]] int HoveredAvatarIndex() const { return _hoveredAvatarIndex; }
  /// The picture of an avatar; none for an index without one.
  [[nodiscard]] TextureRef GetAvatarSprite(int index) const;
  /// Stores the marked avatar in the profile.
  void TryToSelect();
  void OnDataChanged(const Data_Profile& profile);

 protected:
  void Awake() override;

 private:
  void OnAvatarHoverSelected(int index, const Sprite* icon);
  void RefreshImages();

  int _hoveredAvatarIndex = 0;
  int _avatarIndex = 0;
};

}  // namespace Gearvolt
