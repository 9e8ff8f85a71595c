/*
 * Takes a connection from its first message to its end and routes what arrives in between. A
 * client says hello; the server checks it, asks the game's approval, and either welcomes the
 * client and shows it the scenes and objects, or refuses it with a reason. Dispatch holds both
 * sides to that order by accepting only handshake messages until approval is given. When an
 * approved client leaves, its objects and any scene load waiting on it are settled here.
 */
#include <algorithm>
#include <exception>

#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"

namespace Gearvolt {

void NetworkManager::SendHello(Connection& connection) {
  ByteWriter& body = Begin(connection, MessageKind::Hello);
  body.UInt32(ProtocolMagic);
  body.UInt32(_protocolVersion);
  body.Bytes(_payload);
  End(connection);
}

// Returns true on every path, because a bad hello has already ended the connection and needs no
// violation on top. Wrong magic or a malformed body gets no Refuse message, as the sender may not
// speak this protocol at all.
bool NetworkManager::OnHello(Connection& connection, ByteReader& body) {
  const std::uint32_t magic = body.UInt32();
  const std::uint32_t version = body.UInt32();
  const std::vector<std::uint8_t> payload = body.Bytes();
  if (body.Failed() || !body.AtEnd() || magic != ProtocolMagic) {
    EndConnection(connection, "a malformed hello");
    return true;
  }
  if (version != _protocolVersion) {
    Refuse(connection, fmt::format("protocol version {} does not match the server's {}", version, _protocolVersion));
    return true;
  }
  if (payload.size() > _limits.MaxPayloadSize) {
    Refuse(connection, fmt::format("connection payload over {} bytes", _limits.MaxPayloadSize));
    return true;
  }
  // A host's own client is not in _clients, so a limit of 32 allows 32 remote clients besides it.
  if (static_cast<int>(_clients.size()) >= _limits.MaxClients) {
    Refuse(connection, "the server is full");
    return true;
  }
  const ClientId client = _nextClient;
  ConnectionResponse response;
  if (!Approve(client, payload, response)) {
    Refuse(connection, response.Reason.empty() ? std::string("refused by the server") : response.Reason);
    return true;
  }
  // The number is used up only on approval, so a refused joiner leaves it for the next one.
  ++_nextClient;
  connection.Client = client;
  Admitted(connection, response);
  return true;
}

bool NetworkManager::Approve(ClientId client, std::span<const std::uint8_t> payload, ConnectionResponse& response) {
  // A fresh response is approved by default. With no check set, or one that leaves the response
  // alone, the client gets in.
  response = ConnectionResponse{};
  if (!_approval) return true;
  try {
    _approval(ConnectionRequest{client, payload}, response);
  } catch (const std::exception& error) {
    // A payload the game cannot read is the joiner's fault, not a reason to stop serving.
    response = ConnectionResponse{};
    response.Approved = false;
    response.Reason = fmt::format("unreadable connection payload: {}", error.what());
  }
  // A missing template costs the client its player object, not its place. Callers can therefore
  // instantiate PlayerTemplate without checking it again.
  if (response.Approved && response.CreatePlayerObject && !_templates.count(response.PlayerTemplate)) {
    Log::Error("Network: no template '{}' for the player object", response.PlayerTemplate);
    response.CreatePlayerObject = false;
  }
  return response.Approved;
}

void NetworkManager::Admitted(Connection& connection, const ConnectionResponse& response) {
  connection.Approved = true;
  _clients[connection.Client] = connection.Peer;
  // The welcome must be queued first, since a client rejects scene and spawn messages until it has
  // been welcomed.
  ByteWriter& welcome = Begin(connection, MessageKind::Welcome);
  welcome.PackedUnsigned(connection.Client);
  End(connection);
  for (const auto& [name, scene] : _scenes) {  // loaded or still loading here
    ByteWriter& load = Begin(connection, MessageKind::SceneLoad);
    load.String(name);
    End(connection);
  }
  // The empty name stands for objects outside the additive scenes; those need no report of a scene
  // loaded.
  ShowScene(connection, std::string());
  if (response.CreatePlayerObject) {
    Instantiate(response.PlayerTemplate, response.Position, response.Rotation).SpawnAsPlayerObject(connection.Client);
  }
  // Raised last, so handlers find the client listed and its player object, if it has one, spawned.
  OnClientConnected.Raise(connection.Client);
}

void NetworkManager::Refuse(Connection& connection, const std::string& reason) {
  ByteWriter& body = Begin(connection, MessageKind::Refuse);
  // Only the text sent is cut to MaxNameSize; the log line keeps the whole reason. EndConnection
  // sends the queue before it disconnects, which is what gets this message out.
  body.String(reason.substr(0, _limits.MaxNameSize));
  End(connection);
  EndConnection(connection, "refused: " + reason);
}

bool NetworkManager::OnWelcome(ByteReader& body) {
  const std::uint64_t client = body.PackedUnsigned();
  if (body.Failed() || !body.AtEnd() || _approved) return false;
  _approved = true;
  _localClient = client;
  OnClientConnected.Raise(client);
  return true;
}

bool NetworkManager::OnRefuse(ByteReader& body) {
  std::string reason = body.String();
  if (body.Failed()) return false;
  // Reset leaves the reason alone, so it can still be read after the disconnect; the next
  // StartClient clears it.
  _disconnectReason = std::move(reason);
  Log::Warning("Network: the server refused the connection: {}", _disconnectReason);
  return true;
}

void NetworkManager::ClientLeft(ClientId client) {
  _clients.erase(client);
  // Its player object goes; what else it owned returns to the server.
  std::vector<NetworkObject*> owned;
  for (const auto& [id, object] : _spawned) {
    if (object->OwnerClientId() == client) owned.push_back(object);
  }
  for (NetworkObject* object : owned) {
    if (object->IsPlayerObject()) {
      DespawnObject(*object, true, true);
    } else {
      ChangeOwner(*object, ServerClientId);
    }
  }
  std::vector<std::string> waitedOn;
  for (auto& [name, scene] : _scenes) {
    // The departed client may have been the last one a scene was waiting for. The names are
    // checked after the loop, so that code run on completion may alter _scenes.
    if (scene.Waiting.erase(client)) waitedOn.push_back(name);
  }
  for (const std::string& name : waitedOn) CheckSceneDone(name);
  OnClientDisconnected.Raise(client);
}

// False means the message is not allowed now or its handler rejected it, and the caller counts a
// violation. A second hello or welcome, or an unknown kind, ends up in a default branch.
bool NetworkManager::Dispatch(Connection& connection, MessageKind kind, ByteReader& body) {
  if (IsServer()) {
    if (!connection.Approved) {
      if (kind == MessageKind::Hello) return OnHello(connection, body);
      EndConnection(connection, "a message before its hello");
      return true;
    }
    switch (kind) {
      case MessageKind::SceneLoaded:
        return OnSceneLoaded(connection, body);
      case MessageKind::Call:
        return OnCall(connection, body);
      case MessageKind::Variable:
        return OnVariable(connection, body);
      case MessageKind::Pose:
        return OnPose(connection, body);
      default:
        return false;
    }
  }
  if (!_approved) {
    if (kind == MessageKind::Welcome) return OnWelcome(body);
    if (kind == MessageKind::Refuse) return OnRefuse(body);
    return false;
  }
  switch (kind) {
    case MessageKind::SceneLoad:
      return OnSceneLoad(body);
    case MessageKind::Spawn:
      return OnSpawn(body);
    case MessageKind::Despawn:
      return OnDespawn(body);
    case MessageKind::Ownership:
      return OnOwnership(body);
    case MessageKind::Call:
      return OnCall(connection, body);
    case MessageKind::Variable:
      return OnVariable(connection, body);
    case MessageKind::Pose:
      return OnPose(connection, body);
    default:
      return false;
  }
}

}  // namespace Gearvolt
