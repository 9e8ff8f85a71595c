/*
 * Joins two transports behind one set of peer numbers. PollSide turns a wire's own number into an
 * outer one on the way in, and `_routes` leads back to the wire for Send and Disconnect. `_routes`
 * and `_outer` mirror each other and must change together.
 */
#include "devices/Transport/MatchTransport.h"

namespace Gearvolt {

Transport& MatchTransport::Of(Side side) {
  if (side == Side::Enet) return _enet;
  return _web;
}

bool MatchTransport::Listen(const std::string& address, std::uint16_t port, int maxPeers) {
  if (!_enet.Listen(address, port, maxPeers)) return false;
  // Uses the port ENet really got, so asking for port 0 still puts both on one number.
  if (_web.Listen(address, _enet.ListenPort(), maxPeers)) return true;
  _enet.Close();
  return false;
}

bool MatchTransport::Connect(const std::string& address, std::uint16_t port) { return _enet.Connect(address, port); }

PeerId MatchTransport::Outer(Side side, PeerId inner) {
  // Both wires count from 1, so peer 1 on each must become two outer numbers, such as 1 and 2.
  auto known = _outer.find({side, inner});
  if (known != _outer.end()) return known->second;
  const PeerId id = _next++;
  _outer[{side, inner}] = id;
  _routes[id] = {side, inner};
  return id;
}

void MatchTransport::Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery) {
  auto found = _routes.find(peer);
  if (found != _routes.end()) Of(found->second.Wire).Send(found->second.Inner, packet, delivery);
}

bool MatchTransport::PollSide(Side side, TransportEvent& event) {
  if (!Of(side).Poll(event)) return false;
  const PeerId outer = Outer(side, event.Peer);
  if (event.Type == TransportEvent::Kind::Disconnected) {
    _outer.erase({side, event.Peer});
    _routes.erase(outer);
  }
  // Replaced last, because the erase above still needs the wire's own number.
  event.Peer = outer;
  return true;
}

bool MatchTransport::Poll(TransportEvent& event) {
  const Side first = _webFirst ? Side::Web : Side::Enet;
  const Side second = _webFirst ? Side::Enet : Side::Web;
  // Swapping the order on each call keeps a busy wire from starving the other.
  _webFirst = !_webFirst;
  return PollSide(first, event) || PollSide(second, event);
}

void MatchTransport::Disconnect(PeerId peer) {
  auto found = _routes.find(peer);
  if (found != _routes.end()) Of(found->second.Wire).Disconnect(found->second.Inner);
}

void MatchTransport::Flush() {
  _enet.Flush();
  _web.Flush();
}

void MatchTransport::Close() {
  _enet.Close();
  _web.Close();
  // The web side counts from 1 again after closing, so a stale entry would give a new browser an
  // old peer's number.
  _routes.clear();
  _outer.clear();
}

void MatchTransport::SetMaxPacketSize(std::size_t bytes) {
  _enet.SetMaxPacketSize(bytes);
  _web.SetMaxPacketSize(bytes);
}

}  // namespace Gearvolt
