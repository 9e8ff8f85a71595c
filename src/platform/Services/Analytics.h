#pragma once
/// Named analytics events. The game-services platform collects them once data collection has
/// started; the second configuration platform records its own.

#include <boost/describe/class.hpp>

#include <string>

#include "platform/Core/Pending.h"
#include "platform/Json/Dictionary.h"

namespace Gearvolt {

struct AnalyticsEvent {
  std::string Name;
  Dictionary<std::string, std::string> Parameters;
};
BOOST_DESCRIBE_STRUCT(AnalyticsEvent, (), (Name, Parameters))

class Analytics {
 public:
  virtual ~Analytics() = default;

  /// Until this has succeeded, recorded events are refused.
  virtual Pending<> StartDataCollection() = 0;
  virtual Pending<> Record(AnalyticsEvent event) = 0;
};

}  // namespace Gearvolt
