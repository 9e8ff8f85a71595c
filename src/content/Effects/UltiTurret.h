#pragma once
/// The minigun ulti's turret as every peer builds it: a squat tripod gun with a glowing eye, a
/// range ring, a health bar on a peer that draws, a heal glow, a muzzle flash and a wreck when
/// it goes; and the markers that show where one would stand.

#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class UiSystem;

/// A static class.
class UltiTurret {
 public:
  UltiTurret() = delete;

  static constexpr const char* TemplateName = "UltiTurret";

  /// The networked turret; `ui` is null on a server, whose turret shows nothing.
  static void Build(SceneObject& root, const UiSystem* ui);
  /// A ghost of the turret on a disc: green where one may stand, red where not; hidden.
  static SceneObject& Marker(SceneObject& parent, bool approved);
};

}  // namespace Gearvolt
