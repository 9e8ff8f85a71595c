#pragma once
/// The robot's pose, written by its owner (the human's client, or the server for a bot) and
/// followed by every other peer.

#include "platform/Net/NetworkTransform.h"

namespace Gearvolt {

class NetworkClientTransform final : public NetworkTransform {
 public:
  /// A child's pose rides with its parent and is never sent.
  explicit NetworkClientTransform(bool isChild = false) : IsChild(isChild) {
    if (IsChild) SetCanCommitToTransform(false);
  }

  const bool IsChild;

  [[nodiscard]] bool IsServerAuthoritative() const override { return false; }
};

}  // namespace Gearvolt
