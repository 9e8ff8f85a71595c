#pragma once
/// The living robots as one peer knows them, for scripts that watch a match.

#include "platform/Json/JsonValue.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class RobotRoster {
 public:
  RobotRoster() = delete;

  /// [{"id","name","bot","local","team","weapon","health","kills","deaths","position":[x,y,z]}], enumerations
  /// by name; empty when the world runs no session.
  static JsonValue Describe(const World& world);
};

}  // namespace Gearvolt
