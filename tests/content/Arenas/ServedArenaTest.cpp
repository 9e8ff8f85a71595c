// The shipped arenas on a server that is no client, with two whole games joined to it in memory:
// what each peer sees of a bush, a portal, a barrel, a prop and a fall from Sumo.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "backend/Embedded/EmbeddedServices.h"
#include "content/Arenas/ArenaFeatures.h"
#include "content/Arenas/DepoLayout.h"
#include "content/Arenas/MatchScene.h"
#include "content/Arenas/SumoLayout.h"
#include "content/Scenes/SceneCatalog.h"
#include "game/Arena/Character/DriveKit/DriveKitInputs.h"
#include "game/Arena/Character/DriveKit/ThirdPersonController.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Features/Barrel.h"
#include "game/Arena/Features/CharacterVisibilityHandler.h"
#include "game/Arena/Features/DestructableObject.h"
#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "game/Arena/Networking/Client/ClientMatchmaker.h"
#include "game/Arena/Networking/NetworkSession.h"
#include "game/Data/Database.h"
#include "game/Frontend/Startup/RemoteConfigManager.h"
#include "platform/Core/Log.h"
#include "platform/Navigation/NavAgent.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {
namespace {

/// Runs `world` in frames of 1/60 s until `done`, at most `seconds`.
template <class Done>
bool RunUntil(World& world, Done done, float seconds) {
  // The condition is tested before each frame, so a call that is already done runs none. It is
  // asked once more after the loop, which lets success on the very last frame count.
  for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame) world.Frame(1.0f / 60.0f);
  return done();
}

/// One peer's world on its embedded services and the in-memory wire.
class Peer {
 public:
  Peer(MemoryNetwork& network, std::uint64_t seed) {
    Game.SetSeed(seed);
    auto opened = EmbeddedServices::Open({.ConfigDir = GEARVOLT_SHIPPED_CONFIG_DIR, .Seed = seed}, *_store, Game);
    // EXPECT is used because ASSERT returns from its function and cannot be used in a constructor.
    EXPECT_TRUE(opened) << opened.Error();
    _online = std::move(opened.Value());
    Services.Store = _store.get();
    // These are plain pointers into the object that _online owns, so they hold only as long as
    // this peer does.
    Services.Online = {&_online->SignIn(), &_online->GameAnalytics(), &_online->Configuration(),
                       &_online->Offers(), &_online->Matchmaking(),   &_online->Ads(),
                       &_online->Web()};
    Services.NewTransport = [&network] { return std::make_unique<MemoryTransport>(network); };
    Services.LocalMatchAfter = 600.0f;  // the server below is the only match
  }
  // Needs a session in the world, so it can be called only once the match managers have been
  // added.
  NetworkManager& Network() { return *Game.FindAll<NetworkSession>().front()->Manager(); }

  /// The living robot of that unique id, as this peer knows it.
  SceneObject* Robot(int id) {
    // An entry whose Health handle is empty is passed over, so the result can be null for a robot
    // this peer once knew. Look it up again after running frames instead of keeping the pointer.
    for (const LiveRobot& entry : MatchRoom::Of(Game).AlivePlayers) {
      if (entry.Health && entry.Robot->UniqueId() == id) return &entry.Health.Get()->Object();
    }
    return nullptr;
  }
  [[nodiscard]] int Health(int id) {
    SceneObject* robot = Robot(id);
    // -1 tells a robot that is missing here apart from one whose health is zero.
    return robot ? robot->Get<PlayerHealthHandler>()->Health() : -1;
  }
  bool Shown(int id) {
    SceneObject* robot = Robot(id);
    // A robot unknown to this peer also reads as not shown. The bush test therefore follows its
    // false answers with a true one for the same robot.
    return robot && robot->Get<CharacterVisibilityHandler>()->IsShown();
  }
  /// The kills of that robot in the match records this peer received.
  [[nodiscard]] int Kills(int id) {
    const ServerGameplayData* records = MatchRoom::Of(Game).Records.Get();
    // Without a record holder the loop runs over an empty list and the answer is -1. A 0 thus says
    // that the record has arrived and holds no kill, which the Sumo test waits for.
    for (const PlayerData& record : records ? records->GetPlayerData() : std::vector<PlayerData>{}) {
      if (record.UniqueId == id) return record.KillCount;
    }
    return -1;
  }

 private:
  // Members are destroyed in reverse order of declaration: the world goes first, then the service
  // table, the services and last the store they were opened on. Moving Game above them would leave
  // its objects with dangling services while they are torn down.
  std::unique_ptr<KeyValueStore> _store = KeyValueStore::InMemory();
  std::unique_ptr<EmbeddedServices> _online;

 public:
  GameServices Services;
  World Game;
};

/// The balance every peer of this process reads, loaded from the shipped files as a server does.
class Balance : public Peer {
 public:
  explicit Balance(MemoryNetwork& network) : Peer(network, 7) {
    // Static, so the assets are shared by the fixtures of this process and outlive each of them.
    static BalancingAssets assets;
    Game.Create("DataHub")
        .Add<Database>(*Services.Store, [this](int from, int below) { return Game.Chance().Range(from, below); })
        .UseAssets(assets.References());
    auto& loader = Game.Create("Configuration")
                       .Add<RemoteConfigManager>(*Services.Online.Configuration, *Services.Online.Offers,
                                                 assets.References(), RemoteConfigTargets{});
    // The offers are fetched before the remote configuration is initialised, and the world is
    // stepped while waiting for each. Only the second wait is checked.
    Pending<> offers = Services.Online.Offers->FetchAndActivate();
    RunUntil(
        Game, [&offers] { return offers.Done(); }, 5.0f);
    Pending<> loaded = loader.InitializeRemoteConfig();
    EXPECT_TRUE(RunUntil(
        Game, [&loaded] { return loaded.Done(); }, 5.0f));
  }
};

/// The match server as the server program builds it.
class Server : public Peer {
 public:
  // The balance comes from the data hub that the players' games loaded: one process, one hub.
  Server(MemoryNetwork& network, MatchAssignment assignment) : Peer(network, 99) {
    // The arenas are registered by name before the match is built, as the match has to find the
    // one for its mode.
    SceneParts::RegisterArenas(Game, Services);
    MatchServer::Build(Game, Services, {std::move(assignment), [] {}});
    Game.Frame(0.0f);
    Network().SetConnectionData("memory", 0);
    EXPECT_TRUE(Network().StartServer());
  }
};

/// A player's match managers, as the menu builds them, searching for the server above.
class Client : public Peer {
 public:
  // Signs in step by step: initialise, sign in, then set the name. PlayerId is read from the
  // signed-in account, so by the end of this constructor it is ready for the server's assignment.
  Client(MemoryNetwork& network, std::uint64_t seed, std::string id) : Peer(network, seed), _id(std::move(id)) {
    SceneParts::RegisterArenas(Game, Services);
    SceneParts::AddMatch(Game, Services);
    Game.Frame(0.0f);
    Authentication& signIn = *Services.Online.SignIn;
    Pending<> ready = signIn.Initialize();
    RunUntil(
        Game, [&ready] { return ready.Done(); }, 5.0f);
    Pending<PlayerAccount> account = signIn.SignInAnonymously();
    EXPECT_TRUE(RunUntil(
        Game, [&account] { return account.Done(); }, 5.0f));
    Pending<std::string> named = signIn.UpdatePlayerName(_id);
    RunUntil(
        Game, [&named] { return named.Done(); }, 5.0f);
  }
  [[nodiscard]] std::string PlayerId() const { return Services.Online.SignIn->Player().PlayerId; }
  void Join(std::uint16_t port, GameMode mode) {
    // The mode is set before the search starts. The ticket is then handed straight to the
    // matchmaker, so the join does not depend on a match service finding the server.
    MatchRoom::Of(Game).Maps->SetGameMode(mode);
    ClientMatchmaker& search = *MatchRoom::Of(Game).Matchmaker;
    search._matchmakingTimeForLocalGame = 600.0f;
    search.StartMatchmaking();
    search.TicketAssigned({AssignmentState::Found, "memory", port, ""});
  }
  /// This player's robot's unique id.
  [[nodiscard]] int Own() { return static_cast<int>(Network().LocalClientId()); }

 private:
  std::string _id;
};

/// Alice and Bob on a match server of the `mode`, fighting.
class Served : public ::testing::Test {
 protected:
  void Start(GameMode mode) {
    Log::SetSink([](LogLevel, std::string_view) {});
    // The server is made here and not as a plain member because its assignment needs both account
    // ids. It must also be listening before the players are given its port.
    _server = std::make_unique<Server>(Network, MatchAssignment{mode, {Alice.PlayerId(), Bob.PlayerId()}});
    for (Client* player : {&Alice, &Bob}) player->Join(_server->Network().ListenPort(), mode);
    // A failed wait returns from Start alone; the test body that called it goes on.
    ASSERT_TRUE(Until(
        [this] { return MatchRoom::Of(Host().Game).Game && MatchRoom::Of(Host().Game).Game->IsGameStarted(); }, 15.0f))
        << "the server's countdown ended";
    Frames(0.5f);
  }
  void TearDown() override { Log::SetSink(nullptr); }

  void Frames(float seconds) {
    // One call can ask for a single frame as 1/60 s, and the product may land just under 1.
    // Rounding still gives one frame where cutting off would give none.
    for (long frame = 0; frame < std::lround(seconds * 60.0f); ++frame) {
      // The server steps first, then Alice, then Bob, in the same order each time, so the three
      // worlds stay on the same frame count.
      _server->Game.Frame(1.0f / 60.0f);
      Alice.Game.Frame(1.0f / 60.0f);
      Bob.Game.Frame(1.0f / 60.0f);
    }
  }
  template <class Done>
  bool Until(Done done, float seconds) {
    for (long frame = 0; frame < std::lround(seconds * 60.0f) && !done(); ++frame) Frames(1.0f / 60.0f);
    return done();
  }
  Server& Host() { return *_server; }
  // Valid after Start; before it the server pointer is still empty.
  std::vector<Peer*> Everyone() { return {_server.get(), &Alice, &Bob}; }
  /// A bot that the server holds still where it is put.
  int StillBot() {
    for (const PlayerData& record : MatchRoom::Of(Host().Game).PlayerDatas) {
      SceneObject* bot = record.IsAI ? Host().Robot(record.UniqueId) : nullptr;
      if (!bot) continue;
      // With its agent off the bot no longer walks its path, so a position set by Place lasts. The
      // result is 0 if no bot has a living robot.
      if (auto* agent = bot->Get<NavAgent>()) agent->SetEnabled(false);
      return record.UniqueId;
    }
    return 0;
  }
  /// Holds that player's stick towards `target` for `seconds`, at `share` of the full speed, then
  /// lets go: the robot drives there by its own controller, as a thumb would make it.
  void Drive(Client& player, Vector3 target, float share, float seconds) {
    SceneObject* robot = player.Robot(player.Own());
    ASSERT_TRUE(robot);
    auto& input = *robot->Get<DriveKit::DriveKitInputs>();
    const RobotLinks& links = robot->Get<NetworkIdentity>()->Links();
    const Vector3 way = target - robot->GetTransform().Position();
    // The stick is relative to the camera, so the camera's yaw is taken off the world heading. A
    // target straight along +x is at 90 degrees; with the camera at 30 the stick points to 60, or
    // (0.87, 0.5) before the share is applied. It is worked out once and not corrected on the way.
    const float heading = glm::degrees(std::atan2(way.x, way.z)) - (links.CameraYaw ? links.CameraYaw() : 0.0f);
    input.analogMovement = true;
    input.MoveInput(Vector2{std::sin(glm::radians(heading)), std::cos(glm::radians(heading))} * share);
    Frames(seconds);
    input.MoveInput(Vector2(0.0f));
    Frames(0.5f);
  }
  /// Puts a robot at `at` on the peer that moves it, as a drive or a path would.
  void Place(Peer& mover, int id, Vector3 at) {
    // The mover is the server for a bot and the player's own client for a player. A robot missing
    // on that peer is skipped without a failure.
    if (SceneObject* robot = mover.Robot(id)) robot->GetTransform().SetPosition(at);
  }

  // The order matters: the peers keep references to the network, and the hub loads the balance
  // before the players' worlds are made. The server, declared last, is destroyed first.
  MemoryNetwork Network;
  Balance Hub{Network};
  Client Alice{Network, 1, "alice"};
  Client Bob{Network, 2, "bob"};

 private:
  std::unique_ptr<Server> _server;
};

/// The prop of that holder's name on a peer.
DestructableObject* Prop(Peer& peer, const std::string& holder) {
  // A prop is a different object in each world, so it is matched across peers by the name of its
  // parent, which they share.
  for (DestructableObject* prop : peer.Game.FindAll<DestructableObject>(true)) {
    const Transform* parent = prop->GetTransform().Parent();
    if (parent && parent->Object().Name == holder) return prop;
  }
  return nullptr;
}

// Height is dropped, so a robot settling on the floor does not count as having moved.
float Distance(Vector3 a, Vector3 b) { return glm::distance(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z)); }

TEST_F(Served, ABushHidesARobotFromItsEnemiesOnEveryPeerButNotFromItsPlayerNorOneHidingBesideIt) {
  Start(GameMode::FFA);
  const Vector3 patch = DepoLayout::Bushes()[0].At, other = DepoLayout::Bushes()[1].At;
  const int bot = StillBot();
  ASSERT_NE(bot, 0);
  // The bot is moved on the server and then looked for on the clients, so half a second is left
  // for the news to travel.
  Place(Host(), bot, patch);
  Frames(0.5f);
  EXPECT_FALSE(Alice.Shown(bot)) << "a bot in a bush, for Alice";
  EXPECT_FALSE(Bob.Shown(bot)) << "and for Bob";
  Place(Host(), bot, DepoLayout::SpawnPoints()[0]);
  Frames(0.5f);
  EXPECT_TRUE(Alice.Shown(bot) && Bob.Shown(bot)) << "shown again once out";

  const int alice = Alice.Own(), bob = Bob.Own();
  Place(Alice, alice, other);
  Frames(0.5f);
  EXPECT_FALSE(Bob.Shown(alice)) << "Alice hides from Bob";
  EXPECT_TRUE(Alice.Shown(alice)) << "never from herself";
  // An offset of 0.6 m puts Bob in the same bush as Alice without standing on the same spot.
  Place(Bob, bob, other + Vector3{0.6f, 0.0f, 0.0f});
  Frames(0.5f);
  EXPECT_TRUE(Bob.Shown(alice)) << "Bob, hiding beside her, sees her";
  EXPECT_TRUE(Alice.Shown(bob));
}

TEST_F(Served, APortalCarriesAPlayerOnceAndTheOthersSeeOneSnapWithNoGlide) {
  Start(GameMode::FFA);
  const std::vector<Vector3>& ends = DepoLayout::PortalPlaces();
  const int alice = Alice.Own();
  // She first settles 2.5 m away from the portal, so that the other peers hold a steady position
  // before she is put on it.
  Place(Alice, alice, ends[0] + Vector3{0.0f, 0.0f, 2.5f});
  Frames(0.5f);
  Place(Alice, alice, ends[0]);
  for (Peer* peer : Everyone()) ASSERT_TRUE(peer->Robot(alice));
  std::map<Peer*, int> jumps;
  std::map<Peer*, Vector3> last;
  // Taken before any frame runs, so the first comparison already covers the move. Alice is left
  // out because she made the move herself.
  for (Peer* peer : {static_cast<Peer*>(&Host()), static_cast<Peer*>(&Bob)})
    last[peer] = peer->Robot(alice)->GetTransform().Position();
  for (int frame = 0; frame < 90; ++frame) {
    Frames(1.0f / 60.0f);
    for (auto& [peer, was] : last) {
      ASSERT_TRUE(peer->Robot(alice));
      const Vector3 now = peer->Robot(alice)->GetTransform().Position();
      const float step = Distance(now, was);
      jumps[peer] += step > 1.5f;
      // Ordinary movement is under 0.6 m a frame and the snap is over 1.5 m, so a step in between
      // means the jump was smoothed. A robot blended across at 1 m a frame would fail here.
      EXPECT_TRUE(step < 0.6f || step > 1.5f) << "a glide of " << step << " m in one frame";
      // The loop variable refers to the map's value, so this stores the position for the next
      // frame's comparison.
      was = now;
    }
  }
  for (Peer* peer : Everyone()) {
    EXPECT_LT(Distance(peer->Robot(alice)->GetTransform().Position(), ends[1]), 4.0f) << "out at the other end";
  }
  // Exactly one also rules out being carried straight back, which would count a second jump.
  EXPECT_EQ(jumps[&Host()], 1) << "the server saw one snap";
  EXPECT_EQ(jumps[&Bob], 1) << "so did Bob";
}

TEST_F(Served, APropBrokenOnTheServerFallsEverywhereAndABarrelHurtsWhoStandsNearOnEveryPeer) {
  Start(GameMode::FFA);
  DestructableObject* barrel = nullptr;
  DestructableObject* crate = nullptr;
  for (DestructableObject* prop : Host().Game.FindAll<DestructableObject>()) {
    (prop->Object().Get<Barrel>() ? barrel : crate) = prop;
  }
  ASSERT_TRUE(barrel && crate);
  const std::string barrelName = barrel->GetTransform().Parent()->Object().Name;
  const std::string crateName = crate->GetTransform().Parent()->Object().Name;
  const int bot = StillBot();
  Place(Host(), bot, barrel->GetTransform().Position() + Vector3{1.8f, 0.0f, 0.0f});
  Frames(0.3f);
  std::map<Peer*, int> before;
  // Health is noted per peer, so the blast is measured against what that peer itself showed before
  // it.
  for (Peer* peer : Everyone()) before[peer] = peer->Health(bot);
  // Damage is dealt on the server's objects alone; the clients have half a second to learn of it.
  crate->TakeDamage(100000, 1000);
  barrel->TakeDamage(100000, 1000);
  Frames(0.5f);
  for (Peer* peer : Everyone()) {
    SCOPED_TRACE(peer == &Host() ? "server" : peer == &Alice ? "Alice" : "Bob");
    ASSERT_TRUE(Prop(*peer, crateName) && Prop(*peer, barrelName));
    EXPECT_TRUE(Prop(*peer, crateName)->IsDestructed());
    EXPECT_TRUE(Prop(*peer, barrelName)->IsDestructed());
    EXPECT_LE(peer->Health(bot), before[peer] - ArenaFeatures::BarrelDamage) << "the blast took its health";
  }
}

TEST_F(Served, AClientsRamHurtsAPropOnTheServerAndBreaksItEverywhereButAPushAStopOrAPortalDoNot) {
  Start(GameMode::FFA);
  DestructableObject* crate = nullptr;
  for (DestructableObject* prop : Host().Game.FindAll<DestructableObject>()) {
    if (!prop->Object().Get<Barrel>()) crate = prop;
  }
  ASSERT_TRUE(crate);
  const std::string crateName = crate->GetTransform().Parent()->Object().Name;
  const Vector3 at = crate->GetTransform().Position();
  // For a crate at (6, 0, 8) the offset is (-2.1, 0, -2.8), so she starts at (3.9, 0, 5.2). The
  // crate must not stand at the origin, where there is no direction to normalise.
  const Vector3 aside = glm::normalize(Vector3{at.x, 0.0f, at.z}) * -3.5f;  // towards the middle of the yard
  const int alice = Alice.Own();
  struct Approach {
    const char* Name;
    float Share;
    int Damage;
  };
  for (const Approach& approach : {Approach{"a push at a quarter speed", 0.25f, 0},
                                   Approach{"a ram at full speed", 1.0f, DestructableObject::RamDamage}}) {
    SCOPED_TRACE(approach.Name);
    Place(Alice, alice, at + aside);
    Frames(0.5f);
    const int before = crate->Health();
    Drive(Alice, at, approach.Share, 1.5f);
    // Without this a push that never arrived would also leave the crate's health unchanged and
    // pass.
    ASSERT_LT(Distance(Alice.Robot(alice)->GetTransform().Position(), at), 2.0f) << "she reached the crate";
    EXPECT_EQ(crate->Health(), before - approach.Damage) << "on the server, after a second against it";
    Frames(1.0f);
    EXPECT_EQ(crate->Health(), before - approach.Damage) << "standing against it rams nothing";
  }

  // Leaves exactly one ram's worth: with 300 health and a ram of 100, it takes 200. Any ram
  // counted by mistake during the portal jump would then show, and the last drive needs just one
  // to break the crate.
  crate->TakeDamage(crate->Health() - DestructableObject::RamDamage, 1000);
  const std::vector<Vector3>& ends = DepoLayout::PortalPlaces();
  const Vector3 across = glm::normalize(ends[1] - ends[0]);
  crate->GetTransform().SetPosition(ends[0] + across * 1.7f);  // the first thing in the way of the portal's jump
  // She starts 2.5 m behind the portal with the crate 1.7 m beyond it, all on the line to the
  // other end, so the straight path of the jump runs through the crate.
  Place(Alice, alice, ends[0] - across * 2.5f);
  Frames(0.5f);
  Place(Alice, alice, ends[0]);
  Frames(1.5f);
  ASSERT_LT(Distance(Host().Robot(alice)->GetTransform().Position(), ends[1]), 4.0f) << "the server saw her cross";
  EXPECT_EQ(crate->Health(), DestructableObject::RamDamage) << "a portal's jump rams nothing on its way";

  crate->GetTransform().SetPosition(at);
  Frames(0.2f);
  Place(Alice, alice, at + aside);
  Frames(0.5f);
  Drive(Alice, at, 1.0f, 1.5f);
  for (Peer* peer : Everyone()) {
    SCOPED_TRACE(peer == &Host() ? "server" : peer == &Alice ? "Alice" : "Bob");
    ASSERT_TRUE(Prop(*peer, crateName));
    EXPECT_TRUE(Prop(*peer, crateName)->IsDestructed()) << "her last ram broke it";
  }
}

TEST_F(Served, AFallFromSumoCreditsTheOpponentOnEveryPeer) {
  Start(GameMode::Duello);
  const int alice = Alice.Own(), bob = Bob.Own();
  // Kills gives -1 while no record is there, so zero on both clients shows that they have the
  // records before anyone falls.
  ASSERT_TRUE(Until([&] { return Alice.Kills(bob) == 0 && Bob.Kills(bob) == 0; }, 5.0f)) << "the duel's records came";
  // Three metres past the edge there is no ring under her, so she drops without having to drive
  // off.
  Place(Alice, alice, {0.0f, 0.0f, SumoLayout::Radius + 3.0f});
  const auto credited = [&] { return Host().Kills(bob) == 1 && Alice.Kills(bob) == 1 && Bob.Kills(bob) == 1; };
  EXPECT_TRUE(Until(credited, 8.0f)) << "Bob is credited with Alice's fall: " << Host().Kills(bob) << " "
                                     << Alice.Kills(bob) << " " << Bob.Kills(bob);
  for (Peer* peer : Everyone()) EXPECT_EQ(peer->Kills(alice), 0);
}

}  // namespace
}  // namespace Gearvolt
