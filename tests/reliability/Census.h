#pragma once
// What a running game holds at one moment: its resident memory, the world's objects and
// components, the tracked things that handles may point at, and the handlers on every event.

#include <cxxabi.h>
#include <dlfcn.h>
#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/World.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Gearvolt {

struct Census {
  /// Resident memory; under the address sanitizer it holds the quarantine of freed blocks too.
  long Kilobytes = 0;
  /// What the program holds of the heap, which moves less than resident memory.
  long HeapKilobytes = 0;
  std::size_t Objects = 0;
  std::size_t Components = 0;
  std::size_t Tracked = 0;
  std::size_t Handlers = 0;
  /// Components by type, for naming the kind that came or went.
  std::map<std::string, int> ByType;
  /// Handlers by event, for naming the one that grew.
  std::map<const EventRoll*, std::size_t> ByEvent;

  static Census Take(const World& world) {
    Census census;
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    census.Kilobytes = resident * (sysconf(_SC_PAGESIZE) / 1024);
    census.HeapKilobytes = HeapInUse() / 1024;
    census.Objects = world.Objects().size();
    const std::vector<Component*> components = world.FindAll<Component>(true);
    census.Components = components.size();
    for (const Component* component : components) ++census.ByType[Demangled(typeid(*component).name())];
    census.Tracked = Gearvolt::Tracked::LiveCount();
    EventRoll::ForEach([&census](const EventRoll& event, std::size_t handlers) {
      census.Handlers += handlers;
      census.ByEvent[&event] = handlers;
    });
    return census;
  }

  /// The counts that must come back after every match, as one line.
  [[nodiscard]] std::string Counts() const {
    return std::to_string(HeapKilobytes) + " kB of heap, " + std::to_string(Objects) + " objects, " +
           std::to_string(Components) + " components, " + std::to_string(Tracked) + " tracked, " +
           std::to_string(Handlers) + " handlers";
  }
  [[nodiscard]] bool SameCounts(const Census& other) const {
    return Objects == other.Objects && Components == other.Components && Tracked == other.Tracked &&
           Handlers == other.Handlers;
  }

  /// The kinds of component whose number changed since `before`.
  [[nodiscard]] std::string ComponentsChangedSince(const Census& before) const {
    std::string changed;
    for (const auto& [type, count] : ByType) {
      const auto was = before.ByType.find(type);
      const int had = was == before.ByType.end() ? 0 : was->second;
      if (count != had) changed += type + " " + std::to_string(had) + "->" + std::to_string(count) + "; ";
    }
    for (const auto& [type, count] : before.ByType) {
      if (!ByType.count(type)) changed += type + " " + std::to_string(count) + "->0; ";
    }
    return changed;
  }

  /// The hubs whose handlers changed since `before` by name, and how many other events changed.
  [[nodiscard]] std::string HandlersChangedSince(const Census& before) const {
    std::string changed;
    int others = 0;
    for (const auto& [event, handlers] : ByEvent) {
      const auto was = before.ByEvent.find(event);
      const std::size_t had = was == before.ByEvent.end() ? 0 : was->second;
      if (handlers == had) continue;
      const std::string name = HubName(*event);
      if (name.empty()) ++others;
      if (!name.empty()) changed += name + " " + std::to_string(had) + "->" + std::to_string(handlers) + "; ";
    }
    return changed + std::to_string(others) + " events of objects";
  }

 private:
  /// The bytes allocated and not yet freed, as the allocator in use counts them.
  static long HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
#endif
  }
  /// A hub's symbol (the program exports its symbols); empty for an event that an object holds.
  static std::string HubName(const EventRoll& event) {
    Dl_info info{};
    if (dladdr(&event, &info) == 0 || !info.dli_sname || info.dli_saddr != &event) return "";
    return Demangled(info.dli_sname);
  }
  static std::string Demangled(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                            &std::free);
    return status == 0 ? plain.get() : mangled;
  }
};

}  // namespace Gearvolt
