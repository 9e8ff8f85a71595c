// A live client fed whatever its server sends: the game's client world connects to a raw
// server, and each input is a run of packets from it. The session ends after each input, so
// every object the input spawned is torn down as a real disconnection would.
#include <cstdlib>
#include <memory>

#include "backend/Configuration/ConfigFolder.h"
#include "platform/Scene/SceneLoader.h"
#include "tools/fuzz/Kit/PacketScript.h"
#include "tools/fuzz/Kit/ServedArena.h"

using namespace Gearvolt;

namespace {

struct Rig {
  MemoryTransport Server;
  std::uint16_t Port = 0;
  std::unique_ptr<ServedArena> Client;
  int Inputs = 0;

  explicit Rig(MemoryNetwork& wire) : Server(wire) {}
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
std::unique_ptr<Rig> rig;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetMinimumLevel(LogLevel::Error);
  return 0;
}

/// At exit the rig is left standing: the engine's registries that its teardown calls are gone by then.
void ForgetAtExit() {
  static const bool once = (std::atexit([] { (void)rig.release(); }), true);
  (void)once;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // What the inputs leave behind in the world (pools, caches) is cleared now and then.
  if (!rig || ++rig->Inputs > 200) {
    rig.reset();
    rig = std::make_unique<Rig>(wire);
    ForgetAtExit();
    rig->Server.Listen("memory", 0, 4);
    rig->Client = std::make_unique<ServedArena>(ConfigFolder::DefaultPath(), 1,
                                                ServedArena::ClientOf{&wire, rig->Server.ListenPort()});
  }
  NetworkManager& network = *rig->Client->Network;
  if (!network.IsListening()) network.StartClient();
  const PeerId client = Accept(*rig);
  for (const ScriptedPacket& packet : PacketScript::Read({data, size})) {
    rig->Server.Send(client, packet.Bytes, packet.Way);
    for (int frame = 0; frame < packet.FramesAfter; ++frame) rig->Client->Game.Frame(0.02f);
  }
  network.Shutdown();
  // As the menu does when a session ends: the arenas it loaded go with it.
  for (const char* arena : {"Depo", "Island", "Sumo"}) {
    while (rig->Client->Game.Scenes().Unload(arena)) {
    }
  }
  rig->Client->Game.Frame(0.02f);
  TransportEvent event;
  while (rig->Server.Poll(event)) {
  }
  return 0;
}
