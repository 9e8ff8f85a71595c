#pragma once
/// The networking layer of one peer: its role (server, client, or host, which is both), the
/// connections and their approval, the spawned objects, and the traffic of calls, variables and
/// transforms. It reads in the world's Receive stage every frame and, at its transport's send
/// tick, sends one packet per peer in its Send stage. It knows transports only through the Transport interface.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/Core/Event.h"
#include "platform/Core/Log.h"
#include "platform/Net/NetProtocol.h"
#include "platform/Net/Transport.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

class NetworkBehaviour;
class NetworkObject;
class NetworkTransform;
class NetworkVariableBase;
class RpcBase;

struct ConnectionRequest {
  ClientId Client = 0;
  std::span<const std::uint8_t> Payload;
};

/// The approval's answer; a refused client is told `Reason` before its connection ends.
struct ConnectionResponse {
  bool Approved = true;
  std::string Reason;
  /// Spawn a player object for the client from this registered template.
  bool CreatePlayerObject = false;
  std::string PlayerTemplate;
  Vector3 Position{0.0f};
  Quaternion Rotation = IdentityRotation;
};

using ApprovalCheck = std::function<void(const ConnectionRequest&, ConnectionResponse&)>;
/// Loads an additive scene by name and calls `loaded` with its scene id once it stands.
using AdditiveSceneHook = std::function<void(const std::string& name, std::function<void(int sceneId)> loaded)>;

class NetworkManager {
 public:
  static constexpr std::uint32_t DefaultProtocolVersion = 2;
  /// Seconds between a transform's poses at most. Over a transport with a send tick, poses go
  /// at that tick, with everything else queued since the last one.
  static constexpr double PoseInterval = 0.05;

  NetworkManager(World& world, Transport& transport, NetworkLimits limits = {});
  ~NetworkManager();
  NetworkManager(const NetworkManager&) = delete;
  NetworkManager& operator=(const NetworkManager&) = delete;

  /// The manager of that world, or null.
  static NetworkManager* For(const World& world);

  /// Where a client connects, and where a server or a listening host accepts (port 0: any).
  void SetConnectionData(std::string address, std::uint16_t port);
  void SetConnectionPayload(std::vector<std::uint8_t> payload) { _payload = std::move(payload); }
  void SetApprovalCheck(ApprovalCheck check) { _approval = std::move(check); }
  void SetSceneLoader(AdditiveSceneHook loader) { _sceneLoader = std::move(loader); }
  void SetProtocolVersion(std::uint32_t version) { _protocolVersion = version; }
  /// Whether a host accepts remote clients as well (it does by default).
  void SetHostListens(bool listens) { _hostListens = listens; }

  /// Each fails while a session runs, but a client still waiting for its welcome gives up its
  /// attempt and starts afresh (as a fall-back to hosting does).
  bool StartServer();
  bool StartHost();
  bool StartClient();
  /// Sends what is queued, despawns every object here and closes the connections.
  void Shutdown();

  [[nodiscard]] bool IsServer() const { return _role == Role::Server || _role == Role::Host; }
  [[nodiscard]] bool IsClient() const { return _role == Role::Client || _role == Role::Host; }
  [[nodiscard]] bool IsHost() const { return _role == Role::Host; }
  [[nodiscard]] bool IsListening() const { return _role != Role::None; }
  /// A client that the server has approved (a host always is).
  [[nodiscard]] bool IsConnectedClient() const { return IsHost() || (_role == Role::Client && _approved); }
  [[nodiscard]] ClientId LocalClientId() const { return _localClient; }
  /// Server: every approved client, a host's own included.
  [[nodiscard]] std::vector<ClientId> ConnectedClientIds() const;
  /// Client: why the server ended the connection, when it said.
  [[nodiscard]] const std::string& DisconnectReason() const { return _disconnectReason; }
  [[nodiscard]] std::uint16_t ListenPort() const { return _transport.ListenPort(); }
  [[nodiscard]] const NetworkLimits& Limits() const { return _limits; }
  [[nodiscard]] World& GetWorld() const { return _world; }
  /// What this peer has handed its transport and taken from it since it was made.
  [[nodiscard]] const NetworkTraffic& Traffic() const { return _traffic; }

  /// Raised on the server for each client approved or gone, and on a client for itself.
  Event<ClientId> OnClientConnected;
  Event<ClientId> OnClientDisconnected;

  /// Templates that the server may spawn; every peer registers the same names.
  void RegisterTemplate(const std::string& name, Template build);
  /// Builds a registered template, ready to be spawned.
  NetworkObject& Instantiate(const std::string& templateName, Vector3 position = Vector3(0.0f),
                             Quaternion rotation = IdentityRotation);
  /// Server: loads an additive scene here and on every client; `loadedEverywhere` runs once
  /// every client has reported it loaded. Objects in it reach a client only after that report.
  void LoadScene(const std::string& name, std::function<void()> loadedEverywhere = {});
  /// Each peer unloads its own copy; this tells the layer the scene is gone here, so that
  /// clients joining later are no longer asked to load it.
  void SceneUnloaded(const std::string& name) { _scenes.erase(name); }

  [[nodiscard]] NetworkObject* FindObject(NetworkObjectId id) const;
  [[nodiscard]] NetworkObject* PlayerObject(ClientId client) const;
  [[nodiscard]] const std::map<NetworkObjectId, NetworkObject*>& SpawnedObjects() const { return _spawned; }
  /// Server: ends a client's connection.
  void DisconnectClient(ClientId client);
  [[nodiscard]] ClientId CurrentRpcSender() const { return _rpcSender; }

 private:
  friend class NetworkObject;
  friend class NetworkVariableBase;
  friend class RpcBase;
  friend class NetworkTransform;

  enum class Role : std::uint8_t { None, Server, Client, Host };

  struct Connection {
    PeerId Peer = 0;
    ClientId Client = 0;
    bool Approved = false;
    bool Closing = false;
    double OpenedAt = 0.0;
    double Refilled = 0.0;
    double PacketTokens = 0.0;
    double ByteTokens = 0.0;
    int Violations = 0;
    MessageWriter Reliable;
    MessageWriter Unreliable;
    std::set<std::string> LoadedScenes;
    std::set<NetworkObjectId> Visible;  // server: objects spawned on that client
  };

  struct NetworkScene {
    int SceneId = -1;  // here, once loaded
    std::set<ClientId> Waiting;
    std::function<void()> LoadedEverywhere;
  };

  // Life, connections and the outbox (NetworkManager.cpp, NetworkOutbox.cpp).
  double Now() const { return _world.Time().UnscaledTime; }
  bool Listen();
  void AbandonAttempt();
  void Receive();
  void OnConnected(PeerId peer);
  void OnDisconnected(PeerId peer);
  void OnPacket(Connection& connection, std::span<const std::uint8_t> packet);
  bool Admit(Connection& connection, std::size_t bytes);
  void Violation(Connection& connection, std::string_view what);
  void EndConnection(Connection& connection, std::string_view why);
  /// The Send stage: poses and packets, when their ticks are due.
  void SendQueued();
  /// Whether the tick `next` is due; moves it on when it is.
  bool Due(double& next, double interval) const;
  void SendNow();
  void SendPacket(Connection& connection);
  void Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery delivery);
  void SendSplit(PeerId peer, std::span<const std::uint8_t> messages, Delivery delivery);
  ByteWriter& Begin(Connection& connection, MessageKind kind, Delivery delivery = Delivery::Reliable);
  void End(Connection& connection, Delivery delivery = Delivery::Reliable);
  void Queue(Connection& connection, MessageKind kind, const ByteWriter& body, Delivery delivery);
  Connection* ByClient(ClientId client);
  Connection* ServerConnection();
  void Reset();

  // Handshake (NetworkHandshake.cpp).
  void SendHello(Connection& connection);
  bool OnHello(Connection& connection, ByteReader& body);
  bool Approve(ClientId client, std::span<const std::uint8_t> payload, ConnectionResponse& response);
  void Admitted(Connection& connection, const ConnectionResponse& response);
  void Refuse(Connection& connection, const std::string& reason);
  bool OnWelcome(ByteReader& body);
  bool OnRefuse(ByteReader& body);
  void ClientLeft(ClientId client);
  bool Dispatch(Connection& connection, MessageKind kind, ByteReader& body);

  // Spawning on the server (NetworkSpawning.cpp).
  static constexpr std::uint8_t PlacedFlag = 1;
  static constexpr std::uint8_t PlayerFlag = 2;
  static std::uint32_t TemplateKey(std::string_view name);
  /// A placed object's key: the names on its path from the root.
  static std::uint32_t PlacedKey(const SceneObject& object);
  void SpawnObject(NetworkObject& object, ClientId owner, bool player);
  void SpawnPlaced(int sceneId);
  void Register(NetworkObject& object);
  void ShowTo(Connection& connection, NetworkObject& object);
  void ShowScene(Connection& connection, const std::string& scene);
  void WriteSpawn(const NetworkObject& object, ClientId client, ByteWriter& body) const;
  std::string SceneNameOf(const NetworkObject& object) const;
  void DespawnObject(NetworkObject& object, bool destroy, bool tell);
  void DespawnAll();
  void ChangeOwner(NetworkObject& object, ClientId owner);

  // Arrivals on a client (NetworkArrivals.cpp).
  struct SpawnHeader;
  bool ReadSpawnHeader(ByteReader& body, SpawnHeader& header) const;
  bool OnSpawn(ByteReader& body);
  NetworkObject* Build(const SpawnHeader& header, int sceneId);
  bool ReadVariables(NetworkObject& object, ByteReader& body);
  NetworkObject* MatchPlaced(std::uint32_t key, const std::string& scene) const;
  bool OnDespawn(ByteReader& body);
  bool OnOwnership(ByteReader& body);

  // Scenes (NetworkScenes.cpp).
  bool OnSceneLoad(ByteReader& body);
  bool OnSceneLoaded(Connection& connection, ByteReader& body);
  void SceneLoadedHere(const std::string& name, int sceneId);
  void CheckSceneDone(const std::string& name);

  // Calls, variables and poses (NetworkTraffic.cpp).
  void SendCall(RpcBase& call, const ByteWriter& arguments, const std::vector<ClientId>* targets);
  void SendServerCall(RpcBase& call, const NetworkObject& object, const ByteWriter& arguments, const ByteWriter& body);
  void SendClientCall(RpcBase& call, const NetworkObject& object, const ByteWriter& arguments, const ByteWriter& body,
                      const std::vector<ClientId>* targets);
  bool OnCall(Connection& connection, ByteReader& body);
  void WriteVariable(const NetworkVariableBase& variable, ByteWriter& body) const;
  void VariableWritten(NetworkVariableBase& variable);
  bool OnVariable(Connection& connection, ByteReader& body);
  /// Moves every transform this peer does not write to where it should be shown now.
  void Interpolate();
  /// Queues the poses that are due, and teleports whenever they happen.
  void SendPoses(bool due);
  bool OnPose(Connection& connection, ByteReader& body);
  NetworkBehaviour* Locate(Connection& connection, ByteReader& body, NetworkObject*& object);
  void Deliver(RpcBase& call, std::span<const std::uint8_t> arguments, ClientId sender);
  /// Server: queues a message for every client that sees the object, but `except`.
  void Relay(const NetworkObject& object, MessageKind kind, std::span<const std::uint8_t> body, Delivery delivery,
             const Connection* except, const NetworkVariableBase* variable = nullptr);

  World& _world;
  Transport& _transport;
  NetworkLimits _limits;
  Role _role = Role::None;
  std::string _address = "127.0.0.1";
  std::uint16_t _port = 7777;
  std::vector<std::uint8_t> _payload;
  ApprovalCheck _approval;
  AdditiveSceneHook _sceneLoader;
  std::uint32_t _protocolVersion = DefaultProtocolVersion;
  bool _hostListens = true;
  bool _closing = false;

  std::map<PeerId, Connection> _connections;
  std::map<ClientId, PeerId> _clients;  // server: approved remote clients
  PeerId _serverPeer = 0;               // client: the connection to the server
  bool _approved = false;               // client: welcomed
  ClientId _localClient = ServerClientId;
  ClientId _nextClient = 1;
  ClientId _rpcSender = ServerClientId;
  std::string _disconnectReason;

  std::map<std::string, Template> _templates;
  std::map<std::uint32_t, std::string> _templateByHash;
  std::map<NetworkObjectId, NetworkObject*> _spawned;
  std::map<std::string, NetworkScene> _scenes;
  NetworkObjectId _nextObject = 1;
  std::vector<int> _systems;
  RateLimitedLog _faults{5.0};
  double _nextSend = 0.0;   // the transport's send tick
  double _nextPoses = 0.0;  // transforms' poses, where the transport has no tick
  NetworkTraffic _traffic;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // for loaders that finish later
};

}  // namespace Gearvolt
