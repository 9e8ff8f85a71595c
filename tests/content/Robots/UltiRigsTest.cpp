/*
 * Plays whole ultis from touch to damage across one or two peers joined by an in-memory network.
 * Yard fills the server's database, starts the server as a host or with a separate client, and
 * steps both worlds in fixed frames. A test spawns robots on the server, waits for the ulti to
 * charge, then pushes touches into the input of the peer that has the screen. Damage and health
 * are read from the server's objects, while turrets and buffs are also looked for on the player's
 * peer. Spawning needs the peers started, and a touch needs the ulti charged.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/Robots/RobotTemplate.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Combat/Ultis/BuildableGround.h"
#include "game/Arena/Combat/Ultis/TurretController.h"
#include "game/Arena/Combat/Ultis/Ulti_Boxer.h"
#include "game/Arena/Combat/Weapons/Boxer.h"
#include "game/Arena/Match/PlayerManager.h"
#include "game/Data/Database.h"
#include "game/Data/Scriptable/ScriptableData.h"
#include "platform/Input/InputDoor.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/UiSystem.h"

// The ultis as the robot template rigs them, used by touches on the ulti control of a player
// whose robot a server that is no client runs, or that the player's phone hosts.
namespace Gearvolt {
namespace {

constexpr float Frame = 1.0f / 60.0f;

/// A peer with a floor that takes turrets; a player's peer has a screen.
struct Peer {
  // The UI is made before the template is registered, because the setup carries its pointer. On a
  // peer without a player that pointer is null.
  Peer(MemoryNetwork& network, std::uint16_t port, bool player) : Wire(network), Manager(Scene, Wire) {
    if (player) {
      Ui = std::make_unique<UiSystem>(Scene);
      Ui->SetScreen({1280.0f, 720.0f});
    }
    RobotTemplateSetup setup;
    setup.Links = std::make_shared<RobotLinks>();
    setup.Ui = Ui.get();
    RobotTemplate::Register(Manager, setup);
    Manager.SetConnectionData("memory", port);
    SceneObject& floor = Scene.Create("Floor");
    // A box one unit high centred at -0.5 has its top at y = 0, the height at which the robots
    // spawn.
    floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.Add<BoxCollider>({.Size = {60.0f, 1.0f, 60.0f}});
    floor.Add<BuildableGround>();
  }
  // The world comes first because the physics, UI and manager are built over it, and it is
  // destroyed after them.
  World Scene;
  PhysicsWorld Physics{Scene};
  std::unique_ptr<UiSystem> Ui;
  MemoryTransport Wire;
  NetworkManager Manager;
};

struct Yard {
  // The server peer gets a screen only when it hosts, since the host flag is also its player flag.
  explicit Yard(bool host) : Server(Network, 0, host) {
    Data.Ulties.Data_Ulti_Cannon = {.Damage = 300, .ExplosionRadius = 3.0f, .UltiCooldown = 1.0f};
    Data.Ulties.Data_Ulti_Baseball = {
        .Damage = 50, .AttackInterval = 0.5f, .Duration = 2.0f, .RotateSpeed = 720.0f, .UltiCooldown = 1.0f};
    Data.Ulties.Data_Ulti_Boxer = {.DamageIncrease = 40,
                                   .Duration = 2.0f,
                                   .AttackSpeedIncrease = 0.3f,
                                   .MovementSpeedIncrease = 0.4f,
                                   .UltiCooldown = 1.0f};
    Data.Ulties.Data_Ulti_Rocket = {
        .Damage = 500, .ExplosionRadius = 4.0f, .BombFallSpeed = 20.0f, .UltiCooldown = 1.0f};
    Data.Ulties.Data_Ulti_Tesla = {.Damage = 70, .Duration = 1.0f, .AttackInterval = 0.25f, .UltiCooldown = 1.0f};
    Data.Ulties.Data_Ulti_Minigun = {.TurretHealth = 600,
                                     .TurretDamage = 30,
                                     .TurretCapacity = 2,
                                     .RegenerateRate_Max = 10,
                                     .Accuracy_Max = 0.0f,
                                     .ElapsedTimeFromLastTakenDamage = 1.0f,
                                     .FireRate = 0.3f,
                                     .UltiCooldown = 1.0f};
    Assets.Boxer.SetData({.Damage = 200, .AttackInterval = 1.0f, .Damage_Bot_Minimum = 100, .Damage_Bot_Maximum = 101});
    Data.UseAssets(Assets.References());
    // This flag is static and outlives a yard, so each new yard puts it back. The first test alone
    // builds ten yards in one process.
    PlayerManager::IsLocalPlayerUltiInitialized = false;
    if (host) {
      Server.Manager.StartHost();
    } else {
      Server.Manager.StartServer();
      // The server was given port 0, so the port to join is asked of its manager after the start.
      Client = std::make_unique<Peer>(Network, Server.Manager.ListenPort(), true);
      Client->Manager.StartClient();
    }
    // Six frames for the peers to connect before a robot is spawned for a client to own.
    Run(0.1f);
  }
  // Seconds are rounded to whole frames, so 0.1 gives 6 and 2.5 gives 150. In each frame the
  // server steps before the client.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) {
      Server.Scene.Frame(Frame);
      if (Client) Client->Scene.Frame(Frame);
    }
  }
  Peer& Player() { return Client ? *Client : Server; }
  // Ids from 1000 up are bots owned by the server. A lower id is also the owner's client id: 0 for
  // the host, 1 for the joined client. The record is set before the spawn, and the id is returned
  // because each peer finds its own object by it.
  NetworkObjectId Spawn(int id, WeaponType weapon, Vector3 at, Teams team) {
    PlayerData record;
    record.UniqueId = id;
    record.IsAI = id >= 1000;
    record.Weapon = weapon;
    record.Team = team;
    NetworkObject& robot = Server.Manager.Instantiate(RobotTemplate::Name, at);
    robot.Object().Get<NetworkIdentity>()->InitPlayer(record);
    robot.Spawn(record.IsAI ? ServerClientId : static_cast<ClientId>(id));
    Run(0.1f);
    return robot.Id();
  }
  int Health(NetworkObjectId robot) const {
    return Server.Manager.FindObject(robot)->Object().Get<PlayerHealthHandler>()->Health();
  }

  /// A tap on the ulti control, or a push of its stick straight up the screen and a release.
  void Touch(bool drag) {
    InputDoor& input = Player().Ui->Input();
    const std::optional<Vector2> at = Player().Ui->TapPoint("UltiControl");
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(at.has_value());
    input.Push(InputEvent::Down(3, *at));
    Run(0.1f);
    if (drag) {
      // The offsets count from the first touch, not from the last one. Screen y grows downwards,
      // so taking 30, 60 and then 62 away moves the finger up.
      for (float up : {30.0f, 60.0f, 62.0f}) {
        input.Push(InputEvent::Move(3, *at - Vector2{0.0f, up}));
        Run(0.1f);
      }
    }
    // The finger lifts where it last was, so the release adds no movement to the drag or the tap.
    input.Push(InputEvent::Up(3, *at - Vector2{0.0f, drag ? 62.0f : 0.0f}));
    Run(0.1f);
  }

  MemoryNetwork Network;
  BalancingAssets Assets;
  std::unique_ptr<KeyValueStore> Store = KeyValueStore::InMemory();
  Peer Server;
  std::unique_ptr<Peer> Client;
  // Declared after the server because it is created in the server's world. The function passed in
  // returns its lower bound, which keeps draws made through it repeatable.
  Database& Data = Server.Scene.Create("Database").Add<Database>(*Store, [](int low, int) { return low; });
};

int TurretsOn(const Peer& peer) {
  int count = 0;
  for (const auto& [id, object] : peer.Manager.SpawnedObjects())
    count += object->Object().Get<TurretController>() ? 1 : 0;
  return count;
}

struct TouchCase {
  WeaponType Weapon;
  bool Drag;
  /// Where the enemy bot waits, from the player's robot, which faces +Z.
  Vector3 Enemy;
};

TEST(UltiRigs, EachUltiUsedByTouchesHurtsItsTargetOnTheServer) {
  // Dragged ultis are aimed by the stick and tapped ones are not. The bat's enemy stands beside
  // the robot, about 1.5 units off: the root of 1.4² + 0.6².
  const TouchCase cases[] = {{WeaponType::Cannon, false, {0.0f, 0.0f, 6.0f}},
                             {WeaponType::Baseball, false, {1.4f, 0.0f, 0.6f}},
                             {WeaponType::MultipleMissiles, true, {0.0f, 0.0f, 5.5f}},
                             {WeaponType::Lightning, false, {0.0f, 0.0f, 5.0f}},
                             {WeaponType::Minigun, true, {2.0f, 0.0f, 6.0f}}};
  for (const bool host : {false, true}) {
    for (const TouchCase& c : cases) {
      SCOPED_TRACE(testing::Message() << (host ? "host " : "server ") << static_cast<int>(c.Weapon));
      Yard yard(host);
      const int own = host ? 0 : 1;
      const NetworkObjectId player = yard.Spawn(own, c.Weapon, {0.0f, 0.0f, 0.0f}, Teams::TeamA);
      const NetworkObjectId enemy = yard.Spawn(1001, WeaponType::Minigun, c.Enemy, Teams::TeamB);
      yard.Run(2.0f);  // spawn protection over and the ulti charged
      // Both healths are read after the wait and just before the touch, so the later comparison
      // covers the ulti alone.
      const int full = yard.Health(enemy);
      const int ownFull = yard.Health(player);
      yard.Touch(c.Drag);
      yard.Run(2.5f);
      EXPECT_LT(yard.Health(enemy), full);
      EXPECT_EQ(yard.Health(player), ownFull);  // no ulti hurts its own robot
      if (c.Weapon == WeaponType::Minigun) {
        // Counted on the player's peer, so with a separate client this also shows that the turret
        // reached it over the network.
        EXPECT_EQ(TurretsOn(yard.Player()), 1);
      }
    }
  }
}

TEST(UltiRigs, TheGlovesRageOnATapOnEveryPeerAndPunchHarderUntilItEnds) {
  Yard yard(false);
  const NetworkObjectId player = yard.Spawn(1, WeaponType::Boxer, {0.0f, 0.0f, 0.0f}, Teams::TeamA);
  yard.Run(1.2f);
  // A reference into the server's robot, so the same gloves are asked for their damage before,
  // during and after the rage.
  const Boxer& gloves = *yard.Server.Manager.FindObject(player)->Object().GetInChildren<Boxer>(true);
  const int punch = gloves.HumanDamage();
  yard.Touch(false);
  yard.Run(0.8f);  // the roar reaches its moment
  for (const Peer* peer : {&yard.Server, yard.Client.get()}) {
    EXPECT_EQ(peer->Manager.FindObject(player)->Object().GetInChildren<Ulti_Boxer>()->ActiveBuffs(), 1);
  }
  // The 40 is the DamageIncrease set in the yard.
  EXPECT_EQ(gloves.HumanDamage(), punch + 40);
  // The buff was already active at the check above, so two more seconds outlast its Duration of
  // 2.0.
  yard.Run(2.0f);
  EXPECT_EQ(gloves.HumanDamage(), punch);
}

}  // namespace
}  // namespace Gearvolt
