// A live client fed whatever its server sends: the game's client world connects to a raw
// server, and each input is a run of packets from it. The session ends after each input, so
// every object the input spawned is torn down as a real disconnection would.
#include <memory>

#include "backend/Configuration/ConfigFolder.h"
#include "platform/Scene/SceneLoader.h"
#include "tools/fuzz/Kit/FuzzTarget.h"
#include "tools/fuzz/Kit/PacketScript.h"
#include "tools/fuzz/Kit/ServedArena.h"

using namespace Gearvolt;

namespace {

/// A raw server with the game's client world connected to it.
struct Rig {
  MemoryTransport Server;
  std::unique_ptr<ServedArena> Client;
  int Inputs = 0;

  explicit Rig(MemoryNetwork& wire) : Server(wire) {
    Server.Listen("memory", 0, 4);
    Client = std::make_unique<ServedArena>(ConfigFolder::DefaultPath(), 1,
                                           ServedArena::ClientOf{&wire, Server.ListenPort()});
  }
};

/// Lets the client run a frame, and takes its connection and hello; the client's peer number.
PeerId Accept(Rig& rig) {
  PeerId client = 0;
  for (int frame = 0; frame < 3; ++frame) {
    rig.Client->Game.Frame(0.02f);
    TransportEvent event;
    while (rig.Server.Poll(event)) {
      if (event.Type == TransportEvent::Kind::Connected) client = event.Peer;
    }
  }
  return client;
}

MemoryNetwork wire;
KeptRig<Rig> kept;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // What the inputs leave behind in the world (pools, caches) is cleared now and then.
  Rig& rig = kept.Get([](Rig& old) { return ++old.Inputs > 200; }, wire);
  NetworkManager& network = *rig.Client->Network;
  if (!network.IsListening()) network.StartClient();
  const PeerId client = Accept(rig);
  for (const ScriptedPacket& packet : PacketScript::Read({data, size})) {
    rig.Server.Send(client, packet.Bytes, packet.Way);
    for (int frame = 0; frame < packet.FramesAfter; ++frame) rig.Client->Game.Frame(0.02f);
  }
  network.Shutdown();
  // As the menu does when a session ends: the arenas it loaded go with it.
  for (const char* arena : {"Depo", "Island", "Sumo"}) {
    while (rig.Client->Game.Scenes().Unload(arena)) {
    }
  }
  rig.Client->Game.Frame(0.02f);
  TransportEvent event;
  while (rig.Server.Poll(event)) {
  }
  return 0;
}
