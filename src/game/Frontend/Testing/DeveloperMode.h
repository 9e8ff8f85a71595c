#pragma once
/// The developer's switch, hidden in the menu: enough taps on a secret button turn developer
/// mode on for good. While it is on the menu shows an indicator, every load of the menu brings
/// 100000 coins, and the log console is shown.

#include "game/Frontend/Menu/WalletLink.h"
#include "platform/Scene/Singleton.h"
#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/Button.h"

namespace Gearvolt {

struct DeveloperModeParts {
  Handle<SceneObject> Indicator{};
  /// The hidden button; shown while the mode is off.
  Handle<Gearvolt::Button> SecretButton{};
  int TapsToSwitchOn = 7;
  WalletLink Wallet{};
};

class DeveloperMode final : public Component, public Singleton<DeveloperMode> {
 public:
  static constexpr const char* KEY_DEVELOPERMODE = "KEY_DEVELOPERMODE";
  static constexpr int CoinGift = 100000;

  DeveloperMode(KeyValueStore& store, DeveloperModeParts parts) : _store(store), _parts(std::move(parts)) {}

  [[nodiscard]] bool IsDeveloperModeOn() const { return _isDeveloperModeOn; }
  /// Stores the mode and applies it.
  void SetIsDeveloperModeOn(bool on);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnTap();
  void Apply();

  KeyValueStore& _store;
  DeveloperModeParts _parts;
  int _developerModeInput = 0;
  bool _isDeveloperModeOn = false;
};

/// Shows the log console exactly when developer mode is saved as on.
class DevModeChecker final : public Component {
 public:
  static constexpr const char* KEY_DEVELOPERMODE = DeveloperMode::KEY_DEVELOPERMODE;

  DevModeChecker(KeyValueStore& store, Handle<SceneObject> inGameDebug)
      : _store(store), _inGameDebug(std::move(inGameDebug)) {}

  /// The saved mode; a missing key is written as off.
  [[nodiscard]] bool IsDeveloperModeOn();

 protected:
  void Awake() override;

 private:
  KeyValueStore& _store;
  Handle<SceneObject> _inGameDebug{};
};

}  // namespace Gearvolt
