#pragma once
/// Shows the parts of a match record on a robot model by switching its part objects.

#include <vector>

#include "game/Arena/Character/Customize/PartMarkers.h"
#include "game/Data/NetworkRecords.h"
#include "platform/Scene/Handle.h"

namespace Gearvolt {

class CustomizeHandler final : public Component {
 public:
  std::vector<Handle<UpperBody>> _upperBodies;
  std::vector<Handle<LowerBody>> _lowerBodies;
  std::vector<Handle<Weapon>> _weapons;
  std::vector<Handle<Equipment>> _equipments;

  /// Each head, lower body and weapon is shown exactly when it is the record's; backpacks stay.
  void UpdateCharacterView(const PlayerData& data);
};

}  // namespace Gearvolt
