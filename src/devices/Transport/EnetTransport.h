#pragma once
/// The UDP transport of desktop peers and the match server: channel 0 carries reliable, ordered
/// packets and channel 1 unreliable, sequenced ones.

#include <cstdint>
#include <deque>
#include <map>

#include "platform/Net/Transport.h"

// The library's own names, declared ahead so that its header stays out of ours.
struct _ENetHost;  // NOLINT(bugprone-reserved-identifier)
struct _ENetPeer;  // NOLINT(bugprone-reserved-identifier)

namespace Gearvolt {

class EnetTransport final : public Transport {
 public:
  EnetTransport();
  ~EnetTransport() override;

  bool Listen(const std::string& address, std::uint16_t port, int maxPeers) override;
  [[nodiscard]] std::uint16_t ListenPort() const override { return _listenPort; }
  bool Connect(const std::string& address, std::uint16_t port) override;
  void Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery) override;
  bool Poll(TransportEvent& event) override;
  void Disconnect(PeerId peer) override;
  void Flush() override;
  /// Waits at most `CloseWaitMilliseconds` for queued packets to be acknowledged.
  void Close() override;
  [[nodiscard]] std::size_t MaxPacketSize() const override { return _maxPacketSize; }
  void SetMaxPacketSize(std::size_t bytes) override;

  static constexpr int CloseWaitMilliseconds = 300;
  /// A peer silent for this long is taken as gone.
  static constexpr std::uint32_t TimeoutMilliseconds = 5000;

 private:
  PeerId Track(_ENetPeer* peer);
  void ApplyLimits();
  void Destroy();

  _ENetHost* _host = nullptr;
  std::map<PeerId, _ENetPeer*> _peers;
  std::size_t _maxPacketSize = 64 * 1024;
  std::uint16_t _listenPort = 0;
  PeerId _nextPeer = 1;
};

}  // namespace Gearvolt
