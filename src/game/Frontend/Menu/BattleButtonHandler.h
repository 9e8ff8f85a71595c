#pragma once
/// The BATTLE button: with a match's energy it opens the lobby, without it the energy refill.
/// It spends nothing itself; the search does.

#include <functional>

#include "platform/Ui/Button.h"

namespace Gearvolt {

struct BattleButtonParts {
  Handle<Gearvolt::Button> Button{};
  Handle<SceneObject> _lobbyGameobject{};
  /// Shown while one match's energy is not there: the refill is an ad away.
  Handle<SceneObject> _adIcon{};
  Handle<SceneObject> _energyAddPanel{};
  Handle<SceneObject> _resourcesPanel{};
  /// Whether one match's energy is there; left empty, it always is.
  std::function<bool()> IsEnergyAvailable{};
  /// Fills in, once the whole menu is built, the parts that screens built after this one own.
  std::function<void(BattleButtonParts&)> Complete{};
};

class BattleButtonHandler final : public Component {
 public:
  explicit BattleButtonHandler(BattleButtonParts parts) : _parts(std::move(parts)) {}

  void OnButtonClick();
  /// Shows or hides the ad icon; run on every change of the energy.
  void CheckEnergy();

 protected:
  void Awake() override;
  void Start() override { CheckEnergy(); }

 private:
  [[nodiscard]] bool HasEnergy() const { return !_parts.IsEnergyAvailable || _parts.IsEnergyAvailable(); }

  BattleButtonParts _parts;
};

}  // namespace Gearvolt
