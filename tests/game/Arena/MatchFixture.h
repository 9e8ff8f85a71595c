/*
 * Builds complete match peers for tests and moves them through time together. A MatchPeer creates
 * the session, managers and arenas in its own world, and tests reach them through its accessors or
 * replace the matchmaker's answer. Peers meet only through the MemoryNetwork they are given. Play
 * steps them frame by frame, so messages, timers and spawns advance without a real clock.
 */
#pragma once
// Peers of a match in one process: each a world with the match managers, a memory wire, the
// three arenas and a small robot that can be hurt and die as a real one does.

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/Map/MapBase.h"
#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/PlayerManager.h"
#include "game/Arena/Match/Respawn/PlayerSpawnManager.h"
#include "game/Arena/Match/Scoreboard/GlobalScoreboardManager.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "game/Arena/Networking/Client/ClientMatchmaker.h"
#include "game/Arena/Networking/Client/ConnectionWatch.h"
#include "game/Arena/Networking/Client/PingChecker.h"
#include "game/Arena/Networking/NetworkSession.h"
#include "game/Arena/Networking/Served/ServedMatchRelay.h"
#include "game/Arena/Networking/Server/NetworkPlayerManager.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Net/NetworkTransform.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {

/// Holds its record and health like a robot; dies on the server and raises the death there.
class TestRobot final : public NetworkBehaviour, public IDamageable {
 public:
  // The id and team are read from this record, so a robot has neither until the spawner has
  // written it through InitRobot.
  NetworkVariable<PlayerData> Record{this, "Record"};
  NetworkVariable<int> HealthSync{this, "Health", 100};

  [[nodiscard]] int Health() const override { return HealthSync.Value(); }
  [[nodiscard]] int UniqueId() const override { return Record.Value().UniqueId; }
  void SetUniqueId(int) override {}
  [[nodiscard]] int HitterID() const override { return _hitter; }
  void SetHitterID(int id) override { _hitter = id; }
  [[nodiscard]] Teams Team() const override { return Record.Value().Team; }
  // The hitter is stored first because Die passes it on with the death. Health stops at 0, so a
  // hit of 10000 on 100 leaves 0 and kills.
  void TakeDamage(int damage, int hitterUniqueId) override {
    _hitter = hitterUniqueId;
    HealthSync = std::max(0, HealthSync.Value() - damage);
    if (HealthSync.Value() == 0) Die();
  }
  void HealWithPercentage(int) override {}
  void HealWithAmount(int) override {}
  void RestoreHealth() override {}
  void Die() override {
    // Raised before the despawn, so listeners hear of the death while the robot is still spawned.
    GameplayEvents::OnPlayerDead.Raise(UniqueId(), _hitter);
    GetNetworkObject()->Despawn();
  }
  void OnHealthChange() override {}
  void ApplyPushForce(float, Vector3) override {}
  [[nodiscard]] Transform* TargetTransform() const override { return &GetTransform(); }
  void SetTargetTransform(Transform*) override {}

 protected:
  // Joins the registry when it is spawned on the network, not when it is constructed.
  void OnNetworkSpawn() override { PlayerManager::AddPlayer(*this); }

 private:
  int _hitter = 0;
};

/// Answers every poll with the same status; counts what it is asked.
class FakeMatchmaker final : public Matchmaker {
 public:
  // While this is empty each poll resolves without a server. A test sets it to send the peer to a
  // host.
  std::optional<ServerAssignment> Answer;
  std::vector<TicketRequest> Tickets;
  int Polls = 0;

  Pending<std::string> CreateTicket(TicketRequest request) override {
    Tickets.push_back(std::move(request));
    // The request is stored before the name is made, so the first ticket is "ticket-1".
    return Pending<std::string>::Resolved("ticket-" + std::to_string(Tickets.size()));
  }
  Pending<TicketStatus> GetTicketStatus(std::string) override {
    ++Polls;
    return Pending<TicketStatus>::Resolved(TicketStatus{Answer});
  }
};

struct PeerOptions {
  int RoundSeconds = 3;
  std::string PlayerId = "player-0";
  // Left empty for a phone; a test that sets it makes the peer act as the server of an assigned
  // match.
  std::optional<MatchAssignment> Assignment;
  bool OnlyPvp = false;
  float FallbackSeconds = 1.0f;
  float WaitForAssignedSeconds = 8.0f;
};

// Places the points in a straight row: Ring(6, 3) gives (0, 0, 6), (6, 0, 6) and (12, 0, 6). A
// negative radius puts the row on the other side, which keeps two teams apart.
inline std::vector<Vector3> Ring(float radius, int count) {
  std::vector<Vector3> points;
  for (int i = 0; i < count; ++i) points.emplace_back(radius * static_cast<float>(i), 0.0f, radius);
  return points;
}

/// One peer: its world, its wire, the managers of a match and the arenas.
struct MatchPeer {
  MatchPeer(MemoryNetwork& network, PeerOptions options = {}) : Options(std::move(options)) {
    // The game manager gets a pointer to Round, so the length is set before it is added. The
    // parameter has been moved from; only the member Options may be read here.
    Round.RoundTimeSecond = Options.RoundSeconds;
    RegisterArenas();
    Scene.Create("Session").Add<NetworkSession>(
        NetworkSessionDesign{[&network] { return std::make_unique<MemoryTransport>(network); },
                             [](NetworkManager& manager) { manager.RegisterTemplate("Robot", RobotTemplate); }, false});
    // Network() goes through the session object, so this works only once that object exists.
    Network().SetConnectionData("memory", 0);
    Scene.Create("Maps").Add<MapGenerator>(MapGeneratorDesign{});
    Scene.Create("Registry").Add<PlayerManager>();
    SceneObject& match = Scene.Create("Match");
    // Goes on before the networked managers that share this object.
    match.Add<NetworkObject>();
    GameManagerDesign game;
    game._gameManagerSO = &Round;
    match.Add<GameManager>(game);
    match.Add<ServerGameplayData>();
    match.Add<GlobalScoreboardManager>();
    PlayerSpawnDesign spawner;
    spawner.BotNames = {"Rusty", "Sprocket"};
    spawner.InitPlayer = InitRobot;
    match.Add<PlayerSpawnManager>(spawner);
    NetworkPlayerDesign session;
    session.Assignment = Options.Assignment;
    // The callbacks capture this and the designs hold addresses of members, so a peer must stay
    // where it was built and not be copied or moved.
    session.Quit = [this] { ++Quits; };
    session.WaitForAssignedSeconds = Options.WaitForAssignedSeconds;
    match.Add<NetworkPlayerManager>(session);
    match.Add<ServedMatchRelay>();
    match.Add<PingChecker>(PingCheckerDesign{&Scene.Create("Ping").Add<Label>()});
    ConnectionWatchDesign watch;
    watch._messageTxt = &Scene.Create("ConnectionMessage").Add<Label>();
    watch.ReturnToMenu = [this] { ++Returns; };
    Scene.Create("ConnectionWatch").Add<ConnectionWatch>(watch);
    ClientMatchmakerDesign search;
    search._matchmakingTimeForLocalGame = Options.FallbackSeconds;
    search._isOnlyPvpActivate = Options.OnlyPvp;
    search.Matchmaking = &Tickets;
    search.LocalLoadout = [this] { return Loadout(); };
    Scene.Create("Matchmaker").Add<ClientMatchmaker>(search);
  }

  static void RobotTemplate(SceneObject& root) {
    root.Add<NetworkObject>();
    root.Add<NetworkTransform>();
    root.Add<TestRobot>();
  }
  // Writes the record into the robot's network variable, which gives it its id and team.
  static void InitRobot(SceneObject& robot, const PlayerData& record) { robot.Get<TestRobot>()->Record = record; }

  PlayerData Loadout() const {
    PlayerData record;
    record.DisplayName = Options.PlayerId + "#1234";
    record.PlayerId = Options.PlayerId;
    record.Weapon = WeaponType::Cannon;
    // The three levels differ, so a mix-up between them would show.
    record.HeadLevel = 3;
    record.WeaponLevel = 2;
    record.LowerBodyLevel = 1;
    return record;
  }

  // Registers builders by scene name; an arena's objects come into being when its scene is loaded,
  // not here.
  void RegisterArenas() {
    Scene.Scenes().Register("Depo", [](World& world) {
      MapFFADesign depo;
      depo._depoSpawnPoints = Ring(6.0f, 3);
      world.Create("DepoMap").Add<Map_FFA>(depo);
    });
    Scene.Scenes().Register("Island", [](World& world) {
      world.Create("IslandMap").Add<Map_TeamDeathmatch>(MapTeamDeathmatchDesign{Ring(-10.0f, 3), Ring(10.0f, 3)});
    });
    Scene.Scenes().Register("Sumo", [](World& world) {
      world.Create("SumoMap").Add<Map_Duello>(MapDuelloDesign{{0, 0, -5}, {0, 0, 5}});
    });
  }

  // The accessors below look their manager up at each call and dereference it unchecked, so they
  // are for use once the constructor has finished.
  MatchRoom& Room() { return MatchRoom::Of(Scene); }
  NetworkManager& Network() { return *Scene.Find("Session")->Get<NetworkSession>()->Manager(); }
  GameManager& Game() { return *Room().Game; }
  MapGenerator& Maps() { return *Room().Maps; }
  ClientMatchmaker& Matchmaker() { return *Room().Matchmaker; }
  ServerGameplayData& Records() { return *Room().Records; }
  GlobalScoreboardManager& Scores() { return *Room().Scores; }
  std::vector<TestRobot*> Robots() {
    std::vector<TestRobot*> robots;
    for (TestRobot* robot : Scene.FindAll<TestRobot>()) {
      // A robot that died may still be in the world after its despawn. Leaving it out keeps
      // RobotOf from handing back a dead robot.
      if (robot->IsSpawned() && !robot->IsBeingDestroyed()) robots.push_back(robot);
    }
    return robots;
  }
  TestRobot& RobotOf(int uniqueId) {
    for (TestRobot* robot : Robots()) {
      if (robot->UniqueId() == uniqueId) return *robot;
    }
    // Stops the test with the id that was missing, as a reference cannot stand for "none".
    throw std::runtime_error("no robot " + std::to_string(uniqueId));
  }

  PeerOptions Options;
  World Scene;
  GameManager_SO Round;
  FakeMatchmaker Tickets;
  int Quits = 0;
  int Returns = 0;
};

template <class... Peers>
void Play(float seconds, Peers&... peers) {
  // Adding 0.5 rounds to the nearest frame. Without it a product just under a whole number would
  // lose a frame, and Play(1/60) might do nothing.
  const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
  // Steps each peer once per frame, in the order given, so no peer runs more than a frame ahead of
  // another.
  for (int i = 0; i < frames; ++i) (peers.Scene.Frame(1.0f / 60.0f), ...);
}

}  // namespace Gearvolt
