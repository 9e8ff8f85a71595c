/*
 * Finds the level tables of one weapon or lower body and logs reads outside a table.
 */
#include "game/Data/LevelTable.h"

#include "platform/Core/Log.h"

namespace Gearvolt {
namespace {

// Scans to the end without stopping, so a later duplicate overrides an earlier one. The result
// points into the caller's vector and is valid only while that vector is unchanged.
template <class Table, class Key, class Field>
const Table* FindLast(const std::vector<Table>& tables, Key key, Field field) {
  const Table* found = nullptr;
  for (const Table& table : tables) {
    if (table.*field == key) found = &table;
  }
  return found;
}

}  // namespace

const Data_Weapon* LevelTable::Find(const std::vector<Data_Weapon>& tables, WeaponType weapon) {
  return FindLast(tables, weapon, &Data_Weapon::Weapon);
}

const Data_LowerBody* LevelTable::Find(const std::vector<Data_LowerBody>& tables, LowerBodyType lowerBody) {
  return FindLast(tables, lowerBody, &Data_LowerBody::LowerBody);
}

void LevelTable::ReportOutOfRange(int level, std::size_t length) {
  // One flag serves all tables.
  static bool reported = false;
  if (reported) return;
  reported = true;
  Log::Warning("Level {} read from a table of {} entries; the nearest entry stands in.", level, length);
}

}  // namespace Gearvolt
