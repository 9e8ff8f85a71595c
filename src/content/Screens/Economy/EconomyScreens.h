#pragma once
/// The economy's screens over the main menu: the profile card, the energy, coin and gem
/// counters, the coin splash, the energy offer and the profile panel with its avatar picker.

#include <functional>
#include <vector>

#include "platform/Scene/World.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/TextField.h"

namespace Gearvolt {

/// The card at the top left and the counters at the top right.
struct EconomyBar {
  Handle<Button> ProfileCard;
  Handle<Image> CardAvatar;
  Handle<Label> Nickname;
  Handle<Label> Level;
  Handle<Button> EnergyButton;
  Handle<Label> EnergyLabel;
  Handle<Label> EnergyTimer;
  Handle<RectTransform> CoinIcon;
  Handle<Label> CoinLabel;
  Handle<Label> GemLabel;
};

struct ProfilePanelParts {
  Handle<SceneObject> Panel;
  Handle<Image> Avatar;
  Handle<TextField> NicknameField;
  Handle<Button> ApplyName;
  Handle<Label> Level, Matches, Kills, WinRate;
  Handle<Button> Pick;
  /// One button per avatar, each an image showing its portrait, with its highlight.
  std::vector<Handle<Image>> Avatars;
  std::vector<Handle<SceneObject>> Highlights;
};

struct EnergyOfferParts {
  Handle<SceneObject> Panel;
  Handle<Button> WatchAd;
  Handle<Label> Reward;
};

/// A static class.
class EconomyScreens {
 public:
  EconomyScreens() = delete;

  static EconomyBar Bar(SceneObject& canvas);
  static ProfilePanelParts ProfilePanel(SceneObject& canvas);
  static EnergyOfferParts EnergyOffer(SceneObject& canvas);
  /// The splash's coin images fly from the middle of the screen to `counter`.
  static void CoinSplash(SceneObject& canvas, RectTransform& counter, Label& coinLabel);
  /// Renders every avatar's portrait into a picture of its own, drawn only while shown.
  static void AvatarStudio(World& world, SceneObject& canvas);
  /// Films the portraits also while `canvas` shows them; without a studio, nothing.
  static void ShowPortraitsOn(World& world, SceneObject& canvas);
  /// The picture of an avatar's portrait, and the part of it to show (its rim is backdrop edge).
  static TextureRef Portrait(int avatar);
  static constexpr Vector4 PortraitCrop{0.04f, 0.03f, 0.96f, 0.95f};

  /// A modal: a dimmed screen that closes it when touched, and a panel of `size` in the middle.
  static SceneObject& Modal(SceneObject& canvas, const std::string& name, Vector2 size);
  /// An icon glyph of the game's icon font.
  static Label& Icon(SceneObject& parent, std::string name, const char* glyph, Color tint, float size);
  /// The gold coin, as on the counter and in the splash.
  static Image& Coin(SceneObject& parent, std::string name, float size);
};

}  // namespace Gearvolt
