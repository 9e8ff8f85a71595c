#pragma once
/// Who "the local player" is in a world: the network client id of this peer as a unique id.

#include <cstdint>

#include "platform/Net/NetworkManager.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class LocalClient {
 public:
  LocalClient() = delete;

  /// The local client id truncated to 32 bits; a world without a session is the host, id 0.
  [[nodiscard]] static int UniqueId(const World& world) {
    const NetworkManager* network = NetworkManager::For(world);
    return network ? static_cast<int>(static_cast<std::uint32_t>(network->LocalClientId())) : 0;
  }
};

}  // namespace Gearvolt
