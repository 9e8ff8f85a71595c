#pragma once
/// The local player's ulti control beside the aim stick: a round button for the ultis that fire
/// on a press or a release, a stick for those that aim. Both are named "UltiControl"; the robot's
/// ulti holder shows the one its ulti takes. A ring fills as the ulti charges, glows and chimes
/// when it is ready, and the middle shows the ulti's icon.

#include <string>
#include <vector>

#include "game/Arena/Combat/Ultis/UltiManager.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

/// A static class.
class UltiControl {
 public:
  UltiControl() = delete;

  /// Builds both controls on the robot's controls canvas, with what binds them to the robot's
  /// ulti holder, and gives the holder's pictures.
  static UltiManagerDesign Build(SceneObject& controls, SceneObject& robot);
  /// Each weapon's ulti icon, by weapon kind.
  static std::vector<std::string> Icons();
};

}  // namespace Gearvolt
