#pragma once
/// The form of a fuzz input that stands for traffic: packets one after another, each a control
/// byte (bits 0-1: frames to run after it, bit 2: unreliable), a 16-bit little-endian length and
/// the packet's bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Net/Transport.h"

namespace Gearvolt {

struct ScriptedPacket {
  int FramesAfter = 1;
  Delivery Way = Delivery::Reliable;
  std::span<const std::uint8_t> Bytes;
};

/// A static class.
class PacketScript {
 public:
  PacketScript() = delete;

  static std::vector<ScriptedPacket> Read(std::span<const std::uint8_t> input) {
    std::vector<ScriptedPacket> packets;
    std::size_t at = 0;
    while (at + 3 <= input.size()) {
      const std::uint8_t control = input[at];
      const std::size_t length = std::min<std::size_t>(input[at + 1] | (input[at + 2] << 8), input.size() - at - 3);
      packets.push_back({1 + (control & 3), (control & 4) ? Delivery::Unreliable : Delivery::Reliable,
                         input.subspan(at + 3, length)});
      at += 3 + length;
    }
    return packets;
  }

  static void Append(std::vector<std::uint8_t>& script, std::span<const std::uint8_t> packet, int framesAfter = 1,
                     Delivery way = Delivery::Reliable) {
    const std::size_t length = std::min<std::size_t>(packet.size(), 0xFFFF);
    script.push_back(static_cast<std::uint8_t>(((framesAfter - 1) & 3) | (way == Delivery::Unreliable ? 4 : 0)));
    script.push_back(static_cast<std::uint8_t>(length & 0xFF));
    script.push_back(static_cast<std::uint8_t>(length >> 8));
    script.insert(script.end(), packet.begin(), packet.begin() + static_cast<std::ptrdiff_t>(length));
  }
};

}  // namespace Gearvolt
