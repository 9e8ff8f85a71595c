#pragma once
/// Transports that live in one process and deliver at once, for tests: a MemoryNetwork joins
/// any number of them by port. With no datagrams to save, they send every frame unless told to
/// keep a wire's tick.

#include <deque>
#include <map>

#include "platform/Net/Transport.h"

namespace Gearvolt {

class MemoryTransport;

/// The shared medium; it must outlive the transports on it.
class MemoryNetwork {
 public:
  /// When set, unreliable packets are thrown away, as a lossy link would.
  bool DropUnreliable = false;

 private:
  friend class MemoryTransport;
  std::map<std::uint16_t, MemoryTransport*> _listeners;
  std::uint16_t _nextPort = 40000;
};

class MemoryTransport final : public Transport {
 public:
  explicit MemoryTransport(MemoryNetwork& network) : _network(network) {}
  ~MemoryTransport() override;

  bool Listen(const std::string& address, std::uint16_t port, int maxPeers) override;
  [[nodiscard]] std::uint16_t ListenPort() const override { return _port; }
  bool Connect(const std::string& address, std::uint16_t port) override;
  void Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery) override;
  bool Poll(TransportEvent& event) override;
  void Disconnect(PeerId peer) override;
  void Flush() override {}
  void Close() override;
  [[nodiscard]] std::size_t MaxPacketSize() const override { return _maxPacketSize; }
  void SetMaxPacketSize(std::size_t bytes) override { _maxPacketSize = bytes; }
  [[nodiscard]] double SendInterval() const override { return _sendInterval; }
  void SetSendInterval(double seconds) { _sendInterval = seconds; }

  /// Packets sent through this transport so far.
  [[nodiscard]] std::size_t PacketsSent() const { return _packetsSent; }

 private:
  struct Link {
    MemoryTransport* Remote;
    PeerId RemotePeer;
  };

  PeerId Accept(MemoryTransport& remote, PeerId remotePeer);
  void Push(TransportEvent::Kind kind, PeerId peer, std::span<const std::uint8_t> data = {});
  void Drop(PeerId peer);

  MemoryNetwork& _network;
  std::map<PeerId, Link> _links;
  std::deque<TransportEvent> _inbox;
  std::size_t _maxPacketSize = 64 * 1024;
  std::size_t _packetsSent = 0;
  double _sendInterval = 0.0;
  std::uint16_t _port = 0;
  int _maxPeers = 0;
  PeerId _nextPeer = 1;
};

}  // namespace Gearvolt
