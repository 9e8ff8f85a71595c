#pragma once
/// A multicast event: handlers run in the order they were added, synchronously, with the
/// raiser's arguments. A raise works on the list as it stood when the raise began, so a handler
/// may add or remove handlers (itself included) safely.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "platform/Scene/Handle.h"

namespace Gearvolt {

/// The roll of every event alive, so that a long run can count the handlers left behind; an
/// event joins it when made and leaves when destroyed, and nothing else touches it.
class EventRoll {
 public:
  EventRoll(const EventRoll&) = delete;
  EventRoll& operator=(const EventRoll&) = delete;

  /// Calls `visit` with each live event and its number of handlers, newest first.
  template <class Visit>
  static void ForEach(Visit visit) {
    const std::lock_guard<std::mutex> lock(Guard());
    for (const EventRoll* at = _first; at; at = at->_next) visit(*at, at->HandlerCount());
  }
  [[nodiscard]] virtual std::size_t HandlerCount() const = 0;

 protected:
  EventRoll() {
    const std::lock_guard<std::mutex> lock(Guard());
    _next = _first;
    if (_first) _first->_previous = this;
    _first = this;
  }
  virtual ~EventRoll() {
    const std::lock_guard<std::mutex> lock(Guard());
    (_previous ? _previous->_next : _first) = _next;
    if (_next) _next->_previous = _previous;
  }

 private:
  static std::mutex& Guard() {
    static std::mutex guard;
    return guard;
  }
  static inline EventRoll* _first = nullptr;
  EventRoll* _previous = nullptr;
  EventRoll* _next = nullptr;
};

template <class... Args>
class Event final : public EventRoll {
 public:
  using Function = std::function<void(Args...)>;

  Event() = default;
  /// A copy has the same handlers but a lifetime of its own.
  Event(const Event& other) : EventRoll(), _list(other._list) {}
  Event& operator=(const Event& other) {
    if (this != &other) _list = other._list;
    return *this;
  }

  /// Adds `method` of `target`; adding the same pair twice makes it run twice.
  template <class T>
  void Add(T* target, void (T::*method)(Args...)) {
    Append(MakeEntry(target, method));
  }
  /// Removes the most recently added entry of that pair; does nothing when there is none.
  template <class T>
  void Remove(T* target, void (T::*method)(Args...)) {
    RemoveKey(KeyOf(target, method));
  }
  /// Replaces every handler with this one.
  template <class T>
  void Set(T* target, void (T::*method)(Args...)) {
    auto list = std::make_shared<List>();
    list->push_back(MakeEntry(target, method));
    _list = std::move(list);
  }

  /// Adds a free function or lambda, named by `owner` and `tag` for removal.
  void Add(const void* owner, int tag, Function function) {
    Append(Entry{Key{owner, {}, tag}, std::move(function), 0, 0, false});
  }
  void Remove(const void* owner, int tag) { RemoveKey(Key{owner, {}, tag}); }
  /// Removes every handler whose target is `owner`.
  void RemoveAll(const void* owner) {
    auto list = std::make_shared<List>(*_list);
    std::erase_if(*list, [owner](const Entry& e) { return e.Id.Target == owner; });
    _list = std::move(list);
  }
  void Clear() { _list = std::make_shared<List>(); }

  void Raise(Args... args) const {
    const std::shared_ptr<const List> list = _list;  // the list as it stood
    for (const Entry& entry : *list) {
      if (entry.Checked && !Tracked::IsAlive(entry.Slot, entry.Generation)) continue;
      entry.Call(args...);
    }
  }

  [[nodiscard]] std::size_t Count() const { return _list->size(); }
  [[nodiscard]] std::size_t HandlerCount() const override { return Count(); }
  [[nodiscard]] bool Empty() const { return _list->empty(); }
  /// Expires when the event is destroyed, so that a subscriber that outlives it can tell.
  [[nodiscard]] std::weak_ptr<const void> Lifetime() const { return _lifetime; }

 private:
  struct Key {
    const void* Target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> Method{};
    int Tag = 0;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key Id;
    Function Call;
    std::uint32_t Slot;
    std::uint32_t Generation;
    bool Checked;  // the target is tracked: a destroyed one is skipped
  };
  using List = std::vector<Entry>;

  template <class T>
  static Key KeyOf(T* target, void (T::*method)(Args...)) {
    static_assert(sizeof(method) <= sizeof(Key{}.Method), "member pointer too large");
    Key key{target, {}, 0};
    std::memcpy(key.Method.data(), &method, sizeof(method));
    return key;
  }

  template <class T>
  static Entry MakeEntry(T* target, void (T::*method)(Args...)) {
    Entry entry{KeyOf(target, method), [target, method](Args... args) { (target->*method)(args...); }, 0, 0, false};
    if constexpr (std::is_base_of_v<Tracked, T>) {
      entry.Slot = target->Slot();
      entry.Generation = target->Generation();
      entry.Checked = true;
    }
    return entry;
  }

  void Append(Entry entry) {
    auto list = std::make_shared<List>(*_list);
    list->push_back(std::move(entry));
    _list = std::move(list);
  }

  void RemoveKey(const Key& key) {
    for (auto at = _list->rbegin(); at != _list->rend(); ++at) {
      if (at->Id == key) {
        auto list = std::make_shared<List>(*_list);
        list->erase(list->begin() + (std::distance(at, _list->rend()) - 1));
        _list = std::move(list);
        return;
      }
    }
  }

  std::shared_ptr<const List> _list = std::make_shared<List>();
  std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

}  // namespace Gearvolt
