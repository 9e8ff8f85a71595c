/*
 * Carries packets over one browser WebSocket and turns its callbacks into events that wait for
 * Poll. Connect only starts the attempt; the Connected event is queued once the socket opens. A
 * close, an error, a long silence or Disconnect ends in Lose, which queues a Disconnected event
 * and frees the socket, while Close frees it without an event and drops what is queued. The
 * callbacks hold `this`, so the object must not move while it has a socket.
 */
#include "devices/Browser/Page/WebSocketTransport.h"

#include <emscripten/emscripten.h>
#include <emscripten/websocket.h>

#include <string>

#include "platform/Core/Log.h"

namespace Gearvolt {
namespace {

// clang-format off
EM_JS(int, gv_page_is_secure, (), { return location.protocol === "https:" ? 1 : 0; });
// clang-format on

double Now() { return emscripten_get_now() / 1000.0; }

}  // namespace

WebSocketTransport::~WebSocketTransport() { Close(); }

bool WebSocketTransport::Connect(const std::string& address, std::uint16_t port) {
  // One socket at a time: a second Connect is refused even while the first is still opening.
  if (_socket > 0 || !emscripten_websocket_is_supported()) return false;
  // A colon marks an IPv6 address, which a URL wants in square brackets so that its colons are not
  // confused with the one before the port.
  const bool ipv6 = address.find(':') != std::string::npos;
  const std::string host = ipv6 ? "[" + address + "]" : address;
  const std::string url =
      std::string(gv_page_is_secure() ? "wss://" : "ws://") + host + ":" + std::to_string(port) + "/";
  EmscriptenWebSocketCreateAttributes attributes;
  emscripten_websocket_init_create_attributes(&attributes);
  attributes.url = url.c_str();
  attributes.protocols = nullptr;
  attributes.createOnMainThread = EM_TRUE;
  const EMSCRIPTEN_WEBSOCKET_T socket = emscripten_websocket_new(&attributes);
  if (socket <= 0) return false;
  _socket = socket;
  // Each connection gets a new number, 1 and then 2, so a Send or Disconnect still naming the
  // earlier peer does not touch the new one.
  _peer = _nextPeer++;
  _open = false;
  // The silence clock starts here, so an attempt that has not opened within TimeoutSeconds is also
  // given up by Poll.
  _lastHeard = Now();
  emscripten_websocket_set_onopen_callback(socket, this, &WebSocketTransport::OnOpen);
  emscripten_websocket_set_onmessage_callback(socket, this, &WebSocketTransport::OnMessage);
  emscripten_websocket_set_onclose_callback(socket, this, &WebSocketTransport::OnClose);
  emscripten_websocket_set_onerror_callback(socket, this, &WebSocketTransport::OnError);
  return true;
}

int WebSocketTransport::OnOpen(int, const EmscriptenWebSocketOpenEvent*, void* self) {
  auto& transport = *static_cast<WebSocketTransport*>(self);
  transport._open = true;
  transport._lastHeard = Now();
  transport._events.push_back({TransportEvent::Kind::Connected, transport._peer, {}});
  return EM_TRUE;
}

int WebSocketTransport::OnMessage(int, const EmscriptenWebSocketMessageEvent* message, void* self) {
  auto& transport = *static_cast<WebSocketTransport*>(self);
  // Set before the checks below, so even a message that is then dropped counts as a sign of life.
  transport._lastHeard = Now();
  if (message->isText || message->numBytes > transport._maxPacketSize) return EM_TRUE;  // not ours to read
  transport._events.push_back(
      {TransportEvent::Kind::Received, transport._peer, {message->data, message->data + message->numBytes}});
  return EM_TRUE;
}

int WebSocketTransport::OnClose(int, const EmscriptenWebSocketCloseEvent*, void* self) {
  static_cast<WebSocketTransport*>(self)->Lose();
  return EM_TRUE;
}

int WebSocketTransport::OnError(int, const EmscriptenWebSocketErrorEvent*, void* self) {
  static_cast<WebSocketTransport*>(self)->Lose();
  return EM_TRUE;
}

void WebSocketTransport::Lose() {
  // A failing socket can report an error and then a close. The first call sets _socket to 0, so
  // the second stops here and only one Disconnected event is queued.
  if (_socket <= 0) return;
  _events.push_back({TransportEvent::Kind::Disconnected, _peer, {}});
  Release();
}

// Safe to repeat, since _socket is 0 after the first call. _peer and the queued events stay, so
// Poll can still hand out what came before the loss.
void WebSocketTransport::Release() {
  if (_socket <= 0) return;
  emscripten_websocket_close(_socket, 1000, "");
  emscripten_websocket_delete(_socket);
  _socket = 0;
  _open = false;
}

void WebSocketTransport::Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery) {
  // A packet sent before the socket opens, to another peer or over the size limit is dropped
  // without any report to the caller.
  if (!_open || peer != _peer || packet.size() > _maxPacketSize) return;
  // The browser copies the bytes before it returns.
  emscripten_websocket_send_binary(_socket, const_cast<std::uint8_t*>(packet.data()),
                                   static_cast<std::uint32_t>(packet.size()));
}

bool WebSocketTransport::Poll(TransportEvent& event) {
  // Silence is noticed only here, so the caller must keep polling. The Disconnected event joins
  // the back of the queue, behind packets already received.
  if (_socket > 0 && Now() - _lastHeard > TimeoutSeconds) {
    Log::Warning("Network: the match server went silent");
    Lose();
  }
  // Hands out one event a call, oldest first, so a caller drains the queue by calling until it
  // gets false.
  if (_events.empty()) return false;
  event = std::move(_events.front());
  _events.pop_front();
  return true;
}

void WebSocketTransport::Disconnect(PeerId peer) {
  if (peer == _peer) Lose();
}

void WebSocketTransport::Close() {
  Release();
  _events.clear();
}

}  // namespace Gearvolt
