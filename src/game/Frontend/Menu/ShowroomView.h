#pragma once
/// The showroom robot wearing the saved loadout: when the loadout manager starts it hands over
/// the loadout, and the robot switches its parts and takes the paint.

#include "game/Arena/Character/Customize/CustomizeSkinManager.h"
#include "game/Arena/Character/Customize/PartMarkers.h"
#include "game/Data/ItemRecords.h"

namespace Gearvolt {

/// Lives on the robot's root, beside its skin manager, with every part marker below it.
class ShowroomView final : public Component {
 public:
  /// Shows exactly the loadout's parts, in its paint.
  void ShowLoadout(Data_Items loadout);

 protected:
  void Awake() override;
};

/// Keeps other objects active exactly while its own object is: the lobby's map cameras draw
/// only while the lobby is shown.
class ShownTogether final : public Component {
 public:
  explicit ShownTogether(std::vector<Handle<SceneObject>> others) : _others(std::move(others)) {}

 protected:
  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }

 private:
  void Show(bool shown);

  std::vector<Handle<SceneObject>> _others;
};

}  // namespace Gearvolt
