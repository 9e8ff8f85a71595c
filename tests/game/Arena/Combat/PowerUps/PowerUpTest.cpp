/*
 * Follows a power-up from its pick-up to the robot that takes it, and on to the robot that one
 * shoots. Place builds the same pick-up in every peer's scene and spawns the server's copy; the
 * tests then drive robots onto it and read what a peer carries, shows or hears. The robots need
 * the trigger box that the arena's constructor sets through Extra. The last test watches a bot's
 * detector choose between pick-ups instead.
 */
#include <gtest/gtest.h>

#include "game/Arena/AIPlayer/AI_EnemyDetector.h"
#include "game/Arena/Combat/PowerUps/PowerUp.h"
#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "game/Arena/Combat/Weapons/Cannon.h"
#include "game/Arena/Combat/Weapons/RobotWeaponCarrier.h"
#include "game/Arena/Combat/Weapons/WeaponHandler.h"
#include "game/Arena/Combat/Weapons/WeaponMarker.h"
#include "game/Data/Events/InputEvents.h"
#include "game/Data/Scriptable/ScriptableData.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Physics/RigidBody.h"
#include "tests/game/Arena/Character/RobotFixture.h"

namespace Gearvolt {
namespace {

/// Robots that others can touch, and pick-ups placed alike on every peer.
struct PickUpArena : Arena {
  // Extra is called with a robot's root object. The box is 1.6 high and raised by 0.8, so its base
  // is at the robot's feet. Assigning Extra again replaces this callback whole, so a test that
  // does so has to add the box itself.
  explicit PickUpArena(bool host, int clients) : Arena(host, clients) {
    *Extra = [](SceneObject& root) {
      root.Add<BoxCollider>(BoxColliderDesign{.Size = {1.4f, 1.6f, 1.4f}, .Center = {0, 0.8f, 0}, .IsTrigger = true});
    };
  }

  /// The server's copy of a pick-up placed on every peer and spawned.
  PowerUp& Place(const std::string& name, Vector3 at, PowerUpType type) {
    PowerUp* placed = nullptr;
    for (RobotPeer* peer : Peers()) {
      // The name has to be the same on each peer and unique in its scene, because Shown and Heard
      // find the pick-up by it.
      SceneObject& pickUp = peer->Scene.Create(name);
      pickUp.GetTransform().SetPosition(at);
      pickUp.Add<NetworkObject>();
      pickUp.Add<SphereCollider>(SphereColliderDesign{.Radius = 1.0f, .IsTrigger = true});
      pickUp.Add<RigidBody>(RigidBodyDesign{.IsKinematic = true});
      pickUp.Add<AudioSource>().SetClip(AudioClip::FromSamples("PickUp", std::vector<float>(4800, 0.1f)));
      // The orb is the object handed to PowerUp as its visible part. Shown reads this child's own
      // active flag, so the pick-up itself can stay active while it looks gone.
      SceneObject& orb = peer->Scene.Create("Orb", &pickUp.GetTransform());
      PowerUp& up = pickUp.Add<PowerUp>({.PowerUpType = type, ._gameObjects = {&orb}});
      if (peer == Server.get()) placed = &up;
    }
    Run(1);
    placed->GetNetworkObject()->Spawn();
    Run(3);
    return *placed;
  }
  // The server comes first, then the clients in the order of Clients.
  std::vector<RobotPeer*> Peers() {
    std::vector<RobotPeer*> peers{Server.get()};
    for (auto& client : Clients) peers.push_back(client.get());
    return peers;
  }
  /// Drives a robot there on the peer that writes its pose.
  void Move(NetworkObjectId robot, Vector3 to, RobotPeer* owner = nullptr) {
    (owner ? *owner : *Server).RobotObject(robot).GetTransform().SetPosition(to);
    // A pose written by a client has to reach the server, and the results have to come back out to
    // the other peers, so it gets 12 frames where a pose written on the server gets 3.
    Run(owner ? 12 : 3);
  }
  static bool Shown(RobotPeer& peer, const std::string& name) {
    return peer.Scene.Find(name)->GetTransform().Find("Orb")->Object().ActiveSelf();
  }
  static PowerUpType Carried(RobotPeer& peer, NetworkObjectId robot) {
    return peer.Part<PlayerCombatHandler>(robot).PowerUpTypeSync.Value();
  }
  static bool Heard(RobotPeer& peer, const std::string& name) {
    return peer.Scene.Find(name)->Get<AudioSource>()->IsPlaying();
  }
};

/// A cannon on every robot, armed by its identity as the match arms it.
void ArmWithCannon(SceneObject& root, const Cannon_SO& asset) {
  SceneObject& cannon = root.GetWorld().Create("Cannon", &root.GetTransform());
  cannon.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  cannon.SetActive(false);
  cannon.Add<WeaponMarker>(WeaponType::Cannon);
  SceneObject& muzzle = root.GetWorld().Create("Muzzle", &cannon.GetTransform());
  muzzle.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.9f});
  // The cannon keeps a plain pointer to its asset, so the asset must outlive the robots. The test
  // holds it in a shared pointer that its Extra callback captures as well.
  cannon.Add<Cannon>({._projetileSpawnPositions = {&muzzle},
                      ._projectile =
                          [](SceneObject& ball) {
                            ball.Add<RigidBody>({.UseGravity = false});
                            ball.Add<BoxCollider>({.Size = Vector3(0.3f), .IsTrigger = true});
                            ball.Add<Projectile>({._speed = 1000.0f, ._lifeTime = 1.5f});
                          },
                      ._asset = &asset});
  root.Add<RobotWeaponCarrier>();
  WeaponHandler& handler = root.Add<WeaponHandler>();
  // The handler sits on the same root as the identity that holds this callback, so the captured
  // reference lasts as long as the robot does.
  root.Get<NetworkIdentity>()->InitWeapon = [&handler](const PlayerData& record) {
    handler.InitWeapon(record.Weapon, record.UniqueId);
  };
}

TEST(PowerUps, FrostAndBurnGoFromThePickUpToTheVictimOnEveryPeer) {
  PickUpArena arena(false, 2);
  auto cannon = std::make_shared<Cannon_SO>();
  cannon->SetData({280, 1.0f, 2.0f, 3, 5.0f, 100, 101});
  *arena.Extra = [cannon](SceneObject& root) {
    root.Add<BoxCollider>(BoxColliderDesign{.Size = {1.4f, 1.6f, 1.4f}, .Center = {0, 0.8f, 0}, .IsTrigger = true});
    ArmWithCannon(root, *cannon);
  };
  arena.Place("Ice", {0, 0, 0}, PowerUpType::Frost);
  // Four units from the ice: box and sphere meet only within about 1.7 along an axis, so a robot
  // on one pick-up does not touch the other.
  arena.Place("Fire", {-4, 0, 0}, PowerUpType::Burn);
  RobotPeer& owner = *arena.Clients[0];
  // The record's unique id and the owning client id are the same number, which makes this robot
  // the first client's own.
  const auto player = static_cast<int>(owner.Manager.LocalClientId());
  PlayerData shooter = Record(player);
  shooter.Weapon = WeaponType::Cannon;
  const NetworkObjectId human = arena.SpawnReady(shooter, static_cast<ClientId>(player));  // on the ice
  const NetworkObjectId victim = arena.SpawnReady(Record(1001), ServerClientId, {0, 0, 6});
  ASSERT_EQ(arena.Carried(*arena.Server, human), PowerUpType::Frost);

  InputEvents::OnShootFingerUp.Raise();
  arena.RunSeconds(0.5f);
  for (RobotPeer* peer : arena.Peers()) EXPECT_TRUE(peer->Health(victim).IsFrosted());
  EXPECT_EQ(arena.Carried(*arena.Server, human), PowerUpType::None) << "spent on the shot";

  arena.Move(human, {-4, 0, 0}, &owner);
  ASSERT_EQ(arena.Carried(*arena.Server, human), PowerUpType::Burn);
  // Back to the origin, with the victim straight ahead again. The ice was taken here, but it stays
  // away for 15 s and far less has passed, so it cannot replace the burn.
  arena.Move(human, {0, 0, 0}, &owner);
  arena.RunSeconds(2.5f);
  // Read just before the second shot, so the first shot's damage is already in it and does not
  // count towards the burn.
  const int hit = arena.Clients[1]->Health(victim).Health();
  InputEvents::OnShootFingerUp.Raise();
  arena.RunSeconds(0.5f);
  const int burning = arena.Clients[1]->Health(victim).Health();
  EXPECT_LT(burning, hit);
  // No further shot is fired, so a loss after this point comes from the burn and not from a new
  // hit.
  arena.RunSeconds(1.6f);
  for (RobotPeer* peer : arena.Peers()) EXPECT_LT(peer->Health(victim).Health(), burning) << "a burn tick";
}

TEST(PowerUps, ARobotTakesItItHidesEverywhereAndComesBackForWhoeverStandsThere) {
  PickUpArena arena(true, 1);
  arena.Place("Fire", {0, 0, 0}, PowerUpType::Burn);
  arena.Place("Ice", {6, 0, 0}, PowerUpType::Frost);
  const NetworkObjectId first = arena.SpawnReady(Record(1000), ServerClientId, {0, 0, 10});
  const NetworkObjectId second = arena.SpawnReady(Record(1001), ServerClientId, {0, 0, -10});

  arena.Move(first, {0, 0, 0});
  for (RobotPeer* peer : arena.Peers()) {
    EXPECT_EQ(arena.Carried(*peer, first), PowerUpType::Burn);
    EXPECT_FALSE(arena.Shown(*peer, "Fire"));
    EXPECT_TRUE(arena.Shown(*peer, "Ice"));
  }
  arena.Move(first, {6, 0, 0});
  EXPECT_EQ(arena.Carried(*arena.Clients[0], first), PowerUpType::Frost) << "the new one replaces the old";

  arena.Move(second, {0, 0, 0});
  // The three moves took nine frames since the fire was first approached. Another 14.5 s still
  // falls short of the 15 s, while the 0.7 s added below goes past it.
  arena.RunSeconds(14.5f);
  EXPECT_EQ(arena.Carried(*arena.Clients[0], second), PowerUpType::None) << "nothing there for 15 s";
  arena.RunSeconds(0.7f);
  EXPECT_EQ(arena.Carried(*arena.Clients[0], second), PowerUpType::Burn) << "it stood on the spot as it came back";
  // Hidden again, because the waiting robot took it as it came back. A touch that began while the
  // pick-up was away has to count, since the second robot never moved off and on again.
  for (RobotPeer* peer : arena.Peers()) EXPECT_FALSE(arena.Shown(*peer, "Fire"));
}

TEST(PowerUps, OnlyTheCollectingPlayerHearsItOnADedicatedServer) {
  PickUpArena arena(false, 2);
  arena.Place("Fire", {0, 0, 0}, PowerUpType::Burn);
  arena.Place("Ice", {6, 0, 0}, PowerUpType::Frost);
  const auto player = static_cast<int>(arena.Clients[0]->Manager.LocalClientId());
  // Both robots start 10 units from the pick-ups, so nothing is taken before the moves below.
  const NetworkObjectId human = arena.SpawnReady(Record(player), static_cast<ClientId>(player), {0, 0, 10});
  const NetworkObjectId bot = arena.SpawnReady(Record(1000), ServerClientId, {6, 0, 10});

  arena.Move(human, {0, 0, 0}, arena.Clients[0].get());
  EXPECT_TRUE(arena.Heard(*arena.Clients[0], "Fire"));
  EXPECT_FALSE(arena.Heard(*arena.Clients[1], "Fire"));
  // The second client does know of the pick-up, so its silence is a choice and not a message that
  // failed to arrive.
  EXPECT_EQ(arena.Carried(*arena.Clients[1], human), PowerUpType::Burn);
  arena.Move(bot, {6, 0, 0});
  for (auto& client : arena.Clients) {
    EXPECT_FALSE(arena.Heard(*client, "Ice")) << "a bot's pick-up is heard by nobody";
    // The hidden orb proves that the bot really took the ice; without it, silence could just mean
    // a missed touch.
    EXPECT_FALSE(arena.Shown(*client, "Ice"));
  }
}

TEST(PowerUps, BotsKnowPickUpsThatCameBeforeThemAndAfter) {
  PickUpArena arena(true, 0);
  arena.Place("Near", {8, 0, 0}, PowerUpType::Burn);
  SceneObject& eyes = arena.Server->Scene.Create("Eyes");
  // From here the near pick-up is about 21.5 away and the far one about 23.3, so the near one is
  // the closer as long as it is there.
  eyes.GetTransform().SetPosition({0, 0, -20});
  eyes.Add<SphereCollider>(SphereColliderDesign{.Radius = 1.0f, .IsTrigger = true});
  eyes.Add<RigidBody>(RigidBodyDesign{.IsKinematic = true});
  auto& detector = eyes.Add<AI_EnemyDetector>(AI_EnemyDetectorDesign{});
  arena.Run(1);
  // Called by hand, as the pick-up was placed before the detector existed and no later event has
  // made it choose.
  detector.CheckEnemy();
  ASSERT_NE(detector.TargetPowerUp(), nullptr) << "announced before the detector woke";
  EXPECT_EQ(detector.TargetPowerUp()->Object().Name, "Near");

  arena.Place("Far", {-12, 0, 0}, PowerUpType::Frost);
  const NetworkObjectId bot = arena.SpawnReady(Record(1000), ServerClientId, {8, 0, 10});
  arena.Move(bot, {8, 0, 0});  // takes the near one: the choice runs again by itself
  ASSERT_NE(detector.TargetPowerUp(), nullptr);
  EXPECT_EQ(detector.TargetPowerUp()->Object().Name, "Far");
}

}  // namespace
}  // namespace Gearvolt
