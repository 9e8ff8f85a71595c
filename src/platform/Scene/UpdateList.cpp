/*
 * Keeps one pass's components sorted by creation order while they join and leave, and remembers
 * for the whole process which passes a type lacks. Leaving only blanks an entry, so indices hold
 * during a running pass; the blanks are dropped when a pass begins with no other running.
 */
#include "platform/Scene/UpdateList.h"

#include <algorithm>
#include <unordered_map>

namespace Gearvolt {
namespace {

/// What the process has learnt of each component type; types are the same in every world.
std::unordered_map<const std::type_info*, std::uint8_t>& Learnt() {
  static std::unordered_map<const std::type_info*, std::uint8_t> learnt;
  return learnt;
}

}  // namespace

std::uint8_t UpdateList::PassesOf(const std::type_info& type) {
  const auto found = Learnt().find(&type);
  return found == Learnt().end() ? AllPasses : found->second;
}

void UpdateList::LearnLacks(const std::type_info& type, UpdatePass pass) {
  const auto [at, added] = Learnt().try_emplace(&type, AllPasses);
  // From 7 (all passes), lacking Update clears bit 2 and leaves 5; repeating it changes nothing.
  at->second = static_cast<std::uint8_t>(at->second & ~PassBit(pass));
}

void UpdateList::Add(Component& component, std::uint64_t order) {
  if (_entries.empty() || _entries.back().Order < order) {
    _entries.push_back({order, &component});
    return;
  }
  const std::size_t at = Position(order);
  // A component that left and came back before compaction takes its blanked entry again, so
  // nothing shifts.
  if (at < _entries.size() && _entries[at].Order == order) {
    _entries[at].Member = &component;
    return;
  }
  _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{order, &component});
  // Later entries have moved by one, so ForEach must look up its place again.
  _inserted = true;
}

void UpdateList::Remove(std::uint64_t order) {
  const std::size_t at = Position(order);
  // Callers may remove from lists the component never joined, so a missing order is ignored.
  if (at == _entries.size() || _entries[at].Order != order || !_entries[at].Member) return;
  _entries[at].Member = nullptr;
  _holes = true;
}

std::size_t UpdateList::Size() const {
  return static_cast<std::size_t>(
      std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.Member != nullptr; }));
}

std::size_t UpdateList::Position(std::uint64_t order) const {
  const auto at = std::lower_bound(_entries.begin(), _entries.end(), order,
                                   [](const Entry& entry, std::uint64_t value) { return entry.Order < value; });
  return static_cast<std::size_t>(at - _entries.begin());
}

void UpdateList::Compact() {
  std::erase_if(_entries, [](const Entry& entry) { return entry.Member == nullptr; });
  _holes = false;
}

}  // namespace Gearvolt
