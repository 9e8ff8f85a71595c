#pragma once
/// The live components that have one of the per-frame calls, so that a pass visits only them.

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Gearvolt {

class Component;

/// The per-frame calls a component may override, one list each.
enum class UpdatePass : std::uint8_t { FixedUpdate, Update, LateUpdate, Count };

/// Members in creation order. Members may join and leave while a pass runs: one that joins
/// after the component being called is reached in the same pass, one that joins before it is not.
class UpdateList {
 public:
  void Add(Component& component, std::uint64_t order);
  void Remove(std::uint64_t order);
  [[nodiscard]] std::size_t Size() const;

  template <class Call>
  void ForEach(Call call) {
    if (_running == 0 && _holes) Compact();
    ++_running;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
      Component* member = _entries[i].Member;
      if (!member) continue;
      const std::uint64_t order = _entries[i].Order;
      _inserted = false;
      call(*member);
      if (_inserted) i = Position(order);
    }
    --_running;
  }

  /// The passes that instances of `type` may have: all of them until the world has seen one
  /// of its instances reach a pass's empty default.
  [[nodiscard]] static std::uint8_t PassesOf(const std::type_info& type);
  /// Notes that `type` keeps the default of `pass`, which does nothing.
  static void LearnLacks(const std::type_info& type, UpdatePass pass);

 private:
  struct Entry {
    std::uint64_t Order;
    Component* Member;  // null once it left; its place is dropped before the next pass
  };

  [[nodiscard]] std::size_t Position(std::uint64_t order) const;
  void Compact();

  std::vector<Entry> _entries;
  int _running = 0;
  bool _holes = false;
  bool _inserted = false;
};

[[nodiscard]] constexpr std::uint8_t PassBit(UpdatePass pass) {
  return static_cast<std::uint8_t>(1u << static_cast<unsigned>(pass));
}

inline constexpr std::uint8_t AllPasses =
    PassBit(UpdatePass::FixedUpdate) | PassBit(UpdatePass::Update) | PassBit(UpdatePass::LateUpdate);

}  // namespace Gearvolt
