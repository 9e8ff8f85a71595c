#pragma once
// What a running game holds at one moment: its resident memory, the world's objects and
// components, the tracked things that handles may point at, and the handlers on every event.

#include <cxxabi.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

struct Census {
  long Kilobytes = 0;
  std::size_t Objects = 0;
  std::size_t Components = 0;
  std::size_t Tracked = 0;
  std::size_t Handlers = 0;
  /// Handlers by event, for naming the one that grew.
  std::map<const EventRoll*, std::size_t> ByEvent;

  static Census Take(const World& world) {
    Census census;
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    census.Kilobytes = resident * (sysconf(_SC_PAGESIZE) / 1024);
    census.Objects = world.Objects().size();
    census.Components = world.FindAll<Component>(true).size();
    census.Tracked = Gearvolt::Tracked::LiveCount();
    EventRoll::ForEach([&census](const EventRoll& event, std::size_t handlers) {
      census.Handlers += handlers;
      census.ByEvent[&event] = handlers;
    });
    return census;
  }

  /// The counts that must come back after every match, as one line.
  [[nodiscard]] std::string Counts() const {
    return std::to_string(Objects) + " objects, " + std::to_string(Components) + " components, " +
           std::to_string(Tracked) + " tracked, " + std::to_string(Handlers) + " handlers";
  }
  [[nodiscard]] bool SameCounts(const Census& other) const {
    return Objects == other.Objects && Components == other.Components && Tracked == other.Tracked &&
           Handlers == other.Handlers;
  }

  /// The events whose handlers changed since `before`, by name where the event is a hub.
  [[nodiscard]] std::string HandlersChangedSince(const Census& before) const {
    std::string changed;
    for (const auto& [event, handlers] : ByEvent) {
      const auto was = before.ByEvent.find(event);
      const std::size_t had = was == before.ByEvent.end() ? 0 : was->second;
      if (handlers != had)
        changed += NameOf(*event) + " " + std::to_string(had) + "->" + std::to_string(handlers) + "; ";
    }
    return changed;
  }

 private:
  /// A hub's symbol (the program exports its symbols), else the event's type.
  static std::string NameOf(const EventRoll& event) {
    Dl_info info{};
    const bool named = dladdr(&event, &info) != 0 && info.dli_sname && info.dli_saddr == &event;
    const char* mangled = named ? info.dli_sname : typeid(event).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                            &std::free);
    return status == 0 ? plain.get() : mangled;
  }
};

}  // namespace Gearvolt
