/*
 * Switches the part objects of one robot so that the chosen part of each kind is visible. On the
 * hangar robot each View call also goes through RecordShown, which equips the part if it is owned
 * and saves; on other robots the change is only visual.
 */
#include "game/Progression/Customize/CustomizeViewManager.h"

#include "game/Progression/Customize/CustomizeManager.h"

namespace Gearvolt {
namespace {

// Objects of other types are switched off, so a type without an entry, such as an empty equipment
// slot, hides the whole group.
template <class T>
void ShowOnly(const std::vector<std::pair<T, Handle<SceneObject>>>& parts, T type) {
  for (const auto& part : parts) {
    if (part.second) part.second->SetActive(part.first == type);
  }
}

/// On the hangar robot: the shown part goes to the loadout manager.
CustomizeManager* Loadout(bool lobby) {
  return lobby && CustomizeManager::HasInstance() ? CustomizeManager::Instance.Get() : nullptr;
}

}  // namespace

void CustomizeViewManager::ViewWeapon(WeaponType type) {
  ShowOnly(customizeObjects.Weapons, type);
  if (CustomizeManager* loadout = Loadout(_isLobbyObject))
    loadout->RecordShown([type](Data_Items& d) { d.WeaponType = type; });
}

void CustomizeViewManager::ViewUpperBody(UpperBodyType type) {
  ShowOnly(customizeObjects.UpperBodies, type);
  if (CustomizeManager* loadout = Loadout(_isLobbyObject))
    loadout->RecordShown([type](Data_Items& d) { d.UpperBody = type; });
}

void CustomizeViewManager::ViewLowerBody(LowerBodyType type) {
  // The stage hears of the change while the old lower body is still active.
  if (_isLobbyObject && OnLowerbodyChanged) OnLowerbodyChanged(type);
  ShowOnly(customizeObjects.LowerBodies, type);
  if (CustomizeManager* loadout = Loadout(_isLobbyObject))
    loadout->RecordShown([type](Data_Items& d) { d.LowerBody = type; });
}

void CustomizeViewManager::ViewEquipment(EquipmentType type) {
  ShowOnly(customizeObjects.Equipments, type);
  if (CustomizeManager* loadout = Loadout(_isLobbyObject))
    loadout->RecordShown([type](Data_Items& d) { d.EquipmentType = type; });
}

void CustomizeViewManager::ViewData(const Data_Items& data) {
  // Each call records its own part, so on the hangar robot one ViewData saves four times.
  ViewWeapon(data.WeaponType);
  ViewUpperBody(data.UpperBody);
  ViewLowerBody(data.LowerBody);
  ViewEquipment(data.EquipmentType);
}

}  // namespace Gearvolt
