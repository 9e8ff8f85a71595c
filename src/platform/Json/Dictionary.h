#pragma once
/// A small map that keeps its keys in the order they were first added, so what it writes to a
/// save comes out in a stable order.

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Gearvolt {

template <class K, class V>
class Dictionary {
 public:
  using Entry = std::pair<K, V>;

  Dictionary() = default;
  Dictionary(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Add(entry.first, entry.second);
  }

  /// The value under `key`, added at the end with a fresh value when absent.
  V& operator[](const K& key) {
    if (V* found = Find(key)) return *found;
    _entries.emplace_back(key, V{});
    return _entries.back().second;
  }
  /// Adds `key` at the end; false, with no change, when it is already there.
  bool Add(const K& key, V value) {
    if (Contains(key)) return false;
    _entries.emplace_back(key, std::move(value));
    return true;
  }
  bool Remove(const K& key) {
    const auto at = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    if (at == _entries.end()) return false;
    _entries.erase(at);
    return true;
  }
  [[nodiscard]] V* Find(const K& key) {
    for (Entry& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  [[nodiscard]] const V* Find(const K& key) const {
    for (const Entry& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  [[nodiscard]] bool Contains(const K& key) const { return Find(key) != nullptr; }

  [[nodiscard]] std::size_t Size() const { return _entries.size(); }
  [[nodiscard]] bool Empty() const { return _entries.empty(); }
  void Clear() { _entries.clear(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  bool operator==(const Dictionary&) const = default;

 private:
  std::vector<Entry> _entries;
};

}  // namespace Gearvolt
