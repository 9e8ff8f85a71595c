/*
 * Fits a robot with the parts that let a bot play it, and leaves them asleep. AddTo adds the
 * agent, trigger, brain and detection sphere; ArmWith connects a weapon's finger operations and
 * reach to them, and Start sets the speed and wakes the brain. ArmWith and Start look the parts up
 * on the root again and pass over one that is absent.
 */
#include "content/Arenas/BotBrain.h"

#include "game/Arena/AIPlayer/AI_BaseWeapon.h"
#include "game/Arena/AIPlayer/AI_EnemyDetector.h"
#include "game/Arena/AIPlayer/AI_StateManager.h"
#include "game/Arena/AIPlayer/AI_WeaponController.h"
#include "game/Arena/Combat/Weapons/BaseWeapon.h"
#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/PlayerManager.h"
#include "platform/Navigation/NavAgent.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"

namespace Gearvolt {
namespace {

/// Until the weapon hands over its reach.
constexpr float FirstReach = 8.0f;

/// Presses the robot's weapon for the brain: the weapon's own finger operations.
class BotFinger final : public Component, public AI_BaseWeapon {
 public:
  // Once the handle no longer gives a weapon, the press is dropped.
  void OnFingerDown() override {
    if (BaseWeapon* weapon = Weapon.Get()) weapon->OnFingerDown();
  }
  void OnFingerUp() override {
    if (BaseWeapon* weapon = Weapon.Get()) weapon->OnFingerUp();
  }
  Handle<BaseWeapon> Weapon;
};

// Asked anew at each call, because the map may not be there yet when AddTo runs; without one the
// mode is FFA.
GameMode ModeOf(World& world) {
  const MapGenerator* maps = MatchRoom::Of(world).Maps.Get();
  return maps ? maps->GetGameMode() : GameMode::FFA;
}

}  // namespace

BotBrainParts BotBrain::AddTo(SceneObject& root, SceneObject& upperBody) {
  World& world = root.GetWorld();
  BotBrainParts parts;
  parts.Agent = &root.Add<NavAgent>({.Speed = 5.0f, .Acceleration = 24.0f, .AngularSpeed = 540.0f, .Radius = 0.6f});
  // Switched off at once, as the trigger and brain below are, so a robot that is not a bot's does
  // not drive itself.
  parts.Agent->SetEnabled(false);
  parts.Trigger = &root.Add<AI_WeaponController>({._upperBody = &upperBody,
                                                  ._upperBodyLookDelay = 0.25f,
                                                  ._weaponCooldown = 0.65f,
                                                  ._aiAccuracy = 1.0f,
                                                  ._leadSeconds = 0.15f});
  parts.Trigger->SetEnabled(false);
  parts.Brain = &root.Add<AI_StateManager>({._weaponRange = FirstReach,
                                            ._randomPathRadius = 6.0f,
                                            ._fleeDistance = 8.0f,
                                            .multiplyBy = 1.5f,
                                            ._meleeWeaponEnemyDistance = 0.6f});
  parts.Brain->SetEnabled(false);
  // The sphere sits on a child so that it can be woken apart from the robot.
  SceneObject& eyes = world.Create("BotEyes", &root.GetTransform());
  eyes.Add<SphereCollider>({.Radius = FirstReach, .IsTrigger = true});
  // A body of its own, so the sphere meets robots whatever moves them.
  eyes.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  parts.Detector = &eyes.Add<AI_EnemyDetector>(
      {.ClosestEnemy = [](Transform& self, int id) { return PlayerManager::GetClosestEnemy(self, id); },
       .Mode = [&world] { return ModeOf(world); }});
  eyes.SetActive(false);
  parts.Eyes = &eyes;
  return parts;
}

void BotBrain::Start(SceneObject& root, WeaponType weapon, float moveSpeed) {
  if (auto* agent = root.Get<NavAgent>()) agent->Speed = moveSpeed;
  auto* brain = root.Get<AI_StateManager>();
  if (!brain) return;
  // Set before the brain is enabled, so it starts with the melee distance.
  if (weapon == WeaponType::Baseball || weapon == WeaponType::Boxer) brain->SetTargetDistanceMultiplier();
  brain->SetEnabled(true);
}

}  // namespace Gearvolt

namespace Gearvolt {

void BotBrain::ArmWith(SceneObject& root, BaseWeapon& weapon, float reach) {
  auto* trigger = root.Get<AI_WeaponController>();
  if (!trigger) return;
  auto* finger = root.Get<BotFinger>();
  // A change of weapon reuses the one finger and points it elsewhere, so fingers do not pile up on
  // the root.
  if (!finger) finger = &root.Add<BotFinger>();
  finger->Weapon = &weapon;
  trigger->InitWeapon(finger);
  // The eyes may still be inactive here, so the search has to include them; the weapon's reach
  // then replaces FirstReach.
  if (AI_EnemyDetector* detector = root.GetInChildren<AI_EnemyDetector>(true)) detector->SetDetectionRadius(reach);
}

}  // namespace Gearvolt
