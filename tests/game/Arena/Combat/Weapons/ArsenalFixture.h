/*
 * An ArsenalPeer bundles a world, its physics, a transport and a network manager, and registers a
 * robot template whose weapons read that peer's own balance. ArsenalBattle starts the server,
 * joins clients on the port it listens to, spawns robots on the server alone and steps all the
 * worlds in turn through Run. Tests then look a robot or weapon up by network id on whichever peer
 * they want to question. The tallies are static and cleared when a battle is constructed, so a
 * second battle wipes the counts of one still alive.
 */
#pragma once
// Robots that carry the mortar, the lightning, the bat and the glove, on peers joined in memory
// over a floor: a host, or a server that is no client, and the clients that join it.

#include <memory>
#include <stdexcept>
#include <vector>

#include "CombatFixture.h"
#include "game/Arena/Combat/Weapons/Baseball.h"
#include "game/Arena/Combat/Weapons/Boxer.h"
#include "game/Arena/Combat/Weapons/LightningWeapon.h"
#include "game/Arena/Combat/Weapons/Mortar.h"
#include "platform/Animation/Animator.h"

namespace Gearvolt {

/// Counts what each world shows: bolts and hit effects.
class ShowTally final : public Component {
 public:
  static inline std::map<const World*, int> Bolts;
  static inline std::map<const World*, int> HitFx;
  explicit ShowTally(bool bolt) : _bolt(bolt) {}

 protected:
  // The parentheses pick the map first and then count in it. _bolt is set by the constructor, so
  // it is already valid when Awake runs.
  void Awake() override { ++(_bolt ? Bolts : HitFx)[&GetWorld()]; }

 private:
  bool _bolt;
};

inline void BuildTestMissile(SceneObject& root) {
  root.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  root.Add<BoxCollider>({.Size = Vector3(0.3f), .IsTrigger = true});
  // With speed 0 the Projectile does not drive the missile itself. A life of 1.9 s keeps the first
  // missile of a salvo in the world when a test looks for all three after 1.7 s.
  root.Add<Projectile>({._speed = 0.0f, ._lifeTime = 1.9f});
  root.Add<ShotTally>();
}

/// Swings of known timing: the hit a fifth of a second in, the end soon after.
inline std::shared_ptr<const AnimatorController> TestSwings() {
  // One controller serves the bat and the glove. Each AttackEnd lies on the last moment of its
  // clip, 0.6 of 0.6 and 0.5 of 0.5, which is also where exit time 1.0 allows the return to Idle.
  static const auto controller =
      AnimatorController::Build()
          .Bool("IsAttacking")
          .State("Idle", AnimationClip("Idle", 1.0f, true))
          .State("Attack_Hold", AnimationClip("Hold", 0.5f, true))
          .State("Attack_Release", AnimationClip("Swing", 0.6f).Event(0.2f, "AttackBegin").Event(0.6f, "AttackEnd"))
          .State("Attack", AnimationClip("Punch", 0.5f).Event(0.2f, "AttackBegin").Event(0.5f, "AttackEnd"))
          .Transition("Attack_Release", "Idle")
          .ExitTime(1.0f)
          .Transition("Attack", "Idle")
          .ExitTime(1.0f)
          .Make();
  return controller;
}

inline SceneObject& WeaponObject(SceneObject& root, const char* name, WeaponType type) {
  SceneObject& weapon = root.GetWorld().Create(name, &root.GetTransform());
  weapon.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  // The object is switched off before any component goes on, so a weapon begins out of use;
  // lookups must therefore include inactive children.
  weapon.SetActive(false);
  weapon.Add<WeaponMarker>(type);
  return weapon;
}

// Builds one of the lightning's two trigger zones. Centred at z 3.3 and 6 long, it covers 0.3 to
// 6.3 ahead. At sides of -0.45 and 0.45 the zones span x -1.1 to 0.2 and -0.2 to 1.1, so they
// overlap in the middle and one target can touch both.
inline Handle<BoxCollider> TestZone(SceneObject& weapon, float side) {
  SceneObject& zone = weapon.GetWorld().Create("Zone", &weapon.GetTransform());
  zone.GetTransform().SetLocalPosition({side, 0.0f, 3.3f});
  zone.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  return &zone.Add<BoxCollider>({.Size = {1.3f, 2.2f, 6.0f}, .IsTrigger = true});
}

// The weapons keep pointers into assets, so the balance must live as long as the robot;
// ArsenalPeer owns both it and the world.
inline void BuildArsenalRobot(SceneObject& root, const BalancingAssets& assets) {
  World& world = root.GetWorld();
  root.Add<NetworkObject>();
  root.Add<BoxCollider>({.Size = {1.4f, 2.0f, 1.4f}, .Center = {0.0f, 1.0f, 0.0f}});
  root.Add<StandInRobot>();
  SceneObject& mortar = WeaponObject(root, "Mortar", WeaponType::MultipleMissiles);
  // The marker hangs on the robot, not on the mortar, because tests find it by name among the
  // robot's children.
  SceneObject& marker = world.Create("Marker", &root.GetTransform());
  // The weapon sits 1.0 above the feet, so the right muzzle ends up at (0.6, 1.3, 0.2) from the
  // robot, the same point tests pass when they call the server directly.
  mortar.Add<Mortar>({._projectile = BuildTestMissile,
                      ._targetFieldPoint = &marker,
                      ._projectileSpawnPointRight = MuzzlePoint(mortar, "Right", {0.6f, 0.3f, 0.2f}),
                      ._projectileSpawnPointLeft = MuzzlePoint(mortar, "Left", {-0.6f, 0.3f, 0.2f}),
                      ._projectileDuration = 0.8f,
                      ._aimAccuracyDifficulty = 0.0f,
                      ._asset = &assets.Missile});
  SceneObject& lightning = WeaponObject(root, "Lightning", WeaponType::Lightning);
  // One template per side, each adding a bolt tally, so one use counts two bolts.
  lightning.Add<LightningWeapon>({._lightningFxLeft = [](SceneObject& bolt) { bolt.Add<ShowTally>(true); },
                                  ._lightningFxRight = [](SceneObject& bolt) { bolt.Add<ShowTally>(true); },
                                  ._lightningVFXSpawnPointLeft = MuzzlePoint(lightning, "Left", {-0.5f, 0.4f, 0.0f}),
                                  ._lightningVFXSpawnPointRight = MuzzlePoint(lightning, "Right", {0.5f, 0.4f, 0.0f}),
                                  ._boxColliderLeft = TestZone(lightning, -0.45f),
                                  ._boxColliderRight = TestZone(lightning, 0.45f),
                                  ._asset = &assets.Lightning});
  const std::vector<Template> hitFx{[](SceneObject& fx) { fx.Add<ShowTally>(false); }};
  SceneObject& bat = WeaponObject(root, "Bat", WeaponType::Baseball);
  bat.Add<Animator>(TestSwings());
  bat.Add<Baseball>(
      {._hitBoxPoint = MuzzlePoint(bat, "Hit", {0.0f, 0.0f, 0.9f}), ._hitFX = hitFx, ._asset = &assets.Baseball});
  SceneObject& glove = WeaponObject(root, "Glove", WeaponType::Boxer);
  glove.Add<Animator>(TestSwings());
  glove.Add<Boxer>(
      {._hitBoxPoint = MuzzlePoint(glove, "Hit", {0.0f, 0.0f, 0.9f}), ._hitFX = hitFx, ._asset = &assets.Boxer});
  // Comes last, when the four marked weapons and their parts already exist.
  root.Add<WeaponHandler>(
      {._ammoSlider = AmmoBarOf(root, "AmmoBar"), ._ammoReFillSlider = AmmoBarOf(root, "RefillBar")});
}

/// One peer over a floor, with the arsenal's balance.
struct ArsenalPeer {
  explicit ArsenalPeer(MemoryNetwork& network, std::uint16_t port = 0) : Wire(network), Manager(Scene, Wire) {
    // The bot ranges are one wide and the upper bound is not drawn, so 60 to 61 gives 60 each
    // time. That lets tests compare a bot's damage exactly.
    Assets.Missile.SetData({.Damage = 100,
                            .AttackInterval = 1.0f,
                            .DamageAreaRadius = 2.5f,
                            .ProjectileCount = 3,
                            .ProjectileCooldown = 2.0f,
                            .Damage_Bot_Minimum = 60,
                            .Damage_Bot_Maximum = 61});
    Assets.Lightning.SetData({.Damage = 260, .AttackInterval = 1.0f, .ProjectileCooldown = 3.0f});
    Assets.Baseball.SetData(
        {.Damage = 420, .AttackInterval = 1.0f, .Damage_Bot_Minimum = 250, .Damage_Bot_Maximum = 251});
    Assets.Boxer.SetData({.Damage = 230, .AttackInterval = 1.0f, .Damage_Bot_Minimum = 140, .Damage_Bot_Maximum = 141});
    // The lambda captures this, so a peer must stay at its address; ArsenalBattle holds peers by
    // unique_ptr for that reason.
    Manager.RegisterTemplate("Robot", [this](SceneObject& root) { BuildArsenalRobot(root, Assets); });
    Manager.SetConnectionData("memory", port);
    SceneObject& floor = Scene.Create("Floor");
    // The floor is 1 thick, so a centre at -0.5 puts its top at y 0, where the robots are spawned.
    floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.Add<BoxCollider>({.Size = {80.0f, 1.0f, 80.0f}});
  }
  // The order of these members matters: Physics and Manager take references to Scene, and Manager
  // to Wire, so those must be constructed first and destroyed later.
  World Scene;
  PhysicsWorld Physics{Scene};
  BalancingAssets Assets;
  MemoryTransport Wire;
  NetworkManager Manager;
};

/// A server (a host, or one that is no client) and its clients, as the weapons' Battle.
struct ArsenalBattle {
  // Declared before the peers because their transports refer to it; it is destroyed after them.
  MemoryNetwork Network;
  std::unique_ptr<ArsenalPeer> Server = std::make_unique<ArsenalPeer>(Network);
  std::vector<std::unique_ptr<ArsenalPeer>> Clients;

  explicit ArsenalBattle(bool host, int clients = 0) {
    ShotTally::Made.clear();
    ShowTally::Bolts.clear();
    ShowTally::HitFx.clear();
    if (!(host ? Server->Manager.StartHost() : Server->Manager.StartServer())) throw std::runtime_error("no server");
    for (int i = 0; i < clients; ++i) Join();
  }
  // The new client uses the port the server really listens on, as the server itself was given port
  // 0. The short run steps server and client together so the connection can complete before the
  // caller goes on. The reference stays valid when more clients join, since the vector moves only
  // pointers.
  ArsenalPeer& Join() {
    Clients.push_back(std::make_unique<ArsenalPeer>(Network, Server->Manager.ListenPort()));
    if (!Clients.back()->Manager.StartClient()) throw std::runtime_error("no client");
    Run(0.1f);
    return *Clients.back();
  }
  [[nodiscard]] std::vector<ArsenalPeer*> Peers() const {
    std::vector<ArsenalPeer*> peers{Server.get()};
    for (const auto& client : Clients) peers.push_back(client.get());
    return peers;
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.1 s is 6 frames even if the product falls slightly
    // short of 6. Peers advance in lockstep, the server first, so a run is repeatable.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
      for (ArsenalPeer* peer : Peers()) peer->Scene.Frame(1.0f / 60.0f);
    }
  }
  NetworkObjectId Spawn(PlayerData record, Vector3 at, float yaw = 0.0f) {
    NetworkObject& object = Server->Manager.Instantiate("Robot", at, FromEuler({0.0f, yaw, 0.0f}));
    // The record is set before Spawn, so the robot already has its weapon, team and mode when it
    // appears on the network.
    object.Object().Get<StandInRobot>()->PlayerDataSync.SetValue(record);
    // A bot belongs to the server. A human's UniqueId doubles as the client id of the owner, so 0
    // is the host and 1 the first client; an id without such a client would leave the robot with
    // no player.
    object.Spawn(record.IsAI ? ServerClientId : static_cast<ClientId>(record.UniqueId));
    Run(0.1f);
    return object.Id();
  }
};

template <class W>
W& ArsenalWeapon(const ArsenalPeer& peer, NetworkObjectId id) {
  NetworkObject* object = peer.Manager.FindObject(id);
  // The argument true includes inactive children, so a weapon the robot carries but does not hold
  // is found too.
  W* weapon = object ? object->Object().template GetInChildren<W>(true) : nullptr;
  if (!weapon) throw std::runtime_error("no such weapon on this peer");
  return *weapon;
}

// Gives the peer's own copy of the robot. What is recorded on the server's copy, such as Hits, has
// to be read from the server.
inline StandInRobot& ArsenalRobot(const ArsenalPeer& peer, NetworkObjectId id) {
  NetworkObject* object = peer.Manager.FindObject(id);
  StandInRobot* robot = object ? object->Object().Get<StandInRobot>() : nullptr;
  if (!robot) throw std::runtime_error("no such robot on this peer");
  return *robot;
}

}  // namespace Gearvolt
