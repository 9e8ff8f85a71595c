// Saws, props and barrels: what they hurt, how often, and what every peer sees of a prop.
#include <gtest/gtest.h>

#include "FeaturePeers.h"
#include "game/Arena/Features/Barrel.h"
#include "game/Arena/Features/DestructableObject.h"
#include "game/Arena/Features/SawWeaponController.h"

namespace Gearvolt {
namespace {

/// Counts what it is dealt, by whom.
class Dummy final : public Component, public IDamageable {
 public:
  int Taken = 0;
  int Hits = 0;
  int LastHitter = 0;
  // Nothing stops this at zero and Die does nothing, so a dummy goes on counting however much it
  // is dealt.
  [[nodiscard]] int Health() const override { return 1000 - Taken; }
  [[nodiscard]] int UniqueId() const override { return 1; }
  void SetUniqueId(int) override {}
  [[nodiscard]] int HitterID() const override { return LastHitter; }
  // Left empty so that LastHitter changes through TakeDamage alone and shows who dealt the latest
  // damage.
  void SetHitterID(int) override {}
  [[nodiscard]] Teams Team() const override { return Teams::TeamA; }
  void TakeDamage(int damage, int hitter) override {
    Taken += damage;
    ++Hits;
    LastHitter = hitter;
  }
  void HealWithPercentage(int) override {}
  void HealWithAmount(int) override {}
  void RestoreHealth() override {}
  void Die() override {}
  void OnHealthChange() override {}
  void ApplyPushForce(float, Vector3) override {}
  [[nodiscard]] Transform* TargetTransform() const override { return &GetTransform(); }
  void SetTargetTransform(Transform*) override {}
};

// Scene is declared before Physics because Physics is built on it, and members are built in the
// order of their declaration.
struct Yard {
  World Scene;
  PhysicsWorld Physics{Scene};

  // The controller gives the robot a shape for triggers and blasts to meet, and the Dummy beside
  // it records the damage.
  Dummy& Robot(Vector3 at) {
    SceneObject& robot = Scene.Create("Robot");
    robot.GetTransform().SetPosition(at);
    robot.Add<CharacterController>(CharacterControllerDesign{.Radius = 0.5f, .Height = 1.6f, .Center = {0, 0.8f, 0}});
    return robot.Add<Dummy>();
  }
  void Run(float seconds) {
    // Adding a half rounds to the nearest whole frame, where the cast alone would drop a frame if
    // the product fell just short: 0.05 s gives 3 frames and 1.55 s gives 93.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) Scene.Frame(1.0f / 60.0f);
  }
};

TEST(SawTest, HurtsWhatStandsInItsBladesOnceABeatAndNothingThatLeftOrWasDestroyed) {
  Yard yard;
  SceneObject& saw = yard.Scene.Create("Saw");
  saw.Add<SphereCollider>({.Radius = 1.5f, .IsTrigger = true});
  saw.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  saw.Add<SawWeaponController>({._attackDamage = 60, ._attackInterval = 0.5f});
  Dummy& stays = yard.Robot({0.5f, 0.0f, 0.0f});
  Dummy& leaves = yard.Robot({-0.5f, 0.0f, 0.0f});
  Dummy& doomed = yard.Robot({0.0f, 0.0f, 0.5f});
  // Long enough for the saw to meet all three robots, yet far short of its first beat at 0.5 s, so
  // none of them has been hurt when two are taken away.
  yard.Run(0.05f);
  // Destroyed while still among the blades, so the saw has to forget it before the next beat. The
  // reference must not be used after this.
  doomed.GetWorld().Destroy(doomed.Object());
  leaves.GetTransform().SetPosition({8.0f, 0.0f, 0.0f});
  // About 1.6 s have now passed, which holds the beats at 0.5, 1.0 and 1.5 s: three hits of 60
  // make 180.
  yard.Run(1.55f);
  EXPECT_EQ(stays.Taken, 3 * 60);
  EXPECT_EQ(stays.LastHitter, SawWeaponController::HitterId);
  EXPECT_EQ(leaves.Taken, 0);
}

TEST(PropTest, BreaksOnceAtZeroHealthAndNeverHealsPastItsMaximum) {
  // No frame runs in this test, so everything it checks has to happen inside TakeDamage itself.
  World world;
  SceneObject& crate = world.Create("Crate");
  crate.Add<BoxCollider>({.Size = {1, 1, 1}});
  SceneObject& whole = world.Create("Whole", &crate.GetTransform());
  SceneObject& piece = world.Create("Piece", &crate.GetTransform());
  piece.SetActive(false);
  auto& prop = crate.Add<DestructableObject>(
      {._health = 100, ._maxHealth = 100, ._healthMeshObjects = {&whole}, ._explosionMeshObjects = {&piece}});
  int explosions = 0;
  prop._onExplode.Add<SceneObject>(crate, [&explosions](SceneObject&) { ++explosions; });
  // Health starts at 100 and is held between 0 and 100. Healing 30 leaves 100, 60 leaves 40,
  // healing 100 would give 140 but stops at 100, and 60 leaves 40 again. The next 60 would give
  // -20, stops at 0 and breaks the prop, and the last one must not break it twice.
  const struct {
    int Damage;
    int Health;
  } hits[] = {{-30, 100}, {60, 40}, {-100, 100}, {60, 40}, {60, 0}, {60, 0}};
  for (const auto& hit : hits) {
    prop.TakeDamage(hit.Damage, 7);
    EXPECT_EQ(prop.Health(), hit.Health) << "after a hit of " << hit.Damage;
  }
  EXPECT_EQ(explosions, 1);
  EXPECT_FALSE(crate.Get<BoxCollider>()->Enabled()) << "a broken prop blocks nothing";
  EXPECT_FALSE(whole.ActiveSelf());
  EXPECT_TRUE(piece.ActiveSelf());
  EXPECT_EQ(piece.GetTransform().Parent(), nullptr) << "debris flies off on its own";
}

TEST(PropTest, OnlyARamAtTwoAndAHalfMetresASecondHurtsIt) {
  World world;
  auto& prop = world.Create("Crate").Add<DestructableObject>({._health = 100, ._maxHealth = 100});
  // One prop takes all three bumps, so its health carries over: 2.4 does nothing, 2.5 takes 25 and
  // 6.0 takes another 25. The damage does not grow with speed.
  for (const auto& [speed, health] : {std::pair{2.4f, 100}, std::pair{2.5f, 75}, std::pair{6.0f, 50}}) {
    Collision bump;
    bump.RelativeVelocity = {speed, 0.0f, 0.0f};
    prop.OnCollisionEnter(bump);
    EXPECT_EQ(prop.Health(), health) << "at " << speed << " m/s";
  }
}

TEST(BarrelTest, HurtsEachDamageableInItsRadiusOnceEvenThroughSeveralColliders) {
  Yard yard;
  SceneObject& barrel = yard.Scene.Create("Barrel");
  auto& blast = barrel.Add<Barrel>({._attackDistanceRadius = 4.0f, ._damage = 300, ._explosionPosition = {0, 0.5f, 0}});
  Dummy& near = yard.Robot({2.0f, 0.0f, 0.0f});
  // A second collider on the same robot, beside its controller. A blast that counted colliders
  // instead of damageables would deal 600 here, not 300.
  near.Object().Add<BoxCollider>({.Size = {1.2f, 1.6f, 1.2f}, .Center = {0, 0.8f, 0}, .IsTrigger = true});
  Dummy& far = yard.Robot({9.0f, 0.0f, 0.0f});
  yard.Run(0.05f);
  blast.DealDamage();
  EXPECT_EQ(near.Hits, 1);
  EXPECT_EQ(near.Taken, 300);
  EXPECT_EQ(near.LastHitter, Barrel::HitterId);
  EXPECT_EQ(far.Hits, 0);
}

/// A peer with a crate placed in its scene before the session starts, as a map scene has.
struct PropPeer {
  // Wire and Manager can use Scene in their initialisers because it is declared ahead of them.
  // Moving Manager above Scene or Wire would hand it members that are not yet built.
  PropPeer(MemoryNetwork& network, std::uint16_t port) : Wire(network), Manager(Scene, Wire) {
    Manager.SetConnectionData("memory", port);
    SceneObject& crate = Scene.Create("Crate7");
    crate.Add<BoxCollider>({.Size = {1, 1, 1}});
    crate.Add<NetworkObject>();
    Prop = &crate.Add<DestructableObject>({._health = 100, ._maxHealth = 100});
  }
  World Scene;
  PhysicsWorld Physics{Scene};
  MemoryTransport Wire;
  NetworkManager Manager;
  // Points into Scene, which owns the crate, so it is good only as long as this peer lives.
  DestructableObject* Prop;
};

TEST(PropTest, APropBrokenOnTheServerFallsForEveryClientAndAClientCannotBreakItAlone) {
  MemoryNetwork network;
  PropPeer server(network, 0);
  ASSERT_TRUE(server.Manager.StartServer());
  // The server was given port 0, so clients ask it for the port it listens on, and can do so only
  // once it has started.
  PropPeer early(network, server.Manager.ListenPort());
  ASSERT_TRUE(early.Manager.StartClient());
  // Peers take turns frame by frame, the server first, for six rounds, so that messages can pass
  // between them.
  const auto run = [&](std::vector<PropPeer*> peers) {
    for (int i = 0; i < 6; ++i) {
      for (PropPeer* peer : peers) peer->Scene.Frame(1.0f / 60.0f);
    }
  };
  run({&server, &early});
  // 500 is far more than the crate's 100 health, so this hit would break it if the client's word
  // counted.
  early.Prop->TakeDamage(500, 3);
  EXPECT_FALSE(early.Prop->IsDestructed()) << "a client's own hits decide nothing";
  server.Prop->TakeDamage(500, 3);
  run({&server, &early});
  EXPECT_TRUE(early.Prop->IsDestructed());
  EXPECT_FALSE(early.Prop->Object().Get<BoxCollider>()->Enabled()) << "it no longer blocks the client";
  // Built after the break, so its own crate starts whole and it missed the moment itself. The
  // broken state has to come to it on joining.
  PropPeer late(network, server.Manager.ListenPort());
  ASSERT_TRUE(late.Manager.StartClient());
  run({&server, &early, &late});
  EXPECT_TRUE(late.Prop->IsDestructed()) << "a peer that joins later finds it in pieces";
}

}  // namespace
}  // namespace Gearvolt
