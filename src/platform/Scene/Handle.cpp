/*
 * Gives each tracked thing a slot whose generation rises by one at birth and again at death. The
 * first occupant of a slot gets generation 1, its death leaves 2 and the next occupant gets 3, so
 * a handle that remembers 1 no longer matches.
 */
#include "platform/Scene/Handle.h"

#include <vector>

namespace Gearvolt {
namespace {

/// Generation of each slot; odd while a thing lives in it, even while it is free.
struct SlotTable {
  std::vector<std::uint32_t> Generations;
  std::vector<std::uint32_t> Free;
};

SlotTable& Slots() {
  static SlotTable table;
  return table;
}

}  // namespace

Tracked::Tracked() {
  SlotTable& table = Slots();
  if (table.Free.empty()) {
    table.Generations.push_back(0);
    _slot = static_cast<std::uint32_t>(table.Generations.size() - 1);
  } else {
    _slot = table.Free.back();
    table.Free.pop_back();
  }
  _generation = ++table.Generations[_slot];
}

Tracked::~Tracked() {
  SlotTable& table = Slots();
  // This base destructor runs after the derived ones, during which handles still read as alive.
  ++table.Generations[_slot];
  table.Free.push_back(_slot);
}

bool Tracked::IsAlive(std::uint32_t slot, std::uint32_t generation) {
  const SlotTable& table = Slots();
  return slot < table.Generations.size() && table.Generations[slot] == generation;
}

std::size_t Tracked::LiveCount() {
  const SlotTable& table = Slots();
  return table.Generations.size() - table.Free.size();
}

}  // namespace Gearvolt
