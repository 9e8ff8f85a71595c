#include "backend/Events/EventLog.h"

namespace Gearvolt {
namespace {

template <class T>
void Keep(std::deque<T>& log, T entry, std::size_t capacity) {
  if (capacity == 0) return;
  if (log.size() == capacity) log.pop_front();
  log.push_back(std::move(entry));
}

}  // namespace

void EventLog::Add(LoggedEvent event) { Keep(_events, std::move(event), _capacity); }
void EventLog::Add(LoggedForm form) { Keep(_forms, std::move(form), _capacity); }

}  // namespace Gearvolt
