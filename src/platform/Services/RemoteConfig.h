#pragma once
/// The configurations that the services hand out: balancing through the game-services
/// configuration, offers through the second platform, which also records its own events.

#include <string>

#include "platform/Core/Event.h"
#include "platform/Core/Pending.h"
#include "platform/Services/ConfigValues.h"

namespace Gearvolt {

/// The game-services configuration: fetched once, then read by key.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  /// Completes after FetchCompleted has been raised; a failed fetch leaves the values as they were.
  virtual Pending<> Fetch() = 0;
  /// The values fetched so far; empty before the first fetch.
  [[nodiscard]] virtual const ConfigValues& Values() const = 0;

  /// Raised on the main thread when a fetch ends, whether or not it succeeded.
  Event<> FetchCompleted;
};

/// The second configuration and analytics platform.
class OffersPlatform {
 public:
  virtual ~OffersPlatform() = default;

  /// Answers whether what the platform needs is in place.
  virtual Pending<bool> CheckDependencies() = 0;
  virtual Pending<> FetchAndActivate() = 0;
  /// The activated values; empty before FetchAndActivate has succeeded.
  [[nodiscard]] virtual const ConfigValues& Values() const = 0;
  virtual Pending<> LogEvent(std::string name) = 0;
  /// The platform's standard login event.
  Pending<> LogLogin() { return LogEvent("login"); }
};

}  // namespace Gearvolt
