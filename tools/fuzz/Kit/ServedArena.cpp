/*
 * Builds a match world on an in-memory wire and plays it frame by frame with peers that speak raw
 * packets. Configure opens the services and loads the balancing, after which the constructor
 * builds the match and starts the network as server or client. Join adds a peer, and Step
 * alternates world frames with pumping the peers. If the set-up fails, Network is null and Join
 * returns a peer that never connected.
 */
#include "tools/fuzz/Kit/ServedArena.h"

#include "content/Arenas/MatchScene.h"
#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Networking/NetworkSession.h"
#include "game/Data/Database.h"
#include "game/Data/Extensions.h"
#include "game/Frontend/Startup/RemoteConfigManager.h"
#include "platform/Net/NetProtocol.h"

namespace Gearvolt {

// Goes to _server, which is set when Pump sees the connection, so Connect and Pump must come
// before it.
void RawPeer::Hello(std::span<const std::uint8_t> payload) {
  MessageWriter writer;
  ByteWriter& body = writer.Begin(MessageKind::Hello);
  body.UInt32(ProtocolMagic);
  body.UInt32(NetworkManager::DefaultProtocolVersion);
  body.Bytes(payload);
  writer.End();
  Send(writer.Take());
}

void RawPeer::Pump(bool keep) {
  TransportEvent event;
  while (_transport.Poll(event)) {
    if (event.Type == TransportEvent::Kind::Connected) {
      _server = event.Peer;
      _connected = true;
    } else if (event.Type == TransportEvent::Kind::Disconnected) {
      _connected = false;
    } else {
      Read(event.Data);
      // Moved only after Read, which works on a view of these same bytes.
      if (keep) Kept.push_back(std::move(event.Data));
    }
  }
}

void RawPeer::Read(std::span<const std::uint8_t> packet) {
  PacketReader reader(packet);
  // The answers to all messages in the packet are gathered and leave as one packet; nothing is
  // sent when there are none.
  MessageWriter answers;
  for (MessageView message; reader.Next(message);) {
    ByteReader body(message.Body);
    if (message.Kind == MessageKind::Welcome) {
      _id = body.PackedUnsigned();
    } else if (message.Kind == MessageKind::SceneLoad) {
      // Returns the scene's name as received, without loading anything.
      answers.Begin(MessageKind::SceneLoaded).String(body.String());
      answers.End();
    }
  }
  if (!answers.Empty()) Send(answers.Take());
}

std::unique_ptr<EmbeddedServices> ServedArena::Configure(World& world, KeyValueStore& store, BalancingAssets& assets,
                                                         const std::string& configDir, std::uint64_t seed) {
  EmbeddedSetup setup;
  setup.ConfigDir = configDir;
  setup.Seed = seed;
  auto opened = EmbeddedServices::Open(setup, store, world);
  if (!opened) {
    Log::Error("Served arena: {}", opened.Error());
    return nullptr;
  }
  std::unique_ptr<EmbeddedServices> services = std::move(opened.Value());
  Database& hub = world.Create("DataHub").Add<Database>(
      store, [&world](int from, int below) { return world.Chance().Range(from, below); });
  hub.UseAssets(assets.References());
  auto& loader = world.Create("Configuration")
                     .Add<RemoteConfigManager>(services->Configuration(), services->Offers(), assets.References(),
                                               RemoteConfigTargets{});
  Pending<> offers = services->Offers().FetchAndActivate();
  // Frames are run while the request is pending, at most 100 of 0.02 s, or 2 s of game time. The
  // offers get their turn before the remote configuration starts.
  for (int frame = 0; frame < 100 && !offers.Done(); ++frame) world.Frame(0.02f);
  Pending<> loaded = loader.InitializeRemoteConfig();
  for (int frame = 0; frame < 100 && !loaded.Done(); ++frame) world.Frame(0.02f);
  return services;
}

ServedArena::ServedArena(const std::string& configDir, std::uint64_t seed, std::optional<ClientOf> client) {
  Game.SetSeed(seed);
  _store = KeyValueStore::InMemory();
  _store->Follow(Game);
  _services = Configure(Game, *_store, _assets, configDir, seed);
  if (!_services) return;
  _game.Store = _store.get();
  // A client uses the wire it is given and leaves its own idle, so the server's wire must outlive
  // this arena.
  MemoryNetwork* wire = client ? client->Wire : &Wire;
  // The pointer is captured by value, since the local variable is gone by the time later
  // transports are made.
  _game.NewTransport = [wire] { return std::make_unique<MemoryTransport>(*wire); };
  SceneParts::RegisterArenas(Game, _game);
  MatchServer::Build(Game, _game, {std::nullopt, [this] { _quit = true; }});
  Game.Frame(0.0f);
  const auto sessions = Game.FindAll<NetworkSession>();
  Network = sessions.empty() ? nullptr : sessions.front()->Manager();
  if (Network) {
    // The server passes port 0, and Join asks for the port actually listened on.
    Network->SetConnectionData("memory", client ? client->Port : 0);
    if (!(client ? Network->StartClient() : Network->StartServer())) Network = nullptr;
  }
}

ServedArena::~ServedArena() {
  // Runs before any member is destroyed, so the world, the services and the wire still exist
  // during the shutdown.
  if (Network) Network->Shutdown();
}

PlayerData ServedArena::Joiner(const std::string& name) {
  PlayerData record;
  record.HeadLevel = record.WeaponLevel = record.LowerBodyLevel = 1;
  record.DisplayName = name + "#0001";
  // The name doubles as the player id, so peers meant to be different players need different
  // names.
  record.PlayerId = name;
  return record;
}

std::unique_ptr<RawPeer> ServedArena::Join(const std::string& name) {
  auto peer = std::make_unique<RawPeer>(Wire);
  if (!Network || !peer->Connect(Network->ListenPort())) return peer;
  // The server needs a frame to take the connection and the peer a pump to learn of it; only then
  // can hello be sent. The caller must step on before the peer has an id.
  Game.Frame(0.02f);
  peer->Pump();
  peer->Hello(ByteExtensions::Serialize(Joiner(name)));
  return peer;
}

void ServedArena::Step(int frames, std::span<RawPeer* const> peers) {
  for (int frame = 0; frame < frames; ++frame) {
    // The peers are pumped after the frame, so what they answer is there for the server's next
    // one.
    Game.Frame(0.02f);
    for (RawPeer* peer : peers) peer->Pump();
  }
}

bool ServedArena::Fighting() {
  GameManager* game = MatchRoom::Of(Game).Game.Get();
  return game && game->IsGameStarted() && !game->IsWrappingUp();
}

bool ServedArena::RunToFight(std::span<RawPeer* const> peers, double seconds) {
  // Counts game time in the same 0.02 s that Step runs, so 20 s is about 1000 frames. Connected
  // peers should be passed in, or they leave scene loads unanswered.
  for (double waited = 0.0; waited < seconds; waited += 0.02) {
    if (Fighting()) return true;
    Step(1, peers);
  }
  // Checked once more, because the last step may have started the fight.
  return Fighting();
}

}  // namespace Gearvolt
