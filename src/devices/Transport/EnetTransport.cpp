/*
 * Carries packets over ENet, giving each remote peer a number of our own. Listen or Connect
 * creates the one host, Track numbers its peers, and Poll turns ENet's events into transport
 * events. The number travels in the peer's user pointer, while `_peers` leads back from number to
 * peer. ENet does its network work inside Poll, Flush and Close, so the owner must keep polling.
 */
#include "devices/Transport/EnetTransport.h"

#include <enet/enet.h>

#include <chrono>

#include "platform/Core/Log.h"

namespace Gearvolt {
namespace {

constexpr enet_uint8 ReliableChannel = 0;
constexpr enet_uint8 UnreliableChannel = 1;
constexpr std::size_t ChannelCount = 2;

/// ENet's library-wide set-up, held while any transport lives.
int& Users() {
  static int users = 0;
  return users;
}

PeerId IdOf(const ENetPeer* peer) { return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data)); }

}  // namespace

EnetTransport::EnetTransport() {
  // The count rises even when start-up fails, so each destructor has one matching step down.
  if (Users()++ == 0 && enet_initialize() != 0) Log::Error("Network: ENet failed to start");
}

EnetTransport::~EnetTransport() {
  // The host must go before the library is shut down under it.
  Close();
  if (--Users() == 0) enet_deinitialize();
}

void EnetTransport::SetMaxPacketSize(std::size_t bytes) {
  _maxPacketSize = bytes;
  if (_host) ApplyLimits();
}

void EnetTransport::ApplyLimits() {
  // Every datagram goes through the range coder, which ENet keeps only where it saves bytes.
  if (!_host->compressor.context) enet_host_compress_with_range_coder(_host);
  _host->maximumPacketSize = _maxPacketSize;
  // Bounds what a peer can make us hold while reassembling fragments.
  _host->maximumWaitingData = 4 * _maxPacketSize;
}

bool EnetTransport::Listen(const std::string& address, std::uint16_t port, int maxPeers) {
  if (_host) return false;
  ENetAddress bind{};
  if (enet_address_set_host(&bind, address.c_str()) != 0) return false;
  bind.port = port;
  _host = enet_host_create(&bind, static_cast<std::size_t>(maxPeers) + 4, ChannelCount, 0, 0);
  if (!_host) return false;
  ApplyLimits();
  ENetAddress bound{};
  // Reads the port back from the socket, since port 0 lets the system choose one.
  enet_socket_get_address(_host->socket, &bound);
  _listenPort = bound.port;
  return true;
}

bool EnetTransport::Connect(const std::string& address, std::uint16_t port) {
  // An existing host is reused, also one left by a failed attempt. A host made here has a single
  // peer slot, so a second connection fails while the first holds it.
  if (!_host) _host = enet_host_create(nullptr, 1, ChannelCount, 0, 0);
  if (!_host) return false;
  ApplyLimits();
  ENetAddress remote{};
  if (enet_address_set_host(&remote, address.c_str()) != 0) return false;
  remote.port = port;
  ENetPeer* peer = enet_host_connect(_host, &remote, ChannelCount, 0);
  if (!peer) return false;
  // Numbered before the handshake ends, so Poll finds the number already set. True means only that
  // the attempt has begun; its outcome arrives as an event.
  Track(peer);
  return true;
}

PeerId EnetTransport::Track(ENetPeer* peer) {
  // Numbers start at 1, so a null user pointer can mean a peer not yet tracked.
  const PeerId id = _nextPeer++;
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the peer's id rides in enet's user pointer, never dereferenced
  peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
  // Equal lower and upper bounds make the timeout the same whatever the round-trip time; 0 keeps
  // ENet's default limit.
  enet_peer_timeout(peer, 0, TimeoutMilliseconds, TimeoutMilliseconds);
  _peers[id] = peer;
  return id;
}

void EnetTransport::Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery) {
  auto found = _peers.find(peer);
  if (found == _peers.end() || packet.size() > _maxPacketSize) return;
  const bool reliable = delivery == Delivery::Reliable;
  ENetPacket* message = enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // ENet owns the packet once it is queued; on failure it is still ours to destroy.
  if (enet_peer_send(found->second, reliable ? ReliableChannel : UnreliableChannel, message) != 0) {
    enet_packet_destroy(message);
  }
}

bool EnetTransport::Poll(TransportEvent& event) {
  if (!_host) return false;
  ENetEvent got{};
  while (enet_host_service(_host, &got, 0) > 0) {
    switch (got.type) {
      case ENET_EVENT_TYPE_CONNECT:
        // A peer we called already has its number; one that called us gets it here.
        event = TransportEvent{TransportEvent::Kind::Connected, got.peer->data ? IdOf(got.peer) : Track(got.peer), {}};
        return true;
      case ENET_EVENT_TYPE_DISCONNECT:
        event = TransportEvent{TransportEvent::Kind::Disconnected, IdOf(got.peer), {}};
        _peers.erase(event.Peer);
        // ENet reuses peer slots without clearing this pointer. Left set, the next peer in the
        // slot would pass for tracked and carry a number no longer in `_peers`.
        got.peer->data = nullptr;
        return true;
      case ENET_EVENT_TYPE_RECEIVE:
        // The bytes are copied into the event before the packet is destroyed.
        event = TransportEvent{TransportEvent::Kind::Received,
                               IdOf(got.peer),
                               {got.packet->data, got.packet->data + got.packet->dataLength}};
        enet_packet_destroy(got.packet);
        return true;
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
  return false;
}

void EnetTransport::Disconnect(PeerId peer) {
  auto found = _peers.find(peer);
  // Queued packets go out first. The peer stays in `_peers` until Poll reports its disconnection.
  if (found != _peers.end()) enet_peer_disconnect_later(found->second, 0);
}

void EnetTransport::Flush() {
  if (_host) enet_host_flush(_host);
}

void EnetTransport::Close() {
  if (!_host) return;
  for (auto& [id, peer] : _peers) enet_peer_disconnect_later(peer, 0);
  // Let what is queued go out and be acknowledged, for a bounded time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CloseWaitMilliseconds);
  ENetEvent got{};
  while (!_peers.empty() && std::chrono::steady_clock::now() < deadline) {
    if (enet_host_service(_host, &got, 10) <= 0) continue;
    // Peers leave the map as they confirm, which can end the wait early. No events reach the
    // caller from here, and packets that arrive are discarded.
    if (got.type == ENET_EVENT_TYPE_DISCONNECT) _peers.erase(IdOf(got.peer));
    if (got.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(got.packet);
  }
  Destroy();
}

void EnetTransport::Destroy() {
  // Peers live inside the host, so they are reset and forgotten before it is destroyed.
  // `_nextPeer` runs on, so old numbers are not given out again.
  for (auto& [id, peer] : _peers) enet_peer_reset(peer);
  _peers.clear();
  enet_host_destroy(_host);
  _host = nullptr;
  _listenPort = 0;
}

}  // namespace Gearvolt
