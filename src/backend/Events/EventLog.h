#pragma once
/// Analytics events and form rows as the backend receives them, kept in a bounded log: the
/// oldest entries drop out once it is full.

#include <cstddef>
#include <deque>
#include <string>

#include "platform/Services/Analytics.h"
#include "platform/Services/WebRequests.h"
#include "platform/Store/RecordLog.h"

namespace Gearvolt {

struct LoggedEvent {
  std::string PlayerId;
  AnalyticsEvent Event;
  double Time = 0.0;
};

struct LoggedForm {
  std::string Url;
  FormFields Fields;
  double Time = 0.0;
};

class EventLog {
 public:
  explicit EventLog(std::size_t capacity = 4096) : _capacity(capacity) {}
  /// Keeps every entry in `archive` as well, as rows "event" and "form"; null keeps none.
  void SetArchive(RecordLog* archive) { _archive = archive; }

  void Add(LoggedEvent event);
  void Add(LoggedForm form);
  [[nodiscard]] const std::deque<LoggedEvent>& Events() const { return _events; }
  [[nodiscard]] const std::deque<LoggedForm>& Forms() const { return _forms; }

 private:
  std::size_t _capacity;
  RecordLog* _archive = nullptr;
  std::deque<LoggedEvent> _events;
  std::deque<LoggedForm> _forms;
};

}  // namespace Gearvolt
