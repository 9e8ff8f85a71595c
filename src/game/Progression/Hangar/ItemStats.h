#pragma once
/// What the item panel lists for a part: one row per value its level selects, each with the
/// value at a level and, when there is a next level, the value there.

#include <vector>

#include "game/Data/Database.h"
#include "game/Progression/Hangar/StatModal.h"

namespace Gearvolt {

/// A static class.
class ItemStats {
 public:
  ItemStats() = delete;

  /// The rows of `item` at `level`, with the next level's values while `level` is below
  /// `maxLevel` and its tables reach there; paints have none.
  static std::vector<StatData> RowsOf(const Database& hub, Item item, int level, int maxLevel);
};

}  // namespace Gearvolt
