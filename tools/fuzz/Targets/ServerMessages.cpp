// A live match server fed whatever one of its players sends: two raw peers join, the fight
// begins, and each input is a run of packets from the second one. The arena is built anew
// when the raider has been sent away or the match is over.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "backend/Configuration/ConfigFolder.h"
#include "tools/fuzz/Kit/PacketScript.h"
#include "tools/fuzz/Kit/ServedArena.h"

using namespace Gearvolt;

namespace {

struct Rig {
  ServedArena Arena{ConfigFolder::DefaultPath(), 1};
  std::unique_ptr<RawPeer> Keeper = Arena.Join("Keeper");
  std::unique_ptr<RawPeer> Raider = Arena.Join("Raider");
  RawPeer* Peers[2] = {Keeper.get(), Raider.get()};

  [[nodiscard]] bool Live() { return Raider->Connected() && Keeper->Connected() && !Arena.Quit() && Arena.Fighting(); }
};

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
  if (!rig || !rig->Live()) {
    rig.reset();
    rig = std::make_unique<Rig>();
    ForgetAtExit();
    if (!rig->Arena.RunToFight(rig->Peers)) {
      std::fprintf(stderr, "the served arena never began its fight\n");
      std::abort();
    }
  }
  for (const ScriptedPacket& packet : PacketScript::Read({data, size})) {
    rig->Raider->Send(packet.Bytes, packet.Way);
    rig->Arena.Step(packet.FramesAfter, rig->Peers);
  }
  rig->Arena.Step(1, rig->Peers);
  return 0;
}
