#pragma once
/// One avatar of the picker: a touch marks it, enlarged and highlighted; the stored avatar is
/// highlighted whenever the profile changes.

#include "game/Progression/User/ProfileManager.h"
#include "platform/Ui/Image.h"

namespace Gearvolt {

class Sprite;

struct AvatarButtonDesign {
  int avatarIndex = 0;
  /// The highlight behind the avatar.
  Handle<SceneObject> _bgSelected;
};

class ButtonAvatarClicker final : public Component, public Designed<AvatarButtonDesign> {
 public:
  static constexpr float HoveredScale = 1.2f;
  static constexpr float ScaleSeconds = 0.3f;

  [[nodiscard]] bool IsHovered() const { return _isHovered; }
  void TryToHover();
  void OnAvatarHoverSelected(int index, const Sprite* icon);
  void OnDataChanged(const Data_Profile& profile);

 protected:
  void Awake() override;

 private:
  void ShowHighlight();

  Handle<Button> _btnHover;
  bool _isHovered = false;
};

}  // namespace Gearvolt
