/*
 * RigUltis hangs one child object per ulti under a robot's "Ultis" node, points them at one shared
 * set of records and adds the UltiManager last. UltiMatch stores that rig in Extra before any
 * client joins, then gives each peer the turret template and a floor that takes turrets. The
 * BuildTest functions are handed to the ultis as templates, and the tallies inside them count per
 * World, so a test can question each peer apart. Those counts are static and outlive a match,
 * which is why the constructor clears them.
 */
#pragma once
// Robots as the match builds them, carrying every ulti, on peers joined in memory: a host or a
// server that is no client, and clients that connect to it.

#include <map>
#include <memory>

#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "game/Arena/Combat/Ultis/AtomBombController.h"
#include "game/Arena/Combat/Ultis/BaseballUltiHitBox.h"
#include "game/Arena/Combat/Ultis/BuildableGround.h"
#include "game/Arena/Combat/Ultis/TeslaUltiBeam.h"
#include "game/Arena/Combat/Ultis/TurretController.h"
#include "game/Arena/Combat/Ultis/TurretEnemyDetector.h"
#include "game/Arena/Combat/Ultis/UltiManager.h"
#include "game/Arena/Combat/Ultis/Ulti_Baseball.h"
#include "game/Arena/Combat/Ultis/Ulti_Boxer.h"
#include "game/Arena/Combat/Ultis/Ulti_Cannon.h"
#include "game/Arena/Combat/Ultis/Ulti_Rocket.h"
#include "game/Arena/Combat/Ultis/Ulti_Tesla.h"
#include "game/Arena/Combat/Ultis/Ulti_Turret.h"
#include "game/Arena/Combat/Weapons/RobotWeaponCarrier.h"
#include "game/Arena/Match/PlayerManager.h"
#include "platform/Animation/AnimationClip.h"
#include "platform/Animation/Animator.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Physics/RigidBody.h"
#include "tests/game/Arena/Character/RobotFixture.h"

namespace Gearvolt {

/// Counts what each world makes of a kind, to show every peer shows each thing once.
template <int Kind>
class Tally final : public Component {
 public:
  // Static, so a test can read it without finding a component, and separate for each Kind because
  // each instantiation has its own map. The key is an address, which a later world may reuse, so
  // counts left over from an earlier match must be cleared.
  static inline std::map<const World*, int> Made;

 protected:
  // operator[] starts an unknown world at zero, so the first Awake leaves 1. Nothing lowers the
  // count on destruction: it says how many were made, not how many are alive.
  void Awake() override { ++Made[&GetWorld()]; }
};
using ShellTally = Tally<0>;
using BombTally = Tally<1>;
using RingTally = Tally<2>;

/// Counts the calls of an event list it is added to.
class Counter final : public Component {
 public:
  int Count = 0;
  void Add() { ++Count; }
};

/// Small numbers, so that a test runs in a few seconds of game time.
inline Data_Ulties TestUltiRecords() {
  // The designated initialisers must follow the order in which the record declares its members,
  // and a member not named keeps its default. The durations of the bat and the tesla are whole
  // multiples of their intervals: 2.0 / 0.5 and 1.0 / 0.25 both give four.
  Data_Ulties records;
  records.Data_Ulti_Cannon = {.Damage = 300, .ExplosionRadius = 3.0f, .UltiCooldown = 2.0f};
  records.Data_Ulti_Baseball = {
      .Damage = 50, .AttackInterval = 0.5f, .Duration = 2.0f, .RotateSpeed = 720.0f, .UltiCooldown = 2.0f};
  records.Data_Ulti_Boxer = {.DamageIncrease = 40,
                             .Duration = 2.0f,
                             .AttackSpeedIncrease = 0.3f,
                             .MovementSpeedIncrease = 0.5f,
                             .UltiCooldown = 2.0f};
  records.Data_Ulti_Rocket = {.Damage = 500, .ExplosionRadius = 4.0f, .BombFallSpeed = 20.0f, .UltiCooldown = 2.0f};
  records.Data_Ulti_Tesla = {.Damage = 70, .Duration = 1.0f, .AttackInterval = 0.25f, .UltiCooldown = 2.0f};
  records.Data_Ulti_Minigun = {.TurretHealth = 600,
                               .TurretDamage = 30,
                               .TurretCapacity = 2,
                               .RegenerateRate_Max = 10,
                               .Accuracy_Max = 0.0f,
                               .ElapsedTimeFromLastTakenDamage = 1.0f,
                               .FireRate = 0.5f,
                               .UltiCooldown = 2.0f};
  return records;
}

inline void BuildTestShell(SceneObject& root) {
  // Without gravity the shell keeps its height, so a test can place its target straight ahead of
  // the muzzle.
  root.Add<RigidBody>({.UseGravity = false});
  root.Add<BoxCollider>({.Size = Vector3(0.4f), .IsTrigger = true});
  root.Add<Projectile>({._speed = 600.0f, ._lifeTime = 1.5f});
  root.Add<ShellTally>();
}

inline void BuildTestBomb(SceneObject& root) {
  // A kinematic body is not moved by forces or gravity, so the fall is left to code instead of the
  // physics step.
  root.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  root.Add<SphereCollider>({.Radius = 0.3f, .IsTrigger = true});
  root.Add<AtomBombController>();
  root.Add<BombTally>();
}

// The ring needs no looks here; the tally alone shows that a world made one.
inline void BuildTestRing(SceneObject& root) { root.Add<RingTally>(); }

/// A turret as far as its behaviour goes: a box, a gun with a muzzle and the detection sphere.
inline void BuildTestTurret(SceneObject& root, const Data_Ulties* records) {
  root.Add<NetworkObject>();
  BoxCollider& box = root.Add<BoxCollider>({.Size = {1.0f, 1.2f, 1.0f}, .Center = {0.0f, 0.6f, 0.0f}});
  SceneObject& gun = root.GetWorld().Create("Gun", &root.GetTransform());
  // The box spans y 0 to 1.2 and z -0.5 to 0.5, so the gun's pivot at height 1.0 lies inside it.
  gun.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  SceneObject& muzzle = root.GetWorld().Create("Muzzle", &gun.GetTransform());
  // The muzzle is 0.7 ahead of the turret's centre. A test shell is 0.4 deep, so its back face
  // starts at 0.7 - 0.2 = 0.5, just at the front face of the box; a nearer muzzle would start the
  // shell inside its own turret.
  muzzle.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.7f});
  SceneObject& eyes = root.GetWorld().Create("Eyes", &root.GetTransform());
  eyes.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  SphereCollider& sphere = eyes.Add<SphereCollider>({.Radius = 6.0f, .IsTrigger = true});
  eyes.Add<TurretEnemyDetector>();
  // Added last because it takes the addresses of the gun, the muzzle, the box and the sphere made
  // above.
  root.Add<TurretController>({._turretWeapon = &gun,
                              ._projectile = BuildTestShell,
                              ._projectileSpawnPosition = &muzzle,
                              ._myCollider = &box,
                              ._enemyDetectorCollider = &sphere,
                              ._records = records});
}

// The position is local to the parent, so nested parts add up: a part at z 0.9 under "Ultis" sits
// 1.0 above the robot's feet and 0.9 ahead.
inline SceneObject& Part(SceneObject& parent, const char* name, Vector3 at = Vector3(0.0f)) {
  SceneObject& child = parent.GetWorld().Create(name, &parent.GetTransform());
  child.GetTransform().SetLocalPosition(at);
  return child;
}

/// The cannon's wind-up: its firing beat comes a little after it starts.
inline std::shared_ptr<const AnimatorController> TestVolleyMotion() {
  // The static local is built on the first call and then shared by every robot of every peer;
  // being const, it cannot be changed by one robot for the others.
  static const auto controller = AnimatorController::Build()
                                     .State("Idle", AnimationClip("Idle", 1.0f, true))
                                     .State("Ulti", AnimationClip("Ulti", 0.4f).Event(0.2f, "OnCannonUltiAttackBegin"))
                                     .Make();
  return controller;
}

inline std::shared_ptr<const AnimatorController> TestBeamMotion() {
  // The clips switch the object named "Beam" off in Idle and on in the hold state. The name must
  // match the child that RigUltis makes under the tesla, or the beam would never be shown.
  static const auto controller =
      AnimatorController::Build()
          .State("Idle", AnimationClip("Idle", 1.0f, true).Active("Beam", {{0.0f, false}}))
          .State("Attack_Hold_Ulti", AnimationClip("Attack_Hold_Ulti", 0.5f, true).Active("Beam", {{0.0f, true}}))
          .Make();
  return controller;
}

/// Every ulti on the robot, each with its records, and the holder.
inline void RigUltis(SceneObject& root, const Data_Ulties& records) {
  root.Add<BoxCollider>({.Size = {1.4f, 1.8f, 1.4f}, .Center = {0.0f, 0.9f, 0.0f}}).SetEnabled(false);
  root.Add<RobotWeaponCarrier>();
  SceneObject& ultis = Part(root, "Ultis", {0.0f, 1.0f, 0.0f});

  SceneObject& cannon = Part(ultis, "Cannon");
  // Both spawn points lie 0.9 ahead, past the front of a 1.4 deep robot box at 0.7, with exactly
  // the 0.2 that half a test shell needs. The Animator is made while the arguments are evaluated,
  // so it is there before the ulti is added.
  cannon.Add<Ulti_Cannon>({._ultiProjectile = BuildTestShell,
                           ._spawnPositionLeft = &Part(cannon, "Left", {-0.4f, 0.0f, 0.9f}),
                           ._spawnPositionRight = &Part(cannon, "Right", {0.4f, 0.0f, 0.9f}),
                           ._animator = &cannon.Add<Animator>(TestVolleyMotion())});

  SceneObject& bat = Part(ultis, "Baseball");
  SceneObject& box = Part(bat, "HitBox");
  box.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  BoxCollider& trigger = box.Add<BoxCollider>({.Size = {4.0f, 2.0f, 4.0f}, .IsTrigger = true});
  // The hit box starts off twice over: its collider is disabled here and its object is made
  // inactive below. Both have to be on before it can touch anything.
  trigger.SetEnabled(false);
  box.Add<BaseballUltiHitBox>({._hitCollider = &trigger});
  box.SetActive(false);
  // The bat object itself is what turns, and the hit box is its child, so the box sweeps round
  // with it. At 4 by 4 it reaches 2 units from the robot's centre along each axis.
  bat.Add<Ulti_Baseball>({._ultiHitBox = &box, ._rotatableTransform = &bat});

  Part(ultis, "Boxer").Add<Ulti_Boxer>();

  SceneObject& rocket = Part(ultis, "Rocket");
  SceneObject& marker = Part(rocket, "Marker");
  marker.SetActive(false);
  rocket.Add<Ulti_Rocket>(
      {._atomBombController = BuildTestBomb, ._aimTarget = &marker, ._atomIndicatorFX = BuildTestRing});

  SceneObject& tesla = Part(ultis, "Tesla");
  SceneObject& beam = Part(tesla, "Beam", {0.0f, 0.0f, 0.8f});
  beam.Add<LineRenderer>();
  beam.Add<TeslaUltiBeam>({.MaxLength = 10.0f});
  // The beam starts hidden, in agreement with the Idle clip of TestBeamMotion.
  beam.SetActive(false);
  tesla.Add<Ulti_Tesla>({._teslaAnimator = &tesla.Add<Animator>(TestBeamMotion())});

  SceneObject& turret = Part(ultis, "Turret");
  SceneObject& aim = Part(turret, "Aim");
  // Ray is a child of Aim, five units above it, so moving Aim carries Ray along.
  SceneObject& ray = Part(aim, "Ray", {0.0f, 5.0f, 0.0f});
  turret.Add<Ulti_Turret>({._rayPosition = &ray, ._aimTarget = &aim});

  // This must come after the last ulti is added, since one added later would have no records. Each
  // ulti keeps a bare pointer, so the records have to outlive the robot.
  for (UltiBase* ulti : root.GetAllInChildren<UltiBase>(true)) ulti->UltiRecords = &records;
  root.Add<UltiManager>();
}

/// A match whose robots carry the ultis; the floor takes turrets.
struct UltiMatch : Arena {
  std::shared_ptr<Data_Ulties> Records = std::make_shared<Data_Ulties>(TestUltiRecords());

  // Arena is asked for no clients; they join in the body instead, once Extra is set and the server
  // prepared. A client learns the turret template only after Join returns, so a turret may be
  // spawned only when construction is done.
  explicit UltiMatch(bool host, int clients = 1) : Arena(host, 0) {
    ShellTally::Made.clear();
    BombTally::Made.clear();
    RingTally::Made.clear();
    // These are static as well, so what the last match left in them would carry over into this
    // one.
    PlayerManager::IsLocalPlayerUltiInitialized = false;
    PlayerManager::LocalPlayerRemaningUltiCooldown = 0.0f;
    // The lambda takes its own share of the records. The Records member is destroyed before the
    // Arena base, so without this copy the rig could be left with a dangling reference while the
    // base still exists.
    const std::shared_ptr<Data_Ulties> records = Records;
    *Extra = [records](SceneObject& root) { RigUltis(root, *records); };
    Prepare(*Server);
    for (int i = 0; i < clients; ++i) Prepare(Join());
  }

  void Prepare(RobotPeer& peer) {
    const Data_Ulties* records = Records.get();
    // Every peer registers the template under the same name, because each one builds its own copy
    // of a spawned turret.
    peer.Manager.RegisterTemplate("UltiTurret", [records](SceneObject& root) { BuildTestTurret(root, records); });
    for (const auto& object : peer.Scene.Objects()) {
      // The floor is found by name in each peer's own world; if no object bears that name, nothing
      // is marked and no error is raised.
      if (object->Name == "Floor") object->Add<BuildableGround>();
    }
  }

  /// The peers that are players: every client, and the server when it hosts.
  std::vector<RobotPeer*> Players() const {
    std::vector<RobotPeer*> peers;
    if (Server->Manager.IsClient()) peers.push_back(Server.get());
    for (const auto& client : Clients) peers.push_back(client.get());
    return peers;
  }
  std::vector<RobotPeer*> Peers() const {
    std::vector<RobotPeer*> peers{Server.get()};
    for (const auto& client : Clients) peers.push_back(client.get());
    return peers;
  }

  // Gives this peer's own copy, so one robot id leads to a different object on each peer. It
  // throws instead of returning null, so a wrong rig fails the test with a reason.
  template <class U>
  U& Ulti(const RobotPeer& peer, NetworkObjectId robot) const {
    U* ulti = peer.RobotObject(robot).GetInChildren<U>(true);
    if (!ulti) throw std::runtime_error("the robot lacks that ulti");
    return *ulti;
  }
};

}  // namespace Gearvolt
