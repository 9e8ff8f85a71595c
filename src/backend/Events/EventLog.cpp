/*
 * Writes an entry to the archive, when one is set, and then moves it into a deque of bounded
 * length. The archive row has to come first, since the move leaves the entry's strings
 * unspecified. Capacity limits the deques alone, with events and forms counted apart.
 */
#include "backend/Events/EventLog.h"

#include "platform/Json/Json.h"

namespace Gearvolt {
namespace {

template <class T>
void Keep(std::deque<T>& log, T entry, std::size_t capacity) {
  // Without this check a capacity of 0 would pop from an empty deque, which is undefined.
  if (capacity == 0) return;
  // With capacity 3, a fourth entry pushes out the first and the size stays 3.
  if (log.size() == capacity) log.pop_front();
  log.push_back(std::move(entry));
}

}  // namespace

void EventLog::Add(LoggedEvent event) {
  if (_archive) {
    JsonValue row = Json::ToValue(event.Event);
    row.Add("PlayerId", JsonValue::String(event.PlayerId));
    _archive->Append("event", event.Time, JsonText::Write(row));
  }
  Keep(_events, std::move(event), _capacity);
}

void EventLog::Add(LoggedForm form) {
  if (_archive) {
    JsonValue fields = JsonValue::Object();
    for (const auto& [name, value] : form.Fields) fields.Add(name, JsonValue::String(value));
    JsonValue row = JsonValue::Object();
    row.Add("Url", JsonValue::String(form.Url));
    row.Add("Fields", std::move(fields));
    _archive->Append("form", form.Time, JsonText::Write(row));
  }
  Keep(_forms, std::move(form), _capacity);
}

}  // namespace Gearvolt
