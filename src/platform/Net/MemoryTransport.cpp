/*
 * Connects transports by pushing events straight into each other's inbox. Every link is stored at
 * both ends, each under its own peer number together with the number the other side uses. Poll
 * hands out the queued events oldest first, and Drop removes the far half of a link without
 * calling back.
 */
#include "platform/Net/MemoryTransport.h"

namespace Gearvolt {

MemoryTransport::~MemoryTransport() { Close(); }

bool MemoryTransport::Listen(const std::string& /*address*/, std::uint16_t port, int maxPeers) {
  if (port == 0) {
    while (_network._listeners.count(_network._nextPort)) ++_network._nextPort;
    port = _network._nextPort++;
  }
  if (_network._listeners.count(port)) return false;
  _network._listeners[port] = this;
  _port = port;
  _maxPeers = maxPeers;
  return true;
}

bool MemoryTransport::Connect(const std::string& /*address*/, std::uint16_t port) {
  // The number is taken before the lookup so that a refused attempt has a peer to report. Refusal
  // shows up as a Disconnected event, not as a false return.
  const PeerId peer = _nextPeer++;
  auto listener = _network._listeners.find(port);
  if (listener == _network._listeners.end()) {
    Push(TransportEvent::Kind::Disconnected, peer);
    return true;
  }
  const PeerId remotePeer = listener->second->Accept(*this, peer);
  if (remotePeer == 0) {
    Push(TransportEvent::Kind::Disconnected, peer);
    return true;
  }
  // For a server's third client the numbers may differ: the client stores 1 -> {server, 3}, the
  // server 3 -> {client, 1}.
  _links[peer] = Link{listener->second, remotePeer};
  Push(TransportEvent::Kind::Connected, peer);
  return true;
}

PeerId MemoryTransport::Accept(MemoryTransport& remote, PeerId remotePeer) {
  // Zero can mean "full" because peer numbers start at 1.
  if (static_cast<int>(_links.size()) >= _maxPeers) return 0;
  const PeerId peer = _nextPeer++;
  _links[peer] = Link{&remote, remotePeer};
  Push(TransportEvent::Kind::Connected, peer);
  return peer;
}

void MemoryTransport::Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery) {
  auto link = _links.find(peer);
  if (link == _links.end() || packet.size() > _maxPacketSize) return;
  // Counted before the loss and receiver-size checks, so packets dropped by those still count;
  // unknown peers and packets over this side's own limit do not.
  ++_packetsSent;
  if (delivery == Delivery::Unreliable && _network.DropUnreliable) return;
  if (packet.size() > link->second.Remote->_maxPacketSize) return;
  link->second.Remote->Push(TransportEvent::Kind::Received, link->second.RemotePeer, packet);
}

bool MemoryTransport::Poll(TransportEvent& event) {
  if (_inbox.empty()) return false;
  event = std::move(_inbox.front());
  _inbox.pop_front();
  return true;
}

void MemoryTransport::Disconnect(PeerId peer) {
  auto link = _links.find(peer);
  if (link == _links.end()) return;
  // Packets already in the remote inbox stay there, ahead of its Disconnected event.
  link->second.Remote->Drop(link->second.RemotePeer);
  _links.erase(link);
  Push(TransportEvent::Kind::Disconnected, peer);
}

void MemoryTransport::Close() {
  for (auto& [peer, link] : _links) link.Remote->Drop(link.RemotePeer);
  _links.clear();
  // The closing side discards its unread events and gets no Disconnected of its own; only the
  // remotes are told. A second Close finds nothing left to do, so the destructor can follow an
  // explicit one.
  _inbox.clear();
  if (_port != 0) {
    _network._listeners.erase(_port);
    _port = 0;
  }
}

void MemoryTransport::Push(TransportEvent::Kind kind, PeerId peer, std::span<const std::uint8_t> data) {
  _inbox.push_back(TransportEvent{kind, peer, {data.begin(), data.end()}});
}

void MemoryTransport::Drop(PeerId peer) {
  if (_links.erase(peer)) Push(TransportEvent::Kind::Disconnected, peer);
}

}  // namespace Gearvolt
