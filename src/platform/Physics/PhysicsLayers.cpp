/*
 * Keeps 32 layer names and one mask per layer, starting with all layers touching. SetCollides
 * writes both rows to keep the matrix symmetric and raises the revision, which PhysicsWorld::Step
 * compares to decide when to rebuild its colliders.
 */
#include "platform/Physics/PhysicsLayers.h"

namespace Gearvolt {

LayerTable::LayerTable() {
  _matrix.fill(AllLayers);
  _names[0] = "Default";
}

// Index wraps as LayerBit does, so layer 33 means layer 1.
void LayerTable::SetName(int layer, std::string name) { _names[Index(layer)] = std::move(name); }

const std::string& LayerTable::Name(int layer) const { return _names[Index(layer)]; }

int LayerTable::IndexOf(std::string_view name) const {
  for (int layer = 0; layer < Count; ++layer) {
    // Unnamed layers hold empty strings, so an empty query must not match them.
    if (!name.empty() && _names[static_cast<std::size_t>(layer)] == name) return layer;
  }
  return -1;
}

LayerMask LayerTable::Mask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (std::string_view name : names) {
    if (const int layer = IndexOf(name); layer >= 0) mask |= LayerBit(layer);
  }
  return mask;
}

void LayerTable::SetCollides(int a, int b, bool collides) {
  if (collides) {
    _matrix[Index(a)] |= LayerBit(b);
    _matrix[Index(b)] |= LayerBit(a);
  } else {
    _matrix[Index(a)] &= ~LayerBit(b);
    _matrix[Index(b)] &= ~LayerBit(a);
  }
  ++_revision;
}

}  // namespace Gearvolt
