#pragma once
/// The Depo yard's ground and what stands around it: the slab with its painted markings, and
/// the warehouse, container stacks and road beyond the fence, so no void is ever in view.

#include "platform/Graphics/Mesh.h"

namespace Gearvolt {

/// A static class.
class DepoScenery {
 public:
  DepoScenery() = delete;

  /// The yard's concrete slab, its joints and markings; its top is y = 0.
  static Mesh Floor();
  /// Asphalt out to the horizon, with the road to the south.
  static Mesh Outskirts();
  /// The warehouse to the north.
  static Mesh Warehouse();
  /// Containers stacked two and three high along the east and west.
  static Mesh ContainerYard(float side);
};

}  // namespace Gearvolt
