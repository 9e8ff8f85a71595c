#pragma once
/// Every canvas of a world, which each canvas joins when it is created, so that the interface
/// pass need not search the world's objects for them.

#include <vector>

#include "platform/Scene/World.h"
#include "platform/Ui/Canvas.h"

namespace Gearvolt {

class CanvasRoster final : public WorldExtension {
 public:
  explicit CanvasRoster(World& world) : _world(world) {}

  static CanvasRoster& Of(World& world) { return world.Extension<CanvasRoster>(); }

  void Join(Canvas& canvas);
  /// The canvases still alive, in the order of their objects in the world, as a search of the
  /// world's objects would meet them.
  const std::vector<Handle<Canvas>>& InObjectOrder();

 private:
  void SortByObject();

  World& _world;
  std::vector<Handle<Canvas>> _canvases;
  bool _joined = false;  // since the last sort
};

}  // namespace Gearvolt
