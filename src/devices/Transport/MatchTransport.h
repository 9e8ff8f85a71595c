#pragma once
/// The match server's wire: ENet for desktop peers and WebSocket for browsers, on one port
/// number (UDP and TCP), so that phones and desktops meet in one match. It numbers the peers of
/// both itself; connecting goes out over ENet.

#include <map>

#include "devices/Transport/EnetTransport.h"
#include "devices/Transport/WebSocketServerTransport.h"

namespace Gearvolt {

class MatchTransport final : public Transport {
 public:
  /// Listens on both; false unless both can take the port.
  bool Listen(const std::string& address, std::uint16_t port, int maxPeers) override;
  [[nodiscard]] std::uint16_t ListenPort() const override { return _enet.ListenPort(); }
  bool Connect(const std::string& address, std::uint16_t port) override;
  void Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery) override;
  bool Poll(TransportEvent& event) override;
  void Disconnect(PeerId peer) override;
  void Flush() override;
  void Close() override;
  [[nodiscard]] std::size_t MaxPacketSize() const override { return _enet.MaxPacketSize(); }
  void SetMaxPacketSize(std::size_t bytes) override;

 private:
  enum class Side : std::uint8_t { Enet, Web };
  struct Route {
    Side Wire;
    PeerId Inner;
  };
  [[nodiscard]] Transport& Of(Side side);
  PeerId Outer(Side side, PeerId inner);
  bool PollSide(Side side, TransportEvent& event);

  EnetTransport _enet;
  WebSocketServerTransport _web;
  std::map<PeerId, Route> _routes;
  std::map<std::pair<Side, PeerId>, PeerId> _outer;
  PeerId _next = 1;
  bool _webFirst = false;  // the two wires take turns at being read first
};

}  // namespace Gearvolt
