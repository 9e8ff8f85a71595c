#pragma once
/// Named analytics events. The game-services platform collects them once data collection has
/// started; the second configuration platform records its own.

#include <string>
#include <utility>
#include <vector>

#include "platform/Core/Pending.h"

namespace Gearvolt {

struct AnalyticsEvent {
  std::string Name;
  std::vector<std::pair<std::string, std::string>> Parameters;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  /// Until this has succeeded, recorded events are refused.
  virtual Pending<> StartDataCollection() = 0;
  virtual Pending<> Record(AnalyticsEvent event) = 0;
};

}  // namespace Gearvolt
