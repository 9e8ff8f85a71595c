#pragma once
/// The enabled components of one kind, so that a renderer finds them each frame without a search.

#include <algorithm>
#include <vector>

namespace Gearvolt {

/// A static class; a component adds itself in OnEnable and leaves in OnDisable.
template <class T>
class EnabledList {
 public:
  EnabledList() = delete;

  static const std::vector<T*>& Items() { return Storage(); }
  static void Add(T* item) {
    if (std::find(Storage().begin(), Storage().end(), item) == Storage().end()) Storage().push_back(item);
  }
  static void Remove(T* item) {
    auto& items = Storage();
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
  }
  /// Keeps the items in the order `less` gives, equal ones in the order they were added.
  template <class Less>
  static void Sort(Less less) {
    std::stable_sort(Storage().begin(), Storage().end(), less);
  }

 private:
  static std::vector<T*>& Storage() {
    static std::vector<T*> items;
    return items;
  }
};

}  // namespace Gearvolt
