#pragma once
/// The plate above every robot: its kills in this match and its health, kept upright however
/// the robot turns, and lifted clear of the plates of robots standing in front of it.

#include <vector>

#include "game/Arena/Match/HUD/PlateSpacing.h"
#include "platform/Net/NetworkBehaviour.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {

struct WorldCanvasDesign {
  /// The plate, kept upright after every frame.
  Handle<SceneObject> _canvas{};
  /// Shown for the local player's robot only.
  Handle<SceneObject> _sliderAmmoView{};
  Handle<Label> _killCountTxt{};
  Handle<Slider> _healthSlider{};
  Handle<Label> _healthIntTxt{};
  /// The robot whose events the plate follows; taken from its identity when it spawns.
  int _uniqueID = -1;
};

class UI_WorldCanvasHandler final : public NetworkBehaviour, public Designed<WorldCanvasDesign> {
 public:
  void UpdateHealthSlider(int maximumHealth);
  void UpdateCurrentKillCount(int uniqueId, int kills);
  void UpdateCurrentHealthImage(int uniqueId, int health);

  [[nodiscard]] int UniqueId() const { return _uniqueID; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnNetworkSpawn() override;

 private:
  /// Where the plate stands on the screen now, if it is shown.
  [[nodiscard]] bool Spot(PlateSpot& spot) const;
  /// Eases the plate up to just clear of the plates in front of it.
  void KeepClear(SceneObject& plate);

  std::vector<PlateSpot> _spots;  // scratch, kept for its capacity
  std::vector<float> _lifts;
  std::vector<int> _order;
};

}  // namespace Gearvolt
