/*
 * Shows the wallet's balances, replaces the menu with the gem panel on a gem shortage, and warns
 * when a purchase fails. Start writes the balances once, and the wallet's change events, hooked up
 * in Awake, report later changes. The wallet's functions and events are optional, and each is
 * checked before use.
 */
#include "game/Frontend/Menu/MainMenu_UIManager.h"

#include <string>

#include "game/Data/Events/HangarEvents.h"
#include "game/Data/Events/ShopEvents.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

void Write(const Handle<Label>& label, int value) {
  if (Label* shown = label.Get()) shown->Text = std::to_string(value);
}

void Show(const Handle<SceneObject>& object, bool shown) {
  if (SceneObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

MainMenu_UIManager::MainMenu_UIManager(const MainMenuDesign& design, MainMenuParts parts) : _parts(std::move(parts)) {
  static_cast<MainMenuDesign&>(*this) = design;
}

void MainMenu_UIManager::Awake() {
  // A surplus instance leaves before it listens to anything, so it never answers an event while
  // waiting to be destroyed.
  if (!KeepFirstInstance()) {
    GetWorld().Destroy(Object());
    return;
  }
  // Complete may fill in any part, the wallet link included, so it comes before the first use of
  // _parts.
  if (_parts.Complete) _parts.Complete(_parts);
  if (_parts.Wallet.GemChanged) Listen(*_parts.Wallet.GemChanged, &MainMenu_UIManager::UpdateGemView);
  // Heard even while this component is disabled, unlike coin changes and failed purchases, which
  // are followed only while it is enabled.
  Listen(ShopEvents::OnGemRequired, &MainMenu_UIManager::OpenGemPanel);
  if (_parts.Wallet.CoinChanged) ListenWhileEnabled(*_parts.Wallet.CoinChanged, &MainMenu_UIManager::UpdateCoinView);
  ListenWhileEnabled(HangarEvents::OnPurchaseFailed, &MainMenu_UIManager::OnPurchaseFailed);
}

void MainMenu_UIManager::Start() {
  if (_parts.Wallet.Coin) UpdateCoinView(_parts.Wallet.Coin());
  if (_parts.Wallet.Gem) UpdateGemView(_parts.Wallet.Gem());
}

void MainMenu_UIManager::UpdateCoinView(int coins) {
  Write(_parts._coinTxt, coins);
  Write(_parts._coinHangarTxt, coins);
}

void MainMenu_UIManager::UpdateGemView(int gems) { Write(_parts._gemValue, gems); }

void MainMenu_UIManager::OpenGemPanel() {
  Show(_parts._gemPanel, true);
  Show(_parts._mainMenuObject, false);
  // Invoked last, so that listeners find the gem panel already switched on and the menu off.
  _onGemRequired.Invoke();
}

void MainMenu_UIManager::OnPurchaseFailed() {
  if (CanvasGroup* warning = _parts._imageNotEnoughCoin.Get()) {
    // A fade left from an earlier failure would go on lowering the alpha while the new warning
    // should stand at full strength.
    Tweens::Kill(*warning);
    warning->Alpha = 1.0f;
    // The warning holds for 2 seconds and fades over 0.75, so it is gone 2.75 seconds after the
    // latest failure.
    Tweens::Fade(
        *warning, [warning] { return warning->Alpha; }, [warning](float alpha) { warning->Alpha = alpha; }, 0.0f, 0.75f)
        .SetDelay(2.0f);
  }
  if (SceneObject* panel = _parts._mainMenuCoinPanel.Get()) {
    // Ended where it rests, so that shakes in quick succession never leave it grown or shrunk.
    Tweens::Kill(panel->GetTransform(), true);
    Tweens::ShakeScale(panel->GetTransform(), _shakeDuration,
                       {.Strength = Vector3(_shakeStrenght),
                        .Vibrato = _shakeVibration,
                        .Randomness = _shakeRandomness,
                        .FadeOut = true});
  }
}

void MainMenu_UIManager::CloseNotEnoughCoinImage() {
  if (CanvasGroup* warning = _parts._imageNotEnoughCoin.Get()) {
    // The fade stops first; otherwise it would write its own alpha over the zero set next.
    Tweens::Kill(*warning);
    warning->Alpha = 0.0f;
  }
}

}  // namespace Gearvolt
