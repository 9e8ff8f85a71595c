// Writes the first corpus of every fuzz target into the folder given, one subfolder a target,
// from the game's own encoders and from a match played on a served arena: nothing in a corpus
// is written by hand.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "backend/Backend.h"
#include "backend/Configuration/ConfigFolder.h"
#include "content/Screens/Economy/EconomyWiring.h"
#include "game/Data/Database.h"
#include "game/Data/Extensions.h"
#include "game/Data/NetworkRecords.h"
#include "platform/Services/Analytics.h"
#include "platform/Services/Matchmaker.h"
#include "platform/Services/ServiceRecords.h"
#include "tools/fuzz/Kit/HostileCalls.h"
#include "tools/fuzz/Kit/PacketScript.h"
#include "tools/fuzz/Kit/SaveScript.h"
#include "tools/fuzz/Kit/ServedArena.h"

using namespace Gearvolt;
namespace fs = std::filesystem;

namespace {

fs::path root;

// Replaces a seed of the same name and clears nothing else, so after a shorter recording the
// higher-numbered files of an earlier run are still there.
void Seed(const std::string& target, const std::string& name, std::span<const std::uint8_t> bytes) {
  const fs::path folder = root / target;
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Seed(const std::string& target, const std::string& name, std::string_view text) {
  Seed(target, name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// An ordinary joiner, the same joiner with the fields below changed, and a default-made record
// become record-0, record-1 and record-2. As loud starts as a copy of plain, a field not set here
// keeps the joiner's value.
void Approvals() {
  PlayerData plain = ServedArena::Joiner("Alice");
  PlayerData loud = plain;
  loud.DisplayName = std::string(32, 'W') + "#9999";
  loud.Weapon = WeaponType::Baseball;
  loud.Upperbody = UpperBodyType::CyberCat;
  loud.Lowerbody = LowerBodyType::Tachi;
  loud.Equipment = EquipmentType::Shield;
  loud.GameMode = GameMode::TeamDeathmatch;
  loud.HeadLevel = loud.WeaponLevel = loud.LowerBodyLevel = 20;
  loud.Paint = Paint::YesilKirmizi;
  const PlayerData fresh;
  int n = 0;
  for (const PlayerData& record : {plain, loud, fresh}) {
    Seed("ApprovalPayload", "record-" + std::to_string(n++), ByteExtensions::Serialize(record));
  }
}

/// A served arena in its fight, with the keeper's packets kept from the start.
struct Recording {
  // Stays above the peers: members are made in this order and Join needs a built arena. They go in
  // reverse, so the peers are gone before the arena.
  ServedArena Arena{ConfigFolder::DefaultPath(), 1};
  std::unique_ptr<RawPeer> Keeper = Arena.Join("Keeper");
  std::unique_ptr<RawPeer> Raider = Arena.Join("Raider");

  Recording() {
    // Waits at most 1500 frames of 0.02 s, 30 seconds of game time, and leaves early once the
    // fight is on. Both peers are pumped in each frame, but only the keeper's Kept is read
    // afterwards.
    for (int frame = 0; frame < 1500 && !Arena.Fighting(); ++frame) {
      Arena.Game.Frame(0.02f);
      Keeper->Pump(true);
      Raider->Pump();
    }
    for (int frame = 0; frame < 100; ++frame) {
      Arena.Game.Frame(0.02f);
      Keeper->Pump(true);
      Raider->Pump();
    }
  }
};

void ClientTraffic(const Recording& match) {
  std::vector<std::uint8_t> script;
  int part = 0;
  for (const auto& packet : match.Keeper->Kept) {
    PacketScript::Append(script, packet);
    // Tested after the packet is added, so no packet is split between seeds: a script of 16384
    // bytes goes on growing, one of 16385 is written out and started afresh.
    if (script.size() > 16 * 1024) {
      Seed("ClientMessages", "match-" + std::to_string(part++), script);
      script.clear();
    }
  }
  // Empty when the last packet filled a seed or nothing was kept; then no file is made.
  if (!script.empty()) Seed("ClientMessages", "match-" + std::to_string(part), script);
}

// Makes a seed for each spawned object that has something to send: its server-bound calls, then
// its variables with the values they hold at the end of the recording. Each message is addressed
// by the object and by b, the behaviour's place in Behaviours().
void ServerTraffic(const Recording& match) {
  int n = 0;
  for (const auto& [id, object] : match.Arena.Network->SpawnedObjects()) {
    std::vector<std::uint8_t> script;
    for (std::size_t b = 0; b < object->Behaviours().size(); ++b) {
      const NetworkBehaviour& behaviour = *object->Behaviours()[b];
      for (const RpcBase* call : behaviour.Calls()) {
        if (!call->ToServer()) continue;
        MessageWriter writer;
        for (const ByteBlock& block : HostileCalls::WellFormed(*call)) {
          HostileCalls::WriteCall(writer, *object, b, *call, block);
        }
        PacketScript::Append(script, writer.Take());
      }
      for (const NetworkVariableBase* variable : behaviour.Variables()) {
        MessageWriter writer;
        ByteWriter value;
        variable->Write(value);
        HostileCalls::WriteVariable(writer, *object, b, *variable, value.Data());
        PacketScript::Append(script, writer.Take());
      }
    }
    // n counts the seeds written, so the names have no gaps and say nothing of an object's id.
    if (!script.empty()) Seed("ServerMessages", "object-" + std::to_string(n++), script);
  }
  // The poses and calls others were sent, sent back as if they were the raider's.
  std::vector<std::uint8_t> echoes;
  for (std::size_t i = 0; i < match.Keeper->Kept.size() && echoes.size() < 16 * 1024; ++i) {
    PacketScript::Append(echoes, match.Keeper->Kept[i]);
  }
  Seed("ServerMessages", "echoes", echoes);
}

// Builds the bytes of one request. An empty token leaves out the sign-in headers and an empty body
// the content headers, but the blank line is written in either case, since a parser takes it as
// the end of the headers.
std::string Request(const std::string& method, const std::string& target, const std::string& body,
                    const Session& session) {
  std::string text = method + " " + target + " HTTP/1.1\r\nHost: localhost\r\n";
  if (!session.Token.empty()) {
    text += "Authorization: Bearer " + session.Token + "\r\nX-Player-Id: " + session.Player.PlayerId + "\r\n";
  }
  if (!body.empty())
    text += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
  return text + "\r\n" + body;
}

void BackendRequests() {
  // The same backend and sign-in as the target's, so the token is the one it knows.
  auto accounts = KeyValueStore::InMemory();
  NoMatchServers launcher;
  Backend core({.Configuration = ConfigFolder::Read(ConfigFolder::DefaultPath()).Value()}, *accounts, launcher,
               Random(1));
  // The random seed above and this device string are repeated in the target's Stage. They have to
  // change together, or the signed requests carry a token its backend does not know.
  const Session session = core.SignIn("fuzz-device-secret-0001").Value();
  const Session none;
  TicketRequest ticket{"FFA", {MatchmakingPlayer{session.Player.PlayerId}}};
  AnalyticsEvent event{"Weapon Minigun", {}};
  event.Parameters.Add("mode", "FFA");
  const FormRow form{"https://forms.example/form", {FormField{"entry.1", "3.2"}}};
  const std::vector<std::pair<std::string, std::string>> requests{
      {"health", Request("GET", "/health", "", none)},
      {"sign-in", Request("POST", "/v1/sign-in", Json::Write(SignInRequest{"another-device"}), none)},
      {"balancing", Request("GET", "/v1/config/balancing", "", none)},
      {"offers", Request("GET", "/v1/config/offers", "", none)},
      {"rename", Request("PUT", "/v1/players/me/name", Json::Write(RenameRequest{"Robo"}), session)},
      {"event", Request("POST", "/v1/events", Json::Write(event), session)},
      {"form", Request("POST", "/v1/forms", Json::Write(form), none)},
      {"ticket",
       Request("POST", "/v1/tickets", Json::Write(ticket), session) + Request("GET", "/v1/tickets/0000", "", session)},
  };
  for (const auto& [name, text] : requests) Seed("BackendRequests", name, text);
}

void Saves() {
  auto backend = std::make_unique<MemoryStoreBackend>();
  // Taken before the move: the store then owns the backend, but the object itself stays where it
  // is, so the reference holds while the store lives.
  const MemoryStoreBackend& saved = *backend;
  KeyValueStore store(std::move(backend));
  BalancingAssets assets;
  World world;
  store.Follow(world);
  auto services = ServedArena::Configure(world, store, assets, ConfigFolder::DefaultPath(), 1);
  GameServices game;
  game.Store = &store;
  EconomyWiring::Managers(world, game);
  for (int frame = 0; frame < 5; ++frame) world.Frame(0.02f);
  Database::Instance->SetData_Items(Database::Instance->Data_Items());
  store.SetInt("KEY_COIN", 1250);
  store.Commit();
  std::vector<std::uint8_t> script;
  for (const auto& [key, value] : saved.Entries()) {
    const auto& keys = SaveScript::Keys();
    const auto found = std::find(keys.begin(), keys.end(), key);
    // A script names a key by its place in Keys(), in one byte: the key at place 3 is stored as 3.
    // Entries with a key outside that list are left out, and reordering the list changes what
    // written seeds mean.
    if (found != keys.end()) SaveScript::Append(script, static_cast<std::uint8_t>(found - keys.begin()), value);
  }
  Seed("SavedRecords", "first-run", script);
}

void Configuration() {
  for (const char* name : {"balancing.json", "offers.json"}) {
    std::ifstream file(fs::path(ConfigFolder::DefaultPath()) / name, std::ios::binary);
    // The target picks the file by the lowest bit of the first byte: 1 for offers.json, 0 for
    // balancing.json. The count of 1 makes a real zero byte, not an empty string.
    std::string text(1, name[0] == 'o' ? '\1' : '\0');
    text.append(std::istreambuf_iterator<char>(file), {});
    Seed("Configuration", name, text);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gearvolt-fuzz-seeds FOLDER\n");
    return 2;
  }
  root = argv[1];
  Log::SetMinimumLevel(LogLevel::Error);
  Approvals();
  BackendRequests();
  Saves();
  Configuration();
  // The match is played last, so the four corpora that do not need it are already on disk if the
  // arena does not start.
  const Recording match;
  if (!match.Arena.Network) {
    std::fprintf(stderr, "gearvolt-fuzz-seeds: the served arena did not start\n");
    return 1;
  }
  ClientTraffic(match);
  ServerTraffic(match);
  std::printf("seeds written to %s\n", root.c_str());
  return 0;
}
