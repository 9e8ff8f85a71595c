#include "platform/Ui/CanvasRoster.h"

#include <algorithm>
#include <unordered_map>

namespace Gearvolt {

void CanvasRoster::Join(Canvas& canvas) {
  _canvases.emplace_back(&canvas);
  _joined = true;
}

const std::vector<Handle<Canvas>>& CanvasRoster::InObjectOrder() {
  std::erase_if(_canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
  if (_joined) SortByObject();
  _joined = false;
  return _canvases;
}

void CanvasRoster::SortByObject() {
  // Objects keep their relative order in the world, so the order found here holds until a
  // canvas joins, perhaps on an object older than the rest.
  std::unordered_map<const SceneObject*, std::size_t> rank;
  for (const Handle<Canvas>& canvas : _canvases) rank.emplace(&canvas->Object(), 0);
  std::size_t at = 0;
  for (const auto& object : _world.Objects()) {
    if (auto found = rank.find(object.get()); found != rank.end()) found->second = at;
    ++at;
  }
  std::stable_sort(_canvases.begin(), _canvases.end(), [&rank](const Handle<Canvas>& a, const Handle<Canvas>& b) {
    return rank[&a->Object()] < rank[&b->Object()];
  });
}

}  // namespace Gearvolt
