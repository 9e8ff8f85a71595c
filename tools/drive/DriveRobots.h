#pragma once
/// The drive tool's view of a match: every living robot as this peer knows it.

#include "platform/Json/JsonValue.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class DriveRobots {
 public:
  DriveRobots() = delete;

  /// [{"id","name","bot","local","team","weapon","health","kills","deaths","position":[x,y,z]}]
  static JsonValue Living(World& world);
};

}  // namespace Gearvolt
