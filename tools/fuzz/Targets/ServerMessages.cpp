// A live match server fed whatever one of its players sends: two raw peers join, the fight
// begins, and each input is a run of packets from the second one. The arena is built anew
// when the raider has been sent away or the match is over.
#include <memory>

#include "backend/Configuration/ConfigFolder.h"
#include "tools/fuzz/Kit/FuzzTarget.h"
#include "tools/fuzz/Kit/PacketScript.h"
#include "tools/fuzz/Kit/ServedArena.h"

using namespace Gearvolt;

namespace {

/// A served arena whose fight has begun between two raw peers.
struct Rig {
  ServedArena Arena{ConfigFolder::DefaultPath(), 1};
  std::unique_ptr<RawPeer> Keeper = Arena.Join("Keeper");
  std::unique_ptr<RawPeer> Raider = Arena.Join("Raider");
  RawPeer* Peers[2] = {Keeper.get(), Raider.get()};

  Rig() { FuzzTarget::Require(Arena.RunToFight(Peers), "the served arena never began its fight"); }
  [[nodiscard]] bool Live() { return Raider->Connected() && Keeper->Connected() && !Arena.Quit() && Arena.Fighting(); }
};

KeptRig<Rig> kept;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Rig& rig = kept.Get([](Rig& old) { return !old.Live(); });
  for (const ScriptedPacket& packet : PacketScript::Read({data, size})) {
    rig.Raider->Send(packet.Bytes, packet.Way);
    rig.Arena.Step(packet.FramesAfter, rig.Peers);
  }
  rig.Arena.Step(1, rig.Peers);
  return 0;
}
