#include "game/Frontend/Testing/DeveloperMode.h"

namespace Gearvolt {

void DeveloperMode::Awake() {
  KeepFirstInstance();
  if (Button* button = _parts.SecretButton.Get()) Listen(button->Clicked, &DeveloperMode::OnTap);
}

// At start rather than creation: the wallet that the gift goes to is made by a later part of the
// menu and has read its balance only once every part is created.
void DeveloperMode::Start() {
  if (!_store.HasKey(KEY_DEVELOPERMODE)) {
    _store.SetInt(KEY_DEVELOPERMODE, 0);
    return;
  }
  SetIsDeveloperModeOn(_store.GetInt(KEY_DEVELOPERMODE) == 1);
}

void DeveloperMode::SetIsDeveloperModeOn(bool on) {
  _isDeveloperModeOn = on;
  Apply();
}

void DeveloperMode::OnTap() {
  if (++_developerModeInput == _parts.TapsToSwitchOn) SetIsDeveloperModeOn(true);
}

void DeveloperMode::Apply() {
  if (SceneObject* indicator = _parts.Indicator.Get()) indicator->SetActive(_isDeveloperModeOn);
  if (Button* button = _parts.SecretButton.Get()) button->Object().SetActive(!_isDeveloperModeOn);
  if (!_isDeveloperModeOn) return;
  if (_parts.Wallet.Coin && _parts.Wallet.SetCoin) _parts.Wallet.SetCoin(_parts.Wallet.Coin() + CoinGift);
  _store.SetInt(KEY_DEVELOPERMODE, 1);
}

bool DevModeChecker::IsDeveloperModeOn() {
  if (!_store.HasKey(KEY_DEVELOPERMODE)) {
    _store.SetInt(KEY_DEVELOPERMODE, 0);
    return false;
  }
  return _store.GetInt(KEY_DEVELOPERMODE) == 1;
}

void DevModeChecker::Awake() {
  if (SceneObject* console = _inGameDebug.Get()) console->SetActive(IsDeveloperModeOn());
}

}  // namespace Gearvolt
