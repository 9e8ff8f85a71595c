#pragma once
/// The holder of a robot's five items. For the local player it binds the record's item to the
/// equipment button. A use runs at once on the owner; a client then asks the server, which
/// checks the item, the level and the cooldown before it decides the use and tells the others,
/// so that a use happens once on every peer, on a hosting phone and on a dedicated server alike.

#include <functional>
#include <vector>

#include "game/Data/Enums.h"
#include "game/Data/LevelRecords.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class Button;
class EquipmentBase;
class Image;
class Label;
class NetworkIdentity;

struct EquipmentManagerDesign {
  /// The local player's controls; empty on a peer that draws nothing.
  Handle<Button> _equipmentButton{};
  Handle<Label> _equipmentImage{};
  Handle<Image> _cooldownFill{};
  /// The device's saved level of an item (empty: level 1).
  std::function<int(EquipmentType)> DeviceLevel{};
  /// The balance's item tables (empty: each item keeps its own values).
  const Data_Equipment* Tables = nullptr;
};

class EquipmentManager final : public NetworkBehaviour, public Designed<EquipmentManagerDesign> {
 public:
  /// A use that reaches the server this long before its cooldown is over still counts: the
  /// clicks were a cooldown apart, their journeys were not.
  static constexpr float CooldownSlack = 1.0f;

  ServerRpc<int> UseEquipmentServerRpc{this, "UseEquipmentServerRpc", &EquipmentManager::OnUseRequest};
  ClientRpc<int> UseEquipmentClientRpc{this, "UseEquipmentClientRpc", &EquipmentManager::OnUse};

  /// The local player's item kind, once the robot has spawned.
  EquipmentType Equipment = EquipmentType::None;

  /// The item of that kind on this robot, or null.
  [[nodiscard]] EquipmentBase* ItemOf(EquipmentType type) const;
  /// The local player's bound item, or null.
  [[nodiscard]] EquipmentBase* Chosen() const { return _equipmentBase; }
  /// The robot's root, where health, drive and weapons sit.
  [[nodiscard]] SceneObject& Robot() const;
  [[nodiscard]] NetworkIdentity* Identity() const { return _playerIdentity; }
  /// The owner's click went through: runs the use here, then tells the server or the others.
  void Use(EquipmentBase& item);

 protected:
  void Awake() override;
  void OnNetworkSpawn() override;

 private:
  [[nodiscard]] int LevelFor(const EquipmentBase& item) const;
  void OnClicked();
  void OnUseRequest(int level);
  void OnUse(int level);

  std::vector<EquipmentBase*> _equipments;
  EquipmentBase* _equipmentBase = nullptr;
  NetworkIdentity* _playerIdentity = nullptr;
  double _lastServerUse = -1.0e9;
};

}  // namespace Gearvolt
