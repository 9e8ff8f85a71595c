#pragma once
/// Shows a loadout on one robot model by switching its part objects on and off. On the hangar
/// robot it also hands every part it shows to the loadout manager.

#include <functional>
#include <utility>
#include <vector>

#include "game/Data/ItemRecords.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

/// The part objects of one robot model, each with the part it stands for.
struct CustomizeObjects {
  std::vector<std::pair<WeaponType, Handle<SceneObject>>> Weapons;
  std::vector<std::pair<UpperBodyType, Handle<SceneObject>>> UpperBodies;
  std::vector<std::pair<LowerBodyType, Handle<SceneObject>>> LowerBodies;
  std::vector<std::pair<EquipmentType, Handle<SceneObject>>> Equipments;
};

struct CustomizeViewDesign {
  CustomizeObjects customizeObjects;
  /// True only on the hangar robot.
  bool _isLobbyObject = false;
  /// The hangar stage, told of a new lower body before it is shown.
  std::function<void(LowerBodyType)> OnLowerbodyChanged;
};

class CustomizeViewManager final : public Component, public Designed<CustomizeViewDesign> {
 public:
  void ViewWeapon(WeaponType type);
  void ViewUpperBody(UpperBodyType type);
  void ViewLowerBody(LowerBodyType type);
  void ViewEquipment(EquipmentType type);
  /// Every part but the paint.
  void ViewData(const Data_Items& data);
};

}  // namespace Gearvolt
