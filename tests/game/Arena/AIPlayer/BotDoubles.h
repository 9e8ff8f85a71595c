/*
 * Puts together whole bots from the real brain, detector, weapon controller and agent, with simple
 * doubles for health and gun. MakeBot leaves the working parts switched off, so a test can place
 * several robots before one begins to choose targets. StartBot then wakes the brain and the
 * detector, and does not itself touch the agent or the weapon controller.
 */
#pragma once
/// Robots as a bot's brain sees them: a health that knows its id and team, and a gun that counts
/// its presses (and may hit something when pressed).

#include <functional>
#include <string>

#include "game/Arena/AIPlayer/AI_BaseWeapon.h"
#include "game/Arena/AIPlayer/AI_EnemyDetector.h"
#include "game/Arena/AIPlayer/AI_StateManager.h"
#include "game/Arena/AIPlayer/AI_WeaponController.h"
#include "game/Data/Interfaces.h"
#include "platform/Navigation/NavAgent.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

// Damage is plain bookkeeping: there is no floor at zero, no death and no event. A robot with 100
// points that takes 150 ends at -50, and a test that wants a death heard raises that event itself.
class TestHealth final : public Component, public IDamageable {
 public:
  TestHealth(int id, Teams team, int health) : Points(health), Id(id), Side(team) {}
  [[nodiscard]] int Health() const override { return Points; }
  [[nodiscard]] int UniqueId() const override { return Id; }
  void SetUniqueId(int id) override { Id = id; }
  [[nodiscard]] int HitterID() const override { return Hitter; }
  void SetHitterID(int id) override { Hitter = id; }
  [[nodiscard]] Teams Team() const override { return Side; }
  void TakeDamage(int damage, int hitter) override {
    Hitter = hitter;
    Points -= damage;
  }
  void HealWithPercentage(int) override {}
  void HealWithAmount(int) override {}
  void RestoreHealth() override {}
  void Die() override {}
  void OnHealthChange() override {}
  void ApplyPushForce(float, Vector3) override {}
  // Prop is read on each call, so a test can turn a finished robot into a prop.
  [[nodiscard]] Transform* TargetTransform() const override { return Prop ? nullptr : &GetTransform(); }
  void SetTargetTransform(Transform*) override {}

  int Points;
  int Id;
  Teams Side;
  int Hitter = 0;
  /// A destructible prop reports no transform.
  bool Prop = false;
};

// The press is counted before Fire runs, so a callback that reads Presses already sees the current
// one. Fire may stay empty; the check is needed because calling an empty std::function throws.
class TestGun final : public Component, public AI_BaseWeapon {
 public:
  void OnFingerDown() override {
    ++Presses;
    if (Fire) Fire();
  }
  void OnFingerUp() override { ++Releases; }
  int Presses = 0;
  int Releases = 0;
  std::function<void()> Fire;
};

// The pointers own nothing: the world holds the objects, and destroying the robot leaves them
// dangling. Check Alive before following them.
struct TestBot {
  SceneObject* Root = nullptr;
  AI_StateManager* Brain = nullptr;
  AI_EnemyDetector* Detector = nullptr;
  AI_WeaponController* Trigger = nullptr;
  TestHealth* Health = nullptr;
  TestGun* Gun = nullptr;
  NavAgent* Agent = nullptr;
  SceneObject* UpperBody = nullptr;
  /// Empty once the robot is destroyed.
  Handle<SceneObject> Alive;
};

// Callers fill this with designated initializers, which C++ accepts only in declaration order, so
// moving a field breaks them. Reach is the radius in metres of the detector's trigger sphere.
struct TestBotDesign {
  int Id = 1000;
  Teams Team = Teams::TeamA;
  int Health = 1000;
  Vector3 At{0.0f};
  float Reach = 6.0f;
  AI_StateManagerDesign Brain{};
  AI_WeaponControllerDesign Trigger{};
  AI_EnemyDetectorDesign Detector{};
};

/// Builds a robot as the template would: brain switched off, detector asleep.
inline TestBot MakeBot(World& world, const TestBotDesign& design) {
  TestBot bot;
  world.Instantiate(
      [&](SceneObject& root) {
        bot.Root = &root;
        bot.Health = &root.Add<TestHealth>(design.Id, design.Team, design.Health);
        root.Add<BoxCollider>({.Size = {1.0f, 1.8f, 1.0f}, .Center = {0.0f, 0.9f, 0.0f}, .IsTrigger = true});
        bot.Agent = &root.Add<NavAgent>({.Speed = 5.0f, .Acceleration = 20.0f, .AngularSpeed = 360.0f});
        bot.Agent->SetEnabled(false);
        bot.UpperBody = &world.Create("UpperBody", &root.GetTransform());
        bot.Gun = &bot.UpperBody->Add<TestGun>();
        // The design is const and shared by the caller, and the upper body exists only from here
        // on, so a copy receives the pointer.
        AI_WeaponControllerDesign trigger = design.Trigger;
        trigger._upperBody = bot.UpperBody;
        bot.Trigger = &root.Add<AI_WeaponController>(trigger);
        bot.Trigger->SetEnabled(false);
        bot.Brain = &root.Add<AI_StateManager>(design.Brain);
        bot.Brain->SetEnabled(false);
        SceneObject& eyes = world.Create("Detector", &root.GetTransform());
        eyes.Add<SphereCollider>({.Radius = design.Reach, .IsTrigger = true});
        // Kinematic and without gravity, so the eyes do not fall away from the robot that carries
        // them.
        eyes.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
        bot.Detector = &eyes.Add<AI_EnemyDetector>(design.Detector);
        eyes.SetActive(false);
      },
      "Bot" + std::to_string(design.Id), design.At, IdentityRotation);
  bot.Trigger->InitWeapon(bot.Gun);
  bot.Alive = bot.Root;
  return bot;
}

/// What the match does for a bot at "FIGHT".
inline void StartBot(TestBot& bot) {
  bot.Brain->SetEnabled(true);
  bot.Detector->Object().SetActive(true);
}

}  // namespace Gearvolt
