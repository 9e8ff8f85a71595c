/*
 * Finds the robot's items, binds the recorded one for the local player, and routes uses between
 * peers. Use covers the owning peer, OnUseRequest the server's ruling on a remote owner, and OnUse
 * the peers left over. Only a level travels in the calls; the receiver looks the item up in the
 * player's record, so that record must name the item before a use arrives.
 */
#include "game/Arena/Combat/Equipment/EquipmentManager.h"

#include <algorithm>

#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Combat/CombatRules.h"
#include "game/Arena/Combat/Equipment/EquipmentBase.h"
#include "platform/Scene/World.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

void EquipmentManager::Awake() {
  _playerIdentity = Object().GetInParent<NetworkIdentity>();
  _equipments = Object().GetAllInChildren<EquipmentBase>(true);
}

SceneObject& EquipmentManager::Robot() const { return _playerIdentity ? _playerIdentity->Object() : Object(); }

EquipmentBase* EquipmentManager::ItemOf(EquipmentType type) const {
  for (EquipmentBase* item : _equipments) {
    if (item->Equipment() == type) return item;
  }
  return nullptr;
}

void EquipmentManager::OnNetworkSpawn() {
  // Robots of other players stop here, so their Equipment stays None and Chosen() stays null.
  if (!_playerIdentity || !_playerIdentity->IsLocalPlayer()) return;
  Equipment = _playerIdentity->Record().Equipment;
  Button* button = _equipmentButton.Get();
  _equipmentBase = ItemOf(Equipment);
  if (!_equipmentBase) {
    if (button) button->Object().SetActive(false);
    return;
  }
  if (button) {
    if (Label* icon = _equipmentImage.Get()) _equipmentBase->Initialize(*button, *icon, _cooldownFill.Get());
    Listen(button->Clicked, &EquipmentManager::OnClicked);
  }
}

void EquipmentManager::OnClicked() {
  if (_equipmentBase) _equipmentBase->OnActionButtonClick();
}

int EquipmentManager::LevelFor(const EquipmentBase& item) const {
  const int saved = DeviceLevel ? DeviceLevel(item.Equipment()) : 1;
  // A saved level of 7 with a maximum of 5 gives 5. A maximum of 0, as the healer reports without
  // tables, is raised to 1, because std::clamp needs an upper bound no lower than its lower one.
  return std::clamp(saved, 1, std::max(1, item.MaxLevel()));
}

void EquipmentManager::Use(EquipmentBase& item) {
  const int level = LevelFor(item);
  item.Act({.Level = level, .Owner = true, .Server = IsServer()});
  if (IsServer()) {
    _lastServerUse = GetWorld().Time().Time;
    UseEquipmentClientRpc(level);
  } else {
    UseEquipmentServerRpc(level);
  }
}

void EquipmentManager::OnUseRequest(int level) {
  if (!IsServer() || !_playerIdentity) return;
  // A level outside the range is refused further down, not clamped as in OnUse.
  if (!CombatRules::IsFromOwner(_playerIdentity->Record(), RpcSenderId())) return;
  EquipmentBase* item = ItemOf(_playerIdentity->Record().Equipment);
  if (!item || level < 1 || level > std::max(1, item->MaxLevel())) return;
  const double now = GetWorld().Time().Time;
  // With a cooldown of 10, a request 9.2 seconds after the last accepted use passes and one after
  // 8.5 is dropped. The very low starting value of _lastServerUse lets the first request through.
  if (now - _lastServerUse < static_cast<double>(item->CooldownTime - CooldownSlack)) return;
  _lastServerUse = now;
  item->Act({.Level = level, .Owner = false, .Server = true});
  UseEquipmentClientRpc(level);
}

void EquipmentManager::OnUse(int level) {
  // The server and the owner have already run Act for this use; without this test they would run
  // it twice.
  if (IsServer() || !_playerIdentity || _playerIdentity->IsLocalPlayer()) return;
  EquipmentBase* item = ItemOf(_playerIdentity->Record().Equipment);
  if (item) item->Act({.Level = std::clamp(level, 1, std::max(1, item->MaxLevel())), .Owner = false, .Server = false});
}

}  // namespace Gearvolt
