/*
 * Runs a peer's session: starting and stopping it in a role, tracking its connections, and taking
 * in packets. Receive polls the transport each frame and passes events to the connect, disconnect
 * and packet handlers, and packets go on message by message to Dispatch. Game code run on the way
 * can end the session, so state is checked again after each message. EndConnection only marks a
 * connection as closing; its entry stays until the transport reports the disconnect or the session
 * is reset.
 */
#include "platform/Net/NetworkManager.h"

#include <algorithm>
#include <exception>

#include "platform/Net/NetworkObject.h"

namespace Gearvolt {
namespace {

std::map<const World*, NetworkManager*>& Managers() {
  // Built on first use, so it does not depend on the order in which static objects are set up.
  static std::map<const World*, NetworkManager*> managers;
  return managers;
}

}  // namespace

NetworkManager::NetworkManager(World& world, Transport& transport, NetworkLimits limits)
    : _world(world), _transport(transport), _limits(limits) {
  Managers()[&world] = this;
  _transport.SetMaxPacketSize(_limits.MaxPacketSize);
  _systems.push_back(_world.AddSystem(Stage::Receive, [this](float) { Receive(); }));
  _systems.push_back(_world.AddSystem(Stage::Send, [this](float) { SendQueued(); }));
}

NetworkManager::~NetworkManager() {
  // Shutdown comes first, while For() still finds this manager for any code it runs. The systems
  // hold a pointer to this object and must be removed before it goes.
  Shutdown();
  for (int id : _systems) _world.RemoveSystem(id);
  Managers().erase(&_world);
}

NetworkManager* NetworkManager::For(const World& world) {
  auto found = Managers().find(&world);
  return found == Managers().end() ? nullptr : found->second;
}

void NetworkManager::SetConnectionData(std::string address, std::uint16_t port) {
  _address = std::move(address);
  _port = port;
}

bool NetworkManager::Listen() {
  if (_transport.Listen(_address, _port, _limits.MaxClients)) return true;
  Log::Error("Network: cannot listen on {}:{}", _address, _port);
  return false;
}

void NetworkManager::AbandonAttempt() {
  // A client already welcomed is left alone, and the caller then fails because the role is still
  // set.
  if (_role == Role::Client && !_approved) Shutdown();
}

bool NetworkManager::StartServer() {
  AbandonAttempt();
  // The role is set only once listening works, so a failed start leaves the peer idle and free to
  // try again.
  if (_role != Role::None || !Listen()) return false;
  _role = Role::Server;
  _localClient = ServerClientId;
  SpawnPlaced(-1);
  return true;
}

bool NetworkManager::StartHost() {
  AbandonAttempt();
  if (_role != Role::None || (_hostListens && !Listen())) return false;
  _role = Role::Host;
  _localClient = ServerClientId;
  ConnectionResponse response;
  // The host passes through the same approval as a remote client, with the number 0 and its own
  // payload. A refusal undoes the start completely.
  if (!Approve(ServerClientId, _payload, response)) {
    Log::Warning("Network: the host refused its own connection: {}", response.Reason);
    _transport.Close();
    Reset();
    return false;
  }
  SpawnPlaced(-1);
  if (response.CreatePlayerObject) {
    Instantiate(response.PlayerTemplate, response.Position, response.Rotation).SpawnAsPlayerObject(ServerClientId);
  }
  OnClientConnected.Raise(ServerClientId);
  return true;
}

bool NetworkManager::StartClient() {
  AbandonAttempt();
  if (_role != Role::None) return false;
  _disconnectReason.clear();
  if (!_transport.Connect(_address, _port)) {
    Log::Error("Network: cannot connect to {}:{}", _address, _port);
    return false;
  }
  _role = Role::Client;
  return true;
}

void NetworkManager::Shutdown() {
  if (_role == Role::None || _closing) return;
  _closing = true;  // despawn handlers may ask again
  // Messages already queued go out while the connections still exist.
  SendNow();
  DespawnAll();
  _transport.Close();
  Reset();
  _closing = false;
}

void NetworkManager::Reset() {
  _role = Role::None;
  _connections.clear();
  _clients.clear();
  _scenes.clear();
  _serverPeer = 0;
  _approved = false;
  _localClient = ServerClientId;
  // Starts at 1 because 0 is the server. Object numbers are not reset and run on into the next
  // session.
  _nextClient = 1;
}

std::vector<ClientId> NetworkManager::ConnectedClientIds() const {
  std::vector<ClientId> ids;
  // The host's own client has no connection and so no entry in _clients; it is added by hand.
  if (IsHost()) ids.push_back(ServerClientId);
  for (const auto& [client, peer] : _clients) ids.push_back(client);
  return ids;
}

void NetworkManager::DisconnectClient(ClientId client) {
  if (Connection* connection = ByClient(client)) EndConnection(*connection, "disconnected by the server");
}

NetworkManager::Connection* NetworkManager::ByClient(ClientId client) {
  auto peer = _clients.find(client);
  if (peer == _clients.end()) return nullptr;
  auto connection = _connections.find(peer->second);
  return connection == _connections.end() ? nullptr : &connection->second;
}

NetworkManager::Connection* NetworkManager::ServerConnection() {
  auto connection = _connections.find(_serverPeer);
  return _serverPeer == 0 || connection == _connections.end() ? nullptr : &connection->second;
}

void NetworkManager::Receive() {
  if (_role == Role::None) return;
  TransportEvent event;
  // A bounded number per frame, so that a flood cannot hold the frame.
  for (int budget = 4096; budget > 0 && _role != Role::None && _transport.Poll(event); --budget) {
    if (event.Type == TransportEvent::Kind::Connected) {
      OnConnected(event.Peer);
    } else if (event.Type == TransportEvent::Kind::Disconnected) {
      OnDisconnected(event.Peer);
    } else if (auto connection = _connections.find(event.Peer); connection != _connections.end()) {
      OnPacket(connection->second, event.Data);
    }
  }
  // Runs after the packets, so poses that arrived this frame already count.
  Interpolate();
  for (auto& [peer, connection] : _connections) {
    if (!connection.Approved && !connection.Closing && IsServer() &&
        Now() - connection.OpenedAt > _limits.HelloTimeout) {
      EndConnection(connection, "no hello in time");
    }
  }
}

void NetworkManager::OnConnected(PeerId peer) {
  Connection& connection = _connections[peer];
  connection.Peer = peer;
  connection.OpenedAt = connection.Refilled = Now();
  // A new connection starts with a full burst: 600 packets and 1 MiB at the default limits.
  connection.PacketTokens = 2.0 * _limits.PacketsPerSecond;
  connection.ByteTokens = 2.0 * _limits.BytesPerSecond;
  if (_role == Role::Client) {
    _serverPeer = peer;
    SendHello(connection);
  }
}

void NetworkManager::OnDisconnected(PeerId peer) {
  auto found = _connections.find(peer);
  // Besides the loss of the server, this covers an attempt that failed before any connection was
  // made, when _serverPeer is still 0.
  if (_role == Role::Client && (found == _connections.end() || peer == _serverPeer || _serverPeer == 0)) {
    // Copied because Reset sets _localClient back to ServerClientId before the event is raised.
    const ClientId self = _localClient;
    DespawnAll();
    Reset();
    OnClientDisconnected.Raise(self);
    return;
  }
  if (found == _connections.end()) return;
  // Both values are copied out, as the erase destroys the connection. It goes before ClientLeft,
  // so nothing done there can still find it.
  const bool approved = found->second.Approved;
  const ClientId client = found->second.Client;
  _connections.erase(found);
  if (approved) ClientLeft(client);  // its handlers may even shut the session down
}

void NetworkManager::OnPacket(Connection& connection, std::span<const std::uint8_t> packet) {
  // Only a server limits the rate; a client takes whatever its server sends.
  if (connection.Closing || (IsServer() && !Admit(connection, packet.size()))) return;
  _traffic.Received.Count(packet);
  PacketReader reader(packet);
  MessageView message{};
  // Kept apart from the connection, which a handler may have destroyed by the time the peer is
  // looked up below.
  const PeerId peer = connection.Peer;
  while (reader.Next(message)) {
    ByteReader body(message.Body);
    bool accepted = false;
    try {
      accepted = Dispatch(connection, message.Kind, body);
    } catch (const std::exception& error) {  // a handler choked on what a peer sent
      Log::Error("Network: a handler failed on a message from peer {}: {}", peer, error.what());
    }
    // A message may have ended the session, or this connection.
    if (_role == Role::None || !_connections.count(peer)) return;
    if (!accepted) Violation(connection, "a malformed or forbidden message");
    if (connection.Closing) return;
  }
  if (reader.Failed()) Violation(connection, "a message that runs past its packet");
}

// Two allowances refill with time, one for packets and one for bytes, each capped at two seconds'
// worth. At 300 packets per second, 0.1 s gives back 30, up to 600. The packet is paid for before
// the check, and going below zero in either ends the connection.
bool NetworkManager::Admit(Connection& connection, std::size_t bytes) {
  const double now = Now();
  const double elapsed = std::max(0.0, now - connection.Refilled);
  connection.Refilled = now;
  connection.PacketTokens =
      std::min(2.0 * _limits.PacketsPerSecond, connection.PacketTokens + elapsed * _limits.PacketsPerSecond);
  connection.ByteTokens =
      std::min(2.0 * _limits.BytesPerSecond, connection.ByteTokens + elapsed * _limits.BytesPerSecond);
  connection.PacketTokens -= 1.0;
  connection.ByteTokens -= static_cast<double>(bytes);
  if (connection.PacketTokens >= 0.0 && connection.ByteTokens >= 0.0) return true;
  EndConnection(connection, "flooding");
  return false;
}

void NetworkManager::Violation(Connection& connection, std::string_view what) {
  _faults.Write(LogLevel::Warning, Now(), fmt::format("Network: dropped {} from peer {}", what, connection.Peer));
  // With the default limit of 32, the 33rd bad message ends the connection. The count does not go
  // down over time.
  if (++connection.Violations > _limits.MaxViolations) EndConnection(connection, "too many bad messages");
}

void NetworkManager::EndConnection(Connection& connection, std::string_view why) {
  if (connection.Closing) return;
  _faults.Write(LogLevel::Warning, Now(),
                fmt::format("Network: ending the connection of peer {}: {}", connection.Peer, why));
  // Sent before the connection is marked and disconnected, so that a refusal queued just before
  // still leaves.
  SendPacket(connection);
  connection.Closing = true;
  _transport.Disconnect(connection.Peer);
}

}  // namespace Gearvolt
