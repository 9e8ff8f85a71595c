#pragma once
/// Reading per-level tables. Levels count from 1 and the entry of level L is at index L - 1;
/// a level outside the table never reads past it.

#include <vector>

#include "game/Data/LevelRecords.h"

namespace Gearvolt {

/// A static class.
class LevelTable {
 public:
  LevelTable() = delete;

  /// The entry of `level`. Outside the table: the nearest entry, or zero for an empty table,
  /// and the first such read of the run is logged.
  template <class T>
  static T At(const std::vector<T>& table, int level) {
    const long long index = static_cast<long long>(level) - 1;
    if (index >= 0 && index < static_cast<long long>(table.size())) return table[static_cast<std::size_t>(index)];
    ReportOutOfRange(level, table.size());
    if (table.empty()) return T{};
    return index < 0 ? table.front() : table.back();
  }

  /// The last entry of that weapon, or null.
  static const Data_Weapon* Find(const std::vector<Data_Weapon>& tables, WeaponType weapon);
  /// The last entry of that lower body, or null.
  static const Data_LowerBody* Find(const std::vector<Data_LowerBody>& tables, LowerBodyType lowerBody);

 private:
  static void ReportOutOfRange(int level, std::size_t length);
};

}  // namespace Gearvolt
