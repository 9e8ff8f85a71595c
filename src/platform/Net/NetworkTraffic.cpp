/*
 * Carries remote calls, variable changes and poses between server and clients. A sender writes the
 * object id, the behaviour index and, for calls and variables, a member index, followed by the
 * payload; the receiver uses Locate to turn the first two back into a behaviour. The server checks
 * what a client sends against ownership and permissions, and relays accepted variables and poses
 * to other clients that see the object. Calls and variables go out reliably, poses unreliably. The
 * receiving methods return false for a message they reject, and true also for one they ignore.
 */
#include <algorithm>

#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Net/NetworkTransform.h"
#include "platform/Net/NetworkVariable.h"
#include "platform/Net/Rpc.h"

namespace Gearvolt {
void NetworkManager::Deliver(RpcBase& call, std::span<const std::uint8_t> arguments, ClientId sender) {
  // Saves the outer sender, because a handler may send another call that is delivered here before
  // it returns; restoring it keeps the outer handler's sender right.
  const ClientId previous = std::exchange(_rpcSender, sender);
  ByteReader reader(arguments);
  if (!call.Invoke(reader)) Log::Error("Network: {} could not decode its own arguments", call.Name());
  _rpcSender = previous;
}

void NetworkManager::Relay(const NetworkObject& object, MessageKind kind, std::span<const std::uint8_t> body,
                           Delivery delivery, const Connection* except, const NetworkVariableBase* variable) {
  for (auto& [peer, connection] : _connections) {
    if (&connection == except || !connection.Visible.count(object.Id())) continue;
    // The variable is null for poses; when it is set, clients without read permission get nothing.
    if (variable && !variable->CanRead(connection.Client)) continue;
    Begin(connection, kind, delivery).Raw(body);
    End(connection, delivery);
  }
}

void NetworkManager::SendCall(RpcBase& call, const ByteWriter& arguments, const std::vector<ClientId>* targets) {
  NetworkBehaviour& behaviour = call.Behaviour();
  NetworkObject* object = behaviour._networkObject;
  if (!object || !object->IsSpawned() || _role == Role::None) {
    _faults.Write(LogLevel::Warning, Now(), fmt::format("Network: {} dropped: no spawned object", call.Name()));
    return;
  }
  ByteWriter body;
  body.PackedUnsigned(object->Id());
  body.PackedUnsigned(static_cast<std::uint64_t>(behaviour._index));
  body.PackedUnsigned(static_cast<std::uint64_t>(call.Index()));
  body.Raw(arguments.Data());
  if (call.ToServer()) {
    SendServerCall(call, *object, arguments, body);
  } else {
    SendClientCall(call, *object, arguments, body, targets);
  }
}

void NetworkManager::SendServerCall(RpcBase& call, const NetworkObject& object, const ByteWriter& arguments,
                                    const ByteWriter& body) {
  // The same rule as in OnCall, checked here so that a wrong sender is logged locally and nothing
  // is sent.
  if (call.Sender() == RpcSender::Owner && object.OwnerClientId() != _localClient) {
    _faults.Write(LogLevel::Warning, Now(), fmt::format("Network: {} may be sent by its owner only", call.Name()));
  } else if (IsHost()) {
    // The host runs the call straight from the encoded arguments, so it decodes them as a remote
    // peer would.
    Deliver(call, arguments.Data(), _localClient);
  } else if (Connection* server = ServerConnection(); server && _approved) {
    Queue(*server, MessageKind::Call, body, Delivery::Reliable);
  }  // a server that is no client does not call itself
}

void NetworkManager::SendClientCall(RpcBase& call, const NetworkObject& object, const ByteWriter& arguments,
                                    const ByteWriter& body, const std::vector<ClientId>* targets) {
  if (!IsServer()) {
    _faults.Write(LogLevel::Warning, Now(), fmt::format("Network: only the server sends {}", call.Name()));
    return;
  }
  const auto chosen = [targets](ClientId client) {
    // Null targets means everyone, while an empty list means no one.
    return !targets || std::find(targets->begin(), targets->end(), client) != targets->end();
  };
  // Remote peers first, so that calls made by the host's own handler follow this one.
  for (auto& [peer, connection] : _connections) {
    if (connection.Visible.count(object.Id()) && chosen(connection.Client)) {
      Queue(connection, MessageKind::Call, body, Delivery::Reliable);
    }
  }
  if (IsHost() && chosen(ServerClientId)) Deliver(call, arguments.Data(), ServerClientId);
}

// A null object means the message can be ignored, or that it could not be read, which the caller
// tells by Failed. An object with a null result means the behaviour index is out of range.
NetworkBehaviour* NetworkManager::Locate(Connection& connection, ByteReader& body, NetworkObject*& object) {
  const NetworkObjectId id = body.PackedUnsigned();
  const std::uint64_t index = body.PackedUnsigned();
  object = body.Failed() ? nullptr : FindObject(id);
  // An object gone meanwhile, or one this client was never shown, is dropped quietly.
  if (object && IsServer() && !connection.Visible.count(id)) object = nullptr;
  if (!object || index >= object->Behaviours().size()) return nullptr;
  return object->Behaviours()[static_cast<std::size_t>(index)];
}

bool NetworkManager::OnCall(Connection& connection, ByteReader& body) {
  NetworkObject* object = nullptr;
  NetworkBehaviour* behaviour = Locate(connection, body, object);
  if (!object) return !body.Failed();
  const std::uint64_t index = body.PackedUnsigned();
  if (!behaviour || body.Failed() || index >= behaviour->_calls.size()) return false;
  RpcBase& call = *behaviour->_calls[static_cast<std::size_t>(index)];
  // A call marked for the server runs only there, and one for clients only on clients; the wrong
  // direction is rejected.
  if (call.ToServer() != IsServer()) return false;
  if (IsServer() && call.Sender() == RpcSender::Owner && object->OwnerClientId() != connection.Client) return false;
  // On a client the sender is recorded as the server.
  const ClientId previous = std::exchange(_rpcSender, IsServer() ? connection.Client : ServerClientId);
  const bool ran = call.Invoke(body);
  _rpcSender = previous;
  return ran;
}

void NetworkManager::WriteVariable(const NetworkVariableBase& variable, ByteWriter& body) const {
  const NetworkBehaviour& behaviour = variable.Behaviour();
  body.PackedUnsigned(behaviour._networkObject->Id());
  body.PackedUnsigned(static_cast<std::uint64_t>(behaviour._index));
  body.PackedUnsigned(static_cast<std::uint64_t>(variable.Index()));
  variable.Write(body);
}

void NetworkManager::VariableWritten(NetworkVariableBase& variable) {
  NetworkObject* object = variable.Behaviour()._networkObject;
  // Writes before the spawn send nothing; WriteSpawn later carries the value the variable has by
  // then.
  if (!object || !object->IsSpawned()) return;
  ByteWriter body;
  WriteVariable(variable, body);
  if (IsServer()) {
    Relay(*object, MessageKind::Variable, body.Data(), Delivery::Reliable, nullptr, &variable);
  } else if (Connection* server = ServerConnection(); server && _approved) {
    Queue(*server, MessageKind::Variable, body, Delivery::Reliable);
  }
}

bool NetworkManager::OnVariable(Connection& connection, ByteReader& body) {
  // Keeps the undecoded bytes, so that Relay can pass on the message as it came, ids included.
  const std::span<const std::uint8_t> whole = body.Raw(body.Remaining());
  ByteReader reader(whole);
  NetworkObject* object = nullptr;
  NetworkBehaviour* behaviour = Locate(connection, reader, object);
  if (!object) return !reader.Failed();
  const std::uint64_t index = reader.PackedUnsigned();
  if (!behaviour || reader.Failed() || index >= behaviour->_variables.size()) return false;
  NetworkVariableBase& variable = *behaviour->_variables[static_cast<std::size_t>(index)];
  if (!IsServer()) {
    // An owner that writes this variable keeps its own value and ignores the server's.
    if (variable.WritePermission() == NetworkPermission::Owner && object->IsOwner()) return true;
    return variable.Read(reader, true);
  }
  if (variable.WritePermission() != NetworkPermission::Owner || object->OwnerClientId() != connection.Client) {
    return false;
  }
  // Tests a copy of the reader, so a bad value is refused before it is relayed and Read still
  // starts at the value.
  ByteReader check = reader;
  if (!variable.Check(check)) return false;
  // Queued before Read, so clients get this value ahead of anything the server sends reliably in
  // response to it.
  Relay(*object, MessageKind::Variable, whole, Delivery::Reliable, &connection, &variable);
  return variable.Read(reader, true);
}

void NetworkManager::Interpolate() {
  const double now = Now();
  for (const auto& [id, object] : _spawned) {
    for (NetworkTransform* transform : object->_transforms) {
      if (!transform->IsAuthority()) transform->Interpolate(now);
    }
  }
}

void NetworkManager::SendPoses(bool due) {
  ByteWriter body;
  for (const auto& [id, object] : _spawned) {
    for (NetworkTransform* transform : object->_transforms) {
      body.Clear();
      body.PackedUnsigned(id);
      body.PackedUnsigned(static_cast<std::uint64_t>(transform->_index));
      // Called whether or not a send is due, with due passed in; false means there is nothing to
      // send.
      if (!transform->TakePose(body, due)) continue;
      if (IsServer()) {
        for (auto& [peer, connection] : _connections) {
          // An owner that moves its own object is not sent its pose back; with server authority it
          // gets the pose like the others.
          const bool isOwner = !transform->IsServerAuthoritative() && connection.Client == object->OwnerClientId();
          if (connection.Visible.count(id) && !isOwner)
            Queue(connection, MessageKind::Pose, body, Delivery::Unreliable);
        }
      } else if (Connection* server = ServerConnection(); server && _approved) {
        Queue(*server, MessageKind::Pose, body, Delivery::Unreliable);
      }
    }
  }
}

bool NetworkManager::OnPose(Connection& connection, ByteReader& body) {
  const std::span<const std::uint8_t> whole = body.Raw(body.Remaining());
  ByteReader reader(whole);
  NetworkObject* object = nullptr;
  NetworkBehaviour* behaviour = Locate(connection, reader, object);
  if (!object) return !reader.Failed();
  auto* transform = dynamic_cast<NetworkTransform*>(behaviour);
  if (!transform) return false;
  // A client with authority accepts the message but ignores its content.
  if (!IsServer()) return transform->IsAuthority() || transform->ReceivePose(Now(), reader);
  // On the server, only the owner of a transform without server authority may send its pose.
  if (transform->IsServerAuthoritative() || object->OwnerClientId() != connection.Client) return false;
  if (!transform->ReceivePose(Now(), reader)) return false;
  Relay(*object, MessageKind::Pose, whole, Delivery::Unreliable, &connection);
  return true;
}

}  // namespace Gearvolt
