#pragma once
/// The players of one match by unique id, kept in the order they joined: humans as approved,
/// then the bots that fill the empty places.

#include <algorithm>
#include <vector>

#include "game/Data/NetworkRecords.h"

namespace Gearvolt {

class PlayerTable {
 public:
  [[nodiscard]] bool Contains(int uniqueId) const { return Find(uniqueId) != nullptr; }
  [[nodiscard]] const PlayerData* Find(int uniqueId) const {
    auto found = std::find_if(_records.begin(), _records.end(),
                              [uniqueId](const PlayerData& r) { return r.UniqueId == uniqueId; });
    return found == _records.end() ? nullptr : &*found;
  }
  /// Adds the record under its UniqueId, or replaces the one already there in its place.
  void Set(const PlayerData& record) {
    auto found = std::find_if(_records.begin(), _records.end(),
                              [&record](const PlayerData& r) { return r.UniqueId == record.UniqueId; });
    if (found == _records.end()) {
      _records.push_back(record);
    } else {
      *found = record;
    }
  }
  void Remove(int uniqueId) {
    std::erase_if(_records, [uniqueId](const PlayerData& r) { return r.UniqueId == uniqueId; });
  }
  void Clear() { _records.clear(); }
  [[nodiscard]] int Count() const { return static_cast<int>(_records.size()); }
  [[nodiscard]] const std::vector<PlayerData>& Records() const { return _records; }

 private:
  std::vector<PlayerData> _records;
};

}  // namespace Gearvolt
