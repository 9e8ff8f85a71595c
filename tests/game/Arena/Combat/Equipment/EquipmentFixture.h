/*
 * Extends the general arena with equipment by installing a hook that adds the same child objects
 * to each robot a peer builds. Tests construct an EquipmentArena, spawn robots through Robot, and
 * then fetch a given peer's copy of a part by its object name. Tables, levels and blast counts are
 * held through shared pointers that the hooks copy, so all peers work on the same data and a test
 * can still change it after construction. Those hooks and the mine template have to be in place
 * before the first robot or mine is built.
 */
#pragma once
// Robots that carry the five items and a gun, on peers joined in memory, with mines that every
// peer can build and a count of the blasts each peer shows.

#include <map>
#include <memory>

#include "game/Arena/Combat/Equipment/EquipmentItems.h"
#include "game/Arena/Combat/Equipment/EquipmentManager.h"
#include "game/Arena/Combat/Equipment/Equipment_Healer.h"
#include "game/Arena/Combat/Equipment/Mine.h"
#include "game/Arena/Combat/Weapons/BaseWeapon.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Label.h"
#include "tests/game/Arena/Character/RobotFixture.h"

namespace Gearvolt {

/// A gun that never fires: the damage boost needs something to boost.
class EquipmentTestGun final : public BaseWeapon {
 public:
  EquipmentTestGun() : BaseWeapon(WeaponType::Cannon, 6.0f) {}
  void OnFingerDown() override {}
  void OnFingerUp() override {}
  void OnAutoAimTriggered() override {}

 protected:
  void VirtualStart() override {}
};

/// Tables whose entries differ at every level, so that a read at the wrong level shows.
inline Data_Equipment EquipmentTables() {
  // Level n reads entry n - 1, so a shield at level 1 lasts 2.0 s and at level 5 it lasts 4.0 s.
  // Values differ within a table but not across tables: 2.0 s is also a dash at level 3.
  Data_Equipment tables;
  tables.Data_Shield.Level_Duration = {2.0f, 2.5f, 3.0f, 3.5f, 4.0f};
  tables.Data_Dash.Level_Duration = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
  tables.Data_PowerUp.Level_DamageMultiplier = {1.2f, 1.3f, 1.4f, 1.5f, 1.6f};
  tables.Data_Miner.Level_Damage = {300, 350, 400, 450, 500};
  tables.Data_Healer.Level_HealPercentage = {10, 15, 20, 25, 30};
  return tables;
}

struct EquipmentArena : Arena {
  // Longer than any duration used here, so an effect has ended before the item can be used again,
  // unless a test shortens the cooldown.
  static constexpr float Cooldown = 8.0f;
  static constexpr float Duration = 4.0f;

  // The Arena base has already built its peers when this body runs, and the members declared below
  // are initialised too. The hook is therefore assigned late, but still ahead of any robot.
  explicit EquipmentArena(bool host, int clients = 1) : Arena(host, clients) {
    *Extra = [tables = Tables, levels = Levels](SceneObject& root) {
      // With its centre at 0.8 and a height of 1.6, the box stands on the robot's origin and does
      // not reach below it.
      root.Add<BoxCollider>(BoxColliderDesign{.Size = {1.4f, 1.6f, 1.4f}, .Center = {0, 0.8f, 0}, .IsTrigger = true});
      // The object names given here are the keys that the lookup helpers below search for;
      // renaming one breaks its helper.
      root.GetWorld().Create("Gun", &root.GetTransform()).Add<EquipmentTestGun>();
      SceneObject& controls = root.GetWorld().Create("Controls", &root.GetTransform());
      controls.Add<RectTransform>();
      Button& button = UiBuild::Add<Button>(controls, "EquipmentButton");
      SceneObject& holder = root.GetWorld().Create("Equipment", &root.GetTransform());
      holder.Add<EquipmentManager>({._equipmentButton = &button,
                                    ._equipmentImage = &UiBuild::Add<Label>(button.Object(), "EquipmentIcon"),
                                    ._cooldownFill = &UiBuild::Add<Image>(button.Object(), "EquipmentCharge"),
                                    .DeviceLevel = [levels](EquipmentType type) { return (*levels)[type]; },
                                    .Tables = tables.get()});
      // All five items share this design. Those whose duration comes from a level table do not use
      // this Duration.
      const EquipmentDesign item{.CooldownTime = Cooldown, .Duration = Duration};
      holder.Add<Equipment_Healer>(item);
      holder.Add<Equipment_SpeedUp>(item);
      holder.Add<Equipment_Shield>(item);
      holder.Add<Equipment_PowerUp>(item);
      holder.Add<Equipment_Miner>(item);
    };
    // A spawned mine is built separately on each peer, so each manager needs the template, clients
    // included.
    RegisterMine(*Server);
    for (auto& client : Clients) RegisterMine(*client);
  }

  void RegisterMine(RobotPeer& peer) {
    // The scene's address identifies the peer, both here and in the use counter of the tests.
    World* world = &peer.Scene;
    peer.Manager.RegisterTemplate("Mine", [world, blasts = Blasts](SceneObject& root) {
      root.Add<NetworkObject>();
      root.Add<SphereCollider>(SphereColliderDesign{.Radius = 0.6f, .IsTrigger = true});
      root.Add<RigidBody>(RigidBodyDesign{.IsKinematic = true});
      // The effect is replaced by a counter, so a blast is counted on the peer that shows it.
      root.Add<Mine>({._explosionRadius = 3.0f, ._explosionFX = [world, blasts](SceneObject&) { ++(*blasts)[world]; }});
    });
  }

  /// A robot of `team` standing at `at`; a human's id is its owner's client id.
  NetworkObjectId Robot(int id, Teams team, Vector3 at, EquipmentType item = EquipmentType::Shield,
                        ClientId owner = ServerClientId) {
    // For a human, pass the same number as id and owner, because ownership is judged by comparing
    // the two. Bots take ids such as 1000 and keep the server as owner.
    PlayerData record = Gearvolt::Record(id, team);
    record.Equipment = item;
    record.Weapon = WeaponType::Cannon;
    record.GameMode = GameMode::TeamDeathmatch;
    return SpawnReady(record, owner, at);
  }

  static EquipmentManager& Items(RobotPeer& peer, NetworkObjectId robot) {
    // Nothing is checked on the way, so the robot must already exist on that peer.
    return *peer.RobotObject(robot).GetTransform().Find("Equipment")->Object().Get<EquipmentManager>();
  }
  template <class T>
  static T& Item(RobotPeer& peer, NetworkObjectId robot) {
    return *peer.RobotObject(robot).GetTransform().Find("Equipment")->Object().Get<T>();
  }
  static Button& ItemButton(RobotPeer& peer, NetworkObjectId robot) {
    // The button sits under Controls and not directly under the root, so this relies on Find
    // searching deeper than the direct children.
    return *peer.RobotObject(robot).GetTransform().Find("EquipmentButton")->Object().Get<Button>();
  }
  static EquipmentTestGun& Gun(RobotPeer& peer, NetworkObjectId robot) {
    return *peer.RobotObject(robot).GetTransform().Find("Gun")->Object().Get<EquipmentTestGun>();
  }
  /// Every peer of the match, the server first.
  std::vector<RobotPeer*> Peers() {
    std::vector<RobotPeer*> peers{Server.get()};
    for (auto& client : Clients) peers.push_back(client.get());
    return peers;
  }
  [[nodiscard]] std::vector<Mine*> Mines(RobotPeer& peer) const { return peer.Scene.FindAll<Mine>(); }

  // Members of this struct are destroyed before the Arena base and its peers. The hooks hold their
  // own references for that reason, which also keeps the raw table pointer in the manager valid.
  std::shared_ptr<Data_Equipment> Tables = std::make_shared<Data_Equipment>(EquipmentTables());
  // Each item starts at level 1. A type missing from the map would be read as level 0, which the
  // server refuses.
  std::shared_ptr<std::map<EquipmentType, int>> Levels =
      std::make_shared<std::map<EquipmentType, int>>(std::map<EquipmentType, int>{{EquipmentType::Healer, 1},
                                                                                  {EquipmentType::Dash, 1},
                                                                                  {EquipmentType::Shield, 1},
                                                                                  {EquipmentType::PowerUp, 1},
                                                                                  {EquipmentType::Mine, 1}});
  std::shared_ptr<std::map<World*, int>> Blasts = std::make_shared<std::map<World*, int>>();
};

}  // namespace Gearvolt
