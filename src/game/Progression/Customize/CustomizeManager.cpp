/*
 * Keeps two loadouts side by side: what the hangar robot shows, and the owned version that is
 * saved and handed to the match. Start restores the stored record, filters it by ownership, and
 * only then shows and announces it. Later changes come in through RecordShown, ApplyPaint or a
 * purchase event. Each accepted change ends in SaveData, which updates the match asset and the
 * paint, derives the stats again and flushes the store.
 */
#include "game/Progression/Customize/CustomizeManager.h"

#include "game/Data/Events/HangarEvents.h"
#include "game/Data/ItemConversion.h"
#include "game/Data/LevelTable.h"
#include "game/Data/SavedRecord.h"
#include "game/Data/Scriptable/Character/PlayerCustomize_SO.h"
#include "game/Progression/Customize/PaintManager.h"
#include "game/Progression/User/PlayerDataManager.h"
#include "game/Progression/User/WeaponBalance.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

Data_Items CustomizeManager::FirstRun() {
  return {UpperBodyType::Cyclops, LowerBodyType::Armored, WeaponType::Minigun, EquipmentType::None, Paint::BeyazGri};
}

void CustomizeManager::Awake() {
  if (!KeepFirstInstance("Customize Manager dublicated in somewhere!!!")) return;
  Listen(HangarEvents::OnPurchased, &CustomizeManager::OnPurchased);
}

void CustomizeManager::Start() {
  if (Instance.Get() != this) return;  // a duplicate stays, and takes no part
  if (!ViewManager) ViewManager = FindHangarView();
  // CheckData has to come before SaveData, which would otherwise overwrite the stored record with
  // the first-run loadout the fields start with.
  CheckData();
  SaveData();
  if (ViewManager) ViewManager->ViewData(_dataItems);
  if (PaintManager::HasInstance()) PaintManager::Instance->PreviewPaint(_dataItems.Paint);
  HangarEvents::OnInitializeData.Raise(_dataItems);
}

CustomizeViewManager* CustomizeManager::FindHangarView() const {
  // The first view marked as the hangar robot's wins; with none, Start skips the showing but still
  // saves and announces.
  for (CustomizeViewManager* view : GetWorld().FindAll<CustomizeViewManager>(true)) {
    if (view->_isLobbyObject) return view;
  }
  return nullptr;
}

void CustomizeManager::OnDestroy() {
  // A duplicate holds a loadout of its own, and saving it here would overwrite the real one.
  if (Instance.Get() == this) SaveData();
}

bool CustomizeManager::Owns(Item item) const {
  if (item == Item::None) return true;  // no equipment at all
  // Without the hub, or without an entry in it, a part counts as not owned.
  if (!_hub) return false;
  const Data_Item* entry = _hub->Data_Items().Find(item);
  return entry && entry->IsPurchased;
}

Data_Items CustomizeManager::OwnedOf(const Data_Items& loadout, const Data_Items& fallback) const {
  // Each part is judged by itself: an owned weapon with a head not owned gives the new weapon and
  // the head of `fallback`, which is not itself checked for ownership.
  Data_Items owned = fallback;
  if (Owns(ItemConversion::FromUpperBody(loadout.UpperBody))) owned.UpperBody = loadout.UpperBody;
  if (Owns(ItemConversion::FromLowerBody(loadout.LowerBody))) owned.LowerBody = loadout.LowerBody;
  if (Owns(ItemConversion::FromWeapon(loadout.WeaponType))) owned.WeaponType = loadout.WeaponType;
  if (Owns(ItemConversion::FromEquipment(loadout.EquipmentType))) owned.EquipmentType = loadout.EquipmentType;
  if (Owns(ItemConversion::FromPaint(loadout.Paint))) owned.Paint = loadout.Paint;
  return owned;
}

void CustomizeManager::CheckData() {
  const Data_Items saved = SavedRecord::Read(_store, KEY_DATA, FirstRun());
  _dataItems = OwnedOf(saved, FirstRun());
  _shownItems = _dataItems;
}

void CustomizeManager::RecordShown(const std::function<void(Data_Items&)>& change) {
  change(_shownItems);
  // With the current loadout as fallback, previewing a part not owned leaves the equipped one in
  // place.
  _dataItems = OwnedOf(_shownItems, _dataItems);
  SaveData();
}

bool CustomizeManager::ApplyPaint(Paint paint) {
  // Refused before either loadout changes, so unlike other parts a paint not owned is not kept in
  // `_shownItems`.
  if (!Owns(ItemConversion::FromPaint(paint))) return false;
  _dataItems.Paint = paint;
  _shownItems.Paint = paint;
  SaveData();
  return true;
}

void CustomizeManager::OnPurchased() {
  // A part bought while on preview is still in `_shownItems`, so it is equipped as soon as Owns
  // accepts it.
  _dataItems = OwnedOf(_shownItems, _dataItems);
  SaveData();
}

void CustomizeManager::SaveData() {
  if (!_hub) return;  // the data hub is gone: the run is ending
  if (_hub->PlayerCustomizeSO) _hub->PlayerCustomizeSO->InitializeData(_dataItems);
  if (PaintManager::HasInstance()) PaintManager::Instance->PreviewPaint(_dataItems.Paint);
  const PlayerDataManager* levels = PlayerDataManager::HasInstance() ? PlayerDataManager::Instance.Get() : nullptr;
  // The stats follow the shown loadout, so a preview displays its own figures. Without a result
  // the earlier stats stay and no event is raised.
  if (auto stats = StatsFor(_shownItems, *_hub, levels)) SetPlayerStats(*stats);
  SavedRecord::Write(_store, KEY_DATA, _dataItems);
  _store.Flush();
}

void CustomizeManager::SetPlayerStats(const Data_Player_Stats& stats) {
  _playerStats = stats;
  OnPlayerStatsChanged.Raise(stats);
}

std::optional<Data_Player_Stats> CustomizeManager::StatsFor(const Data_Items& loadout, Database& hub,
                                                            const PlayerDataManager* levels) {
  const WeaponBalance weapon = WeaponBalance::Of(hub, loadout.WeaponType);
  // The weapon values are dereferenced below without another check, so an incomplete set has to
  // end here.
  if (!weapon.Complete()) return std::nullopt;
  const int level = levels ? levels->LevelOf(loadout.LowerBody) : 1;
  Data_Player_Stats stats;
  // These values stay when the lower body has no table entry.
  stats.Health = PlayerDataManager::MissingRecordValue;
  stats.Armor = stats.MoveSpeed = static_cast<float>(PlayerDataManager::MissingRecordValue);
  if (const Data_LowerBody* body = LevelTable::Find(hub.Data_LowerBodies, loadout.LowerBody)) {
    stats.Health = LevelTable::At(body->Data_Health, level);
    stats.Armor = LevelTable::At(body->Data_Armor, level);
    stats.MoveSpeed = LevelTable::At(body->Data_Speed, level);
  }
  stats.Damage = *weapon.Damage;
  stats.AttackSpeed = *weapon.AttackInterval;
  stats.UltiDamage = *weapon.UltiDamage;
  stats.UltiCooldown = *weapon.UltiCooldown;
  return stats;
}

}  // namespace Gearvolt
