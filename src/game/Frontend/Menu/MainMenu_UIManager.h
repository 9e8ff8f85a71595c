#pragma once
/// The menu's own screen: the wallet's balances, the gem panel on a gem shortage, and the
/// "not enough coins" warning with a shake of the coin counter when a purchase fails.

#include <functional>

#include "game/Frontend/Menu/WalletLink.h"
#include "platform/Core/EventList.h"
#include "platform/Scene/Singleton.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct MainMenuDesign {
  float _shakeDuration = 0.5f;
  float _shakeStrenght = 0.15f;
  int _shakeVibration = 14;
  float _shakeRandomness = 90.0f;
};

/// Any part may be absent.
struct MainMenuParts {
  Handle<Label> _coinTxt{};
  Handle<Label> _coinHangarTxt{};
  Handle<SceneObject> _mainMenuCoinPanel{};
  Handle<Label> _gemValue{};
  Handle<SceneObject> _gemPanel{};
  Handle<SceneObject> _mainMenuObject{};
  /// The "not enough coins" warning, faded as a whole.
  Handle<CanvasGroup> _imageNotEnoughCoin{};
  WalletLink Wallet{};
  /// Fills in, once the whole menu is built, the parts that screens built after this one own.
  std::function<void(MainMenuParts&)> Complete{};
};

class MainMenu_UIManager final : public Component,
                                 public Designed<MainMenuDesign>,
                                 public Singleton<MainMenu_UIManager> {
 public:
  MainMenu_UIManager(const MainMenuDesign& design, MainMenuParts parts);

  /// Invoked when the gem panel opens.
  EventList<> _onGemRequired;

  void UpdateCoinView(int coins);
  void UpdateGemView(int gems);
  void OpenGemPanel();
  void OnPurchaseFailed();
  /// Hides the warning at once.
  void CloseNotEnoughCoinImage();

 protected:
  void Awake() override;
  void Start() override;

 private:
  MainMenuParts _parts;
};

}  // namespace Gearvolt
