#pragma once
/// The match server's side of browser peers: WebSocket connections on a TCP port, each binary
/// message one packet. Both lanes travel reliably and in order. It holds the ENet transport's
/// limits: packets over the size limit close the connection, a peer silent for the same time
/// is dropped (pings keep a quiet one alive), and one that leaves too much unread is cut off.
/// It accepts peers only; desktop peers connect over ENet.

#include <cstdint>
#include <memory>

#include "platform/Net/Transport.h"

namespace Gearvolt {

class WebSocketServerTransport final : public Transport {
 public:
  /// A peer silent for this long is taken as gone.
  static constexpr double TimeoutSeconds = 5.0;
  /// Bytes that may wait unsent for one peer before it is cut off.
  static constexpr std::size_t MaxWaitingBytes = 4 * 1024 * 1024;
  static constexpr int CloseWaitMilliseconds = 300;

  WebSocketServerTransport();
  ~WebSocketServerTransport() override;

  bool Listen(const std::string& address, std::uint16_t port, int maxPeers) override;
  [[nodiscard]] std::uint16_t ListenPort() const override;
  bool Connect(const std::string&, std::uint16_t) override { return false; }
  void Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery) override;
  bool Poll(TransportEvent& event) override;
  void Disconnect(PeerId peer) override;
  void Flush() override;
  void Close() override;
  [[nodiscard]] std::size_t MaxPacketSize() const override;
  void SetMaxPacketSize(std::size_t bytes) override;
  /// Connections accepted and not yet gone, handshaking ones included.
  [[nodiscard]] int OpenConnections() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Gearvolt
