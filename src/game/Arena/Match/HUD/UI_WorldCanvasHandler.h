#pragma once
/// The plate above every robot: its kills in this match and its health, kept upright however
/// the robot turns.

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
};

}  // namespace Gearvolt
