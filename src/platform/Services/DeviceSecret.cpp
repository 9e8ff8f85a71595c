#include "platform/Services/DeviceSecret.h"

#include <fmt/format.h>

namespace Gearvolt {

std::string DeviceSecret::Of(KeyValueStore& device, Random& random) {
  std::string secret = device.GetString(Key);
  if (!secret.empty()) return secret;
  for (int part = 0; part < 4; ++part) secret += fmt::format("{:016x}", random.NextBits());
  device.SetString(Key, secret);
  device.Flush();
  return secret;
}

}  // namespace Gearvolt
