#pragma once
/// The hub of the ultis.

#include <vector>

#include "platform/Core/Event.h"

namespace Gearvolt {

class Collider;

class UltiEvents {
 public:
  UltiEvents() = delete;
  /// The colliders the turret of that owner ignores, and the owner's unique id.
  static inline Event<const std::vector<Collider*>&, int> OnTurretInitialize;
};

}  // namespace Gearvolt
