#pragma once
// Robots that carry real weapons in worlds joined in memory: a host, or a server that is no
// client, with clients of its own.

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "game/Arena/Combat/Weapons/Cannon.h"
#include "game/Arena/Combat/Weapons/Minigun.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Arena/Combat/Weapons/WeaponHandler.h"
#include "game/Arena/Combat/Weapons/WeaponMarker.h"
#include "game/Data/Interfaces.h"
#include "game/Data/Scriptable/ScriptableData.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Net/NetworkVariable.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Ui/RectTransform.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {

/// A robot as far as its weapon and the shots that hit it can tell.
class StandInRobot final : public NetworkBehaviour, public IWeaponCarrier, public IDamageable, public IFrozable {
 public:
  NetworkVariable<PlayerData> PlayerDataSync{this, "PlayerDataSync"};
  PowerUpType Slot = PowerUpType::None;
  BaseWeapon* BotWeapon = nullptr;
  float BotReach = 0.0f;
  int Shakes = 0;
  std::vector<std::pair<int, int>> Hits;  // damage, hitter
  std::vector<int> Frosts;

  [[nodiscard]] const PlayerData& Record() const override { return PlayerDataSync.Value(); }
  [[nodiscard]] bool IsLocalPlayer() const override {
    return IsClient() && Record().UniqueId == static_cast<int>(LocalClientId());
  }
  PowerUpType GetPowerUp() override { return std::exchange(Slot, PowerUpType::None); }
  [[nodiscard]] std::vector<Collider*> OwnColliders() const override { return {Get<BoxCollider>()}; }
  void ArmBot(BaseWeapon& weapon, float reach) override {
    BotWeapon = &weapon;
    BotReach = reach;
  }
  void PlayHitShake() override { ++Shakes; }

  [[nodiscard]] int Health() const override { return 1000; }
  [[nodiscard]] int UniqueId() const override { return Record().UniqueId; }
  void SetUniqueId(int) override {}
  [[nodiscard]] int HitterID() const override { return Hits.empty() ? 0 : Hits.back().second; }
  void SetHitterID(int) override {}
  [[nodiscard]] Teams Team() const override { return Record().Team; }
  void TakeDamage(int damage, int hitter) override { Hits.emplace_back(damage, hitter); }
  void HealWithPercentage(int) override {}
  void HealWithAmount(int) override {}
  void RestoreHealth() override {}
  void Die() override {}
  void OnHealthChange() override {}
  void ApplyPushForce(float, Vector3) override {}
  [[nodiscard]] Transform* TargetTransform() const override { return &GetTransform(); }
  void SetTargetTransform(Transform*) override {}
  void Frost(int hitter) override { Frosts.push_back(hitter); }

  [[nodiscard]] int DamageTaken() const {
    int total = 0;
    for (const auto& hit : Hits) total += hit.first;
    return total;
  }

 protected:
  void OnNetworkSpawn() override {
    if (auto* handler = Get<WeaponHandler>()) handler->InitWeapon(Record().Weapon, Record().UniqueId);
  }
};

/// Counts the shots each world makes, to show every peer draws each one once.
class ShotTally final : public Component {
 public:
  static inline std::map<const World*, int> Made;

 protected:
  void Awake() override { ++Made[&GetWorld()]; }
};

inline void BuildTestShot(SceneObject& root) {
  root.Add<RigidBody>({.UseGravity = false});
  root.Add<BoxCollider>({.Size = Vector3(0.3f), .IsTrigger = true});
  root.Add<Projectile>({._speed = 1000.0f, ._lifeTime = 1.5f});
  root.Add<ShotTally>();
}

/// A point of the weapon that faces forward.
inline Handle<SceneObject> MuzzlePoint(SceneObject& weapon, const char* name, Vector3 at) {
  SceneObject& point = weapon.GetWorld().Create(name, &weapon.GetTransform());
  point.GetTransform().SetLocalPosition(at);
  return point;
}

inline Handle<Slider> AmmoBarOf(SceneObject& robot, const char* name) {
  SceneObject& bar = robot.GetWorld().Create(name, &robot.GetTransform());
  bar.Add<RectTransform>();
  return &bar.Add<Slider>();
}

inline void BuildArmedRobot(SceneObject& root, const BalancingAssets& assets) {
  World& world = root.GetWorld();
  root.Add<NetworkObject>();
  root.Add<BoxCollider>({.Size = {1.4f, 2.0f, 1.4f}, .Center = {0.0f, 1.0f, 0.0f}});
  root.Add<StandInRobot>();
  SceneObject& cannon = world.Create("Cannon", &root.GetTransform());
  cannon.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  cannon.SetActive(false);
  cannon.Add<WeaponMarker>(WeaponType::Cannon);
  cannon.Add<Cannon>({._projetileSpawnPositions = {MuzzlePoint(cannon, "Right", {0.5f, 0.0f, 0.9f}),
                                                   MuzzlePoint(cannon, "Left", {-0.5f, 0.0f, 0.9f})},
                      ._projectile = BuildTestShot,
                      ._asset = &assets.Cannon});
  SceneObject& minigun = world.Create("Minigun", &root.GetTransform());
  minigun.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  minigun.SetActive(false);
  minigun.Add<WeaponMarker>(WeaponType::Minigun);
  minigun.Add<Minigun>({._locatorRight = MuzzlePoint(minigun, "Right", {0.3f, 0.0f, 0.9f}),
                        ._locatorLeft = MuzzlePoint(minigun, "Left", {-0.3f, 0.0f, 0.9f}),
                        ._projectile = BuildTestShot,
                        ._rapidCooldown = 0.1f,
                        ._bulletCount = 6,
                        ._asset = &assets.Minigun});
  root.Add<WeaponHandler>(
      {._ammoSlider = AmmoBarOf(root, "AmmoBar"), ._ammoReFillSlider = AmmoBarOf(root, "RefillBar")});
}

/// One peer: its world with physics, its balance and its network.
struct CombatPeer {
  explicit CombatPeer(MemoryNetwork& network, std::uint16_t port = 0) : Wire(network), Manager(Scene, Wire) {
    Assets.Cannon.SetData({.Damage = 280,
                           .AttackInterval = 1.0f,
                           .DamageAreaRadius = 2.0f,
                           .ProjectileCount = 3,
                           .ProjectileCooldown = 5.0f,
                           .Damage_Bot_Minimum = 100,
                           .Damage_Bot_Maximum = 101});
    Assets.Minigun.SetData({.Damage = 40,
                            .AttackInterval = 0.6f,
                            .ProjectileCount = 4,
                            .ProjectileCooldown = 1.2f,
                            .Damage_Bot_Minimum = 20,
                            .Damage_Bot_Maximum = 21});
    Manager.RegisterTemplate("Robot", [this](SceneObject& root) { BuildArmedRobot(root, Assets); });
    Manager.SetConnectionData("memory", port);
  }
  World Scene;
  PhysicsWorld Physics{Scene};
  BalancingAssets Assets;
  MemoryTransport Wire;
  NetworkManager Manager;
};

/// A server (a host, or one that is no client) and the clients that join it.
struct Battle {
  MemoryNetwork Network;
  std::unique_ptr<CombatPeer> Server = std::make_unique<CombatPeer>(Network);
  std::vector<std::unique_ptr<CombatPeer>> Clients;

  explicit Battle(bool host) {
    ShotTally::Made.clear();
    if (!(host ? Server->Manager.StartHost() : Server->Manager.StartServer())) throw std::runtime_error("no server");
  }
  CombatPeer& Join() {
    Clients.push_back(std::make_unique<CombatPeer>(Network, Server->Manager.ListenPort()));
    if (!Clients.back()->Manager.StartClient()) throw std::runtime_error("no client");
    Run(0.1f);
    return *Clients.back();
  }
  void Run(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
      Server->Scene.Frame(1.0f / 60.0f);
      for (auto& client : Clients) client->Scene.Frame(1.0f / 60.0f);
    }
  }
  /// A robot spawned by the server with that record, owned by the client of its unique id
  /// (the server for a bot).
  NetworkObjectId Spawn(PlayerData record, Vector3 at, float yaw = 0.0f) {
    NetworkObject& object = Server->Manager.Instantiate("Robot", at, FromEuler({0.0f, yaw, 0.0f}));
    object.Object().Get<StandInRobot>()->PlayerDataSync.SetValue(record);
    object.Spawn(record.IsAI ? ServerClientId : static_cast<ClientId>(record.UniqueId));
    Run(0.1f);
    return object.Id();
  }
};

inline StandInRobot& RobotOn(const CombatPeer& peer, NetworkObjectId id) {
  NetworkObject* object = peer.Manager.FindObject(id);
  StandInRobot* robot = object ? object->Object().Get<StandInRobot>() : nullptr;
  if (!robot) throw std::runtime_error("no such robot on this peer");
  return *robot;
}

template <class W>
W& WeaponOn(const CombatPeer& peer, NetworkObjectId id) {
  W* weapon = RobotOn(peer, id).Object().template GetInChildren<W>(true);
  if (!weapon) throw std::runtime_error("no such weapon on this robot");
  return *weapon;
}

inline PlayerData ArmedRecord(int id, WeaponType weapon, Teams team, bool bot) {
  PlayerData record;
  record.UniqueId = id;
  record.Team = team;
  record.IsAI = bot;
  record.Weapon = weapon;
  record.WeaponLevel = 1;
  return record;
}
inline PlayerData ArmedHuman(int id, WeaponType weapon, Teams team = Teams::TeamA) {
  return ArmedRecord(id, weapon, team, false);
}
inline PlayerData ArmedBot(int id, WeaponType weapon, Teams team = Teams::TeamB) {
  return ArmedRecord(id, weapon, team, true);
}

}  // namespace Gearvolt
