#pragma once
/// The random secret by which a device signs in anonymously. It is made once, kept in the
/// device's own store and never shown.

#include <string>

#include "platform/Core/Random.h"
#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {

/// A static class.
class DeviceSecret {
 public:
  DeviceSecret() = delete;

  static constexpr const char* Key = "ServicesDeviceSecret";

  /// The device's secret, made from `random` (64 hex digits) and saved at once on first use.
  static std::string Of(KeyValueStore& device, Random& random);
};

}  // namespace Gearvolt
