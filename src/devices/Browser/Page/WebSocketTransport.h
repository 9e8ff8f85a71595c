#pragma once
/// A browser's wire to a match server: one WebSocket of binary messages, one packet each. Both
/// lanes travel reliably and in order. A browser cannot accept peers, so it never listens; a
/// server silent for as long as ENet allows is taken as gone.

#include <deque>

#include "platform/Net/Transport.h"

struct EmscriptenWebSocketOpenEvent;
struct EmscriptenWebSocketMessageEvent;
struct EmscriptenWebSocketCloseEvent;
struct EmscriptenWebSocketErrorEvent;

namespace Gearvolt {

class WebSocketTransport final : public Transport {
 public:
  static constexpr double TimeoutSeconds = 5.0;

  WebSocketTransport() = default;
  ~WebSocketTransport() override;

  bool Listen(const std::string&, std::uint16_t, int) override { return false; }
  [[nodiscard]] std::uint16_t ListenPort() const override { return 0; }
  /// Opens ws://address:port/, or wss:// on a page that came over https.
  bool Connect(const std::string& address, std::uint16_t port) override;
  void Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery) override;
  bool Poll(TransportEvent& event) override;
  void Disconnect(PeerId peer) override;
  void Flush() override {}
  void Close() override;
  [[nodiscard]] std::size_t MaxPacketSize() const override { return _maxPacketSize; }
  void SetMaxPacketSize(std::size_t bytes) override { _maxPacketSize = bytes; }

 private:
  static int OnOpen(int type, const EmscriptenWebSocketOpenEvent* event, void* self);
  static int OnMessage(int type, const EmscriptenWebSocketMessageEvent* event, void* self);
  static int OnClose(int type, const EmscriptenWebSocketCloseEvent* event, void* self);
  static int OnError(int type, const EmscriptenWebSocketErrorEvent* event, void* self);
  void Lose();
  void Release();

  int _socket = 0;
  PeerId _peer = 0;
  PeerId _nextPeer = 1;
  bool _open = false;
  double _lastHeard = 0.0;  // seconds on the page's clock
  std::deque<TransportEvent> _events;
  std::size_t _maxPacketSize = 64 * 1024;
};

}  // namespace Gearvolt
