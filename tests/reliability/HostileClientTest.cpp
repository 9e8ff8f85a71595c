// A client that plays dirty: it sends every server call of every robot and manager it does not
// own, with arguments at the edges of their types, then the forbidden ones, then a flood. The
// same match is played again with the two raiders silent and sent away at the same frames by
// plain garbage; whatever the server holds of everyone must be the same in both, frame by frame,
// and the match must end for the honest player.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/MatchRoom.h"
#include "platform/Core/Log.h"
#include "tests/play/ShortRound.h"
#include "tools/fuzz/Kit/HostileCalls.h"
#include "tools/fuzz/Kit/ServedArena.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

/// Everything the server holds of its objects: each variable's bytes and each position.
using Snapshot = std::map<std::string, std::string>;

Snapshot Take(const NetworkManager& network) {
  Snapshot shot;
  for (const auto& [id, object] : network.SpawnedObjects()) {
    const std::string where = object->Object().Name + "#" + std::to_string(id);
    const Vector3 p = object->GetTransform().Position();
    shot[where + " position"] = fmt::format("{} {} {} owner {}", p.x, p.y, p.z, object->OwnerClientId());
    for (const NetworkBehaviour* behaviour : object->Behaviours()) {
      for (const NetworkVariableBase* variable : behaviour->Variables()) {
        ByteWriter bytes;
        variable->Write(bytes);
        shot[where + " " + variable->Name()] = std::string(bytes.Data().begin(), bytes.Data().end());
      }
    }
  }
  return shot;
}

/// The raiders' traffic, from what the server has spawned: packets of at most 8 KB, unless a
/// single message is larger.
struct Raid {
  std::vector<ByteBlock> Allowed;    // calls anyone may send, at the edges of their arguments
  std::vector<ByteBlock> Forbidden;  // others' calls and variables, and ill-formed calls

  Raid(const NetworkManager& network, ClientId raider) {
    for (const auto& [id, object] : network.SpawnedObjects()) {
      if (object->OwnerClientId() == raider) continue;
      for (std::size_t b = 0; b < object->Behaviours().size(); ++b) Add(*object, b);
    }
    Close(Allowed, _allowed);
    Close(Forbidden, _forbidden);
  }

 private:
  static constexpr std::size_t PacketBytes = 8 * 1024;

  static void Close(std::vector<ByteBlock>& packets, MessageWriter& open) {
    if (!open.Empty()) packets.push_back(open.Take());
  }
  /// Adds one message that `write` makes, starting a new packet when it would not fit.
  template <class Write>
  static void Put(std::vector<ByteBlock>& packets, MessageWriter& open, Write write) {
    MessageWriter one;
    write(one);
    const ByteBlock message = one.Take();
    if (open.Size() + message.size() > PacketBytes) Close(packets, open);
    open.Append(message);
  }

  void Add(const NetworkObject& object, std::size_t b) {
    const NetworkBehaviour& behaviour = *object.Behaviours()[b];
    for (const RpcBase* call : behaviour.Calls()) {
      if (!call->ToServer()) continue;
      const bool anyone = call->Sender() == RpcSender::Anyone;
      for (const ByteBlock& block : HostileCalls::WellFormed(*call)) {
        Put(anyone ? Allowed : Forbidden, anyone ? _allowed : _forbidden,
            [&](MessageWriter& w) { HostileCalls::WriteCall(w, object, b, *call, block); });
      }
      for (const ByteBlock& block : HostileCalls::IllFormed(*call)) {
        Put(Forbidden, _forbidden, [&](MessageWriter& w) { HostileCalls::WriteCall(w, object, b, *call, block); });
      }
    }
    for (const NetworkVariableBase* variable : behaviour.Variables()) {
      for (const ByteBlock& block : HostileCalls::WellFormed(*variable)) {
        Put(Forbidden, _forbidden,
            [&](MessageWriter& w) { HostileCalls::WriteVariable(w, object, b, *variable, block); });
      }
    }
  }

  MessageWriter _allowed, _forbidden;
};

/// What one play of the match gave: the snapshots, and when each raider was sent away.
struct Play {
  std::vector<Snapshot> Shots;
  int PoliteRaiderGone = -1, FloodRaiderGone = -1;
  bool GameOverReachedHonest = false;
  bool HonestStayed = false;
  bool ServerQuit = false;
  std::size_t AllowedSent = 0;
};

constexpr int AttackFrom = 60;

/// Forty messages of a kind that does not exist: a peer that sends it is sent away.
ByteBlock Garbage() {
  ByteBlock packet;
  for (int i = 0; i < 40; ++i) packet.insert(packet.end(), {0xEE, 0x00});
  return packet;
}

bool Connected(const NetworkManager& network, const RawPeer& peer) {
  const auto ids = network.ConnectedClientIds();
  return peer.Id() && std::find(ids.begin(), ids.end(), *peer.Id()) != ids.end();
}

/// Whether `packets` hold the match loop's game-over call.
bool HoldsGameOver(const NetworkManager& network, const std::vector<ByteBlock>& packets) {
  for (const auto& [id, object] : network.SpawnedObjects()) {
    for (std::size_t b = 0; b < object->Behaviours().size(); ++b) {
      for (const RpcBase* call : object->Behaviours()[b]->Calls()) {
        if (call->Name() != "GameOverClientRpc") continue;
        for (const ByteBlock& packet : packets) {
          PacketReader reader(packet);
          for (MessageView message; reader.Next(message);) {
            ByteReader body(message.Body);
            if (message.Kind == MessageKind::Call && body.PackedUnsigned() == id && body.PackedUnsigned() == b &&
                body.PackedUnsigned() == static_cast<std::uint64_t>(call->Index())) {
              return true;
            }
          }
        }
      }
    }
  }
  return false;
}

/// Plays the match; with `raid`, the raiders attack, and without it they leave at `control`'s
/// frames through garbage.
Play PlayMatch(const fs::path& config, bool raid, const Play* control) {
  ServedArena arena(config.string(), 7);
  std::unique_ptr<RawPeer> honest = arena.Join("Honest");
  std::unique_ptr<RawPeer> raider = arena.Join("Raider");
  std::unique_ptr<RawPeer> flooder = arena.Join("Flooder");
  RawPeer* peers[] = {honest.get(), raider.get(), flooder.get()};
  Play play;
  if (!arena.RunToFight(peers)) return play;
  std::optional<Raid> attack, flood;
  std::size_t next = 0;
  const GameManager* game = MatchRoom::Of(arena.Game).Game.Get();
  const int frames = static_cast<int>((game ? game->TotalGameSeconds() : 0) * 50) + 100;
  for (int frame = 0; frame < frames; ++frame) {
    if (frame == AttackFrom && raid) {
      attack.emplace(*arena.Network, *raider->Id());
      flood.emplace(*arena.Network, *flooder->Id());
    }
    const bool raiding = attack && frame >= AttackFrom;
    const std::size_t allowed = attack ? attack->Allowed.size() : 0;
    if (raiding && Connected(*arena.Network, *raider) && next < allowed + (attack ? attack->Forbidden.size() : 0)) {
      raider->Send(next < allowed ? attack->Allowed[next] : attack->Forbidden[next - allowed]);
      play.AllowedSent += next < allowed ? 1 : 0;
      ++next;
    }
    if (raiding && Connected(*arena.Network, *flooder) && frame >= AttackFrom + 40) {
      for (const ByteBlock& packet : flood->Allowed) flooder->Send(packet);
    }
    if (control && frame == control->PoliteRaiderGone) raider->Send(Garbage());
    if (control && frame == control->FloodRaiderGone) {
      for (int i = 0; i < 700; ++i) flooder->Send(ByteBlock{0xEE});
    }
    arena.Game.Frame(0.02f);
    honest->Pump(true);
    raider->Pump();
    flooder->Pump();
    if (play.PoliteRaiderGone < 0 && !Connected(*arena.Network, *raider)) play.PoliteRaiderGone = frame;
    if (play.FloodRaiderGone < 0 && !Connected(*arena.Network, *flooder)) play.FloodRaiderGone = frame;
    if (frame % 5 == 0) play.Shots.push_back(Take(*arena.Network));
  }
  play.GameOverReachedHonest = HoldsGameOver(*arena.Network, honest->Kept);
  play.HonestStayed = honest->Connected();
  play.ServerQuit = arena.Quit();
  return play;
}

TEST(HostileClient, ChangesNothingItDoesNotOwnAndTheMatchEndsForTheOthers) {
  Log::SetMinimumLevel(LogLevel::Error);  // the server logs each call it drops
  const fs::path config =
      ShortRoundConfig(fs::temp_directory_path() / ("gearvolt-hostile-" + std::to_string(::getpid())), 12);
  const Play attacked = PlayMatch(config, true, nullptr);
  ASSERT_FALSE(attacked.Shots.empty()) << "the fight never began";
  EXPECT_GT(attacked.AllowedSent, 0u);
  EXPECT_GE(attacked.PoliteRaiderGone, AttackFrom) << "forbidden calls must cost the raider its place";
  EXPECT_GE(attacked.FloodRaiderGone, AttackFrom) << "a flood must cost the flooder its place";
  EXPECT_TRUE(attacked.GameOverReachedHonest);
  EXPECT_TRUE(attacked.HonestStayed);
  EXPECT_FALSE(attacked.ServerQuit);

  const Play quiet = PlayMatch(config, false, &attacked);
  EXPECT_EQ(quiet.PoliteRaiderGone, attacked.PoliteRaiderGone);
  EXPECT_EQ(quiet.FloodRaiderGone, attacked.FloodRaiderGone);
  ASSERT_EQ(quiet.Shots.size(), attacked.Shots.size());
  for (std::size_t frame = 0; frame < quiet.Shots.size(); ++frame) {
    const Snapshot& a = attacked.Shots[frame];
    const Snapshot& q = quiet.Shots[frame];
    if (a == q) continue;
    for (const auto& [what, value] : q) {
      const auto found = a.find(what);
      EXPECT_TRUE(found != a.end() && found->second == value) << "frame " << frame * 5 << ": " << what << " differs";
    }
    for (const auto& [what, value] : a) {
      EXPECT_TRUE(q.count(what)) << "frame " << frame * 5 << ": " << what << " is only in the attacked match";
    }
    break;
  }
  Log::SetMinimumLevel(LogLevel::Info);
  fs::remove_all(config);
}

}  // namespace
}  // namespace Gearvolt
