#pragma once
/// What an enemy peer sends: for each declared call or replicated variable, argument blocks at
/// the edges of what it takes (found by asking the declaration what it decodes), blocks that it
/// must refuse, and the messages that carry them.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Net/NetProtocol.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Net/NetworkVariable.h"
#include "platform/Net/Rpc.h"

namespace Gearvolt {

using ByteBlock = std::vector<std::uint8_t>;

/// A static class.
class HostileCalls {
 public:
  HostileCalls() = delete;

  /// Every block `call` decodes whose values sit at the ends of their types' ranges: the
  /// largest and smallest integers, huge and tiny floats, empty and huge texts.
  static std::vector<ByteBlock> WellFormed(const RpcBase& call);
  /// Blocks the wire must turn away: NaN and infinite floats, cut short or overlong.
  static std::vector<ByteBlock> IllFormed(const RpcBase& call);
  /// Values for a variable that it takes.
  static std::vector<ByteBlock> WellFormed(const NetworkVariableBase& variable);

  static void WriteCall(MessageWriter& writer, const NetworkObject& object, std::size_t behaviour, const RpcBase& call,
                        std::span<const std::uint8_t> arguments);
  static void WriteVariable(MessageWriter& writer, const NetworkObject& object, std::size_t behaviour,
                            const NetworkVariableBase& variable, std::span<const std::uint8_t> value);
};

}  // namespace Gearvolt
