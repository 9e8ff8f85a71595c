#pragma once
/// What the networking layer needs from a wire: connections to peers that carry whole packets,
/// reliable and ordered or unreliable, and a queue of events polled once a frame.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Gearvolt {

/// A transport's own number for one connection; never reused while the transport lives.
using PeerId = std::uint32_t;

enum class Delivery : std::uint8_t { Reliable, Unreliable };

struct TransportEvent {
  enum class Kind : std::uint8_t { Connected, Disconnected, Received };
  Kind Type = Kind::Received;
  PeerId Peer = 0;
  std::vector<std::uint8_t> Data;
};

class Transport {
 public:
  Transport() = default;
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;
  virtual ~Transport() = default;

  /// Accepts remote peers on `port`, 0 for any free one; false when it cannot.
  virtual bool Listen(const std::string& address, std::uint16_t port, int maxPeers) = 0;
  /// The port accepted on, once listening.
  [[nodiscard]] virtual std::uint16_t ListenPort() const = 0;
  /// Starts connecting; a Connected or a Disconnected event for the new peer follows.
  virtual bool Connect(const std::string& address, std::uint16_t port) = 0;
  virtual void Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery) = 0;
  /// The next event, if any; never blocks.
  virtual bool Poll(TransportEvent& event) = 0;
  /// Ends one connection once what is queued for it has gone; a Disconnected event follows.
  virtual void Disconnect(PeerId peer) = 0;
  /// Puts queued packets on the wire now.
  virtual void Flush() = 0;
  /// Delivers what is queued, then closes every connection; raises no events.
  virtual void Close() = 0;
  /// Packets larger than this are neither sent nor delivered.
  [[nodiscard]] virtual std::size_t MaxPacketSize() const = 0;
  virtual void SetMaxPacketSize(std::size_t bytes) = 0;
  /// Seconds between the layer's packets to each peer. Over a real wire a tick's messages share
  /// one datagram, its headers and its acknowledgement; zero sends at the end of every frame.
  [[nodiscard]] virtual double SendInterval() const { return 0.05; }
};

}  // namespace Gearvolt
