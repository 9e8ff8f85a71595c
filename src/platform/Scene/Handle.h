#pragma once
/// Weak, generation-checked references to scene objects and components.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

namespace Gearvolt {

/// Something a Handle can point at. Its slot's generation changes when it is destroyed,
/// so every handle to it then reads as empty.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  [[nodiscard]] std::uint32_t Slot() const { return _slot; }
  [[nodiscard]] std::uint32_t Generation() const { return _generation; }
  /// Whether the thing in `slot` is still the one that had `generation`.
  static bool IsAlive(std::uint32_t slot, std::uint32_t generation);
  /// How many tracked things are alive now, for a long run's census.
  static std::size_t LiveCount();

 private:
  std::uint32_t _slot;
  std::uint32_t _generation;
};

/// A weak reference that reads as empty once its target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Handle(T* target)          // NOLINT(google-explicit-constructor)
      : _target(target),
        _slot(target ? Base(target)->Slot() : 0),
        _generation(target ? Base(target)->Generation() : 0) {}
  Handle(T& target) : Handle(&target) {}  // NOLINT(google-explicit-constructor)

  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other)  // NOLINT(google-explicit-constructor)
      : Handle(other.Get()) {}

  /// The target, or null once it is gone.
  [[nodiscard]] T* Get() const { return _target && Tracked::IsAlive(_slot, _generation) ? _target : nullptr; }
  /// Going through an empty handle stops the program rather than touch freed memory.
  T* operator->() const { return Live(); }
  T& operator*() const { return *Live(); }
  explicit operator bool() const { return Get() != nullptr; }

  /// The target as a U, or empty when it is gone or is no U.
  template <class U>
  [[nodiscard]] Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }

  void Reset() { *this = Handle(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  static const Tracked* Base(const T* target) { return static_cast<const Tracked*>(target); }
  T* Live() const {
    T* target = Get();
    if (!target) std::abort();
    return target;
  }

  T* _target = nullptr;
  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

}  // namespace Gearvolt
