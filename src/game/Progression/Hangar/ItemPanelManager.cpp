/*
 * Fills the hangar's item panel in one of two modes: buying, through InitializeBuyData, or
 * upgrading, through InitializeData when an owned card is clicked. Both go through Store, which
 * remembers the item and its card for the button handlers and switches the buttons to the mode.
 * The handlers change no item themselves: they call the card or raise events. The main stats are
 * separate and follow the loadout manager's event.
 */
#include "game/Progression/Hangar/ItemPanelManager.h"

#include <fmt/format.h>

#include "game/Data/Events/HangarEvents.h"
#include "game/Data/ItemConversion.h"
#include "game/Progression/Hangar/ItemStats.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "game/Progression/User/PlayerDataManager.h"

namespace Gearvolt {
namespace {

void Write(const Handle<Label>& label, std::string text) {
  if (label) label->Text = std::move(text);
}

void Show(const Handle<Button>& button, bool shown) {
  if (button) button->Object().SetActive(shown);
}

// Turns one loadout figure into a row; a row the scene leaves out is skipped.
void Derived(const Handle<StatModal>& row, Stats icon, float value, const char* label) {
  if (row) row->UpdateView(icon, StatModal::NumberText(value), label);
}

}  // namespace

void ItemPanelManager::Awake() {
  KeepFirstInstance();
  Listen(CustomizeManager::OnPlayerStatsChanged, &ItemPanelManager::UpdateMainStats);
  Listen(HangarEvents::OnItemClicked, &ItemPanelManager::InitializeData);
  if (_buttonBuy) Listen(_buttonBuy->Clicked, [this] { OnBuyClick(); });
  if (_buttonUpgrade) Listen(_buttonUpgrade->Clicked, [this] { OnUpgradeClick(); });
  if (_btnChangeNextItem) Listen(_btnChangeNextItem->Clicked, [this] { ChangeNextItem(); });
  if (_btnChangePreviousItem) Listen(_btnChangePreviousItem->Clicked, [this] { ChangePreviousItem(); });
  // Picks up stats that were set before this panel began to listen.
  if (CustomizeManager::HasInstance()) UpdateMainStats(CustomizeManager::Instance->PlayerStats());
}

std::optional<int> ItemPanelManager::UpgradePrice(int level) {
  const Database* hub = Database::Instance.Get();
  // Prices are stored from level 1 at index 0. With ten prices, level 10 reads index 9, while
  // levels 0 and 11 give nothing.
  if (!hub || level < 1 || level > static_cast<int>(hub->Data_UpgradePrices.size())) return std::nullopt;
  return hub->Data_UpgradePrices[static_cast<std::size_t>(level - 1)];
}

void ItemPanelManager::Store(Gearvolt::Item item, Data_Item data, Item_Type kind, UI_Item* card, int level,
                             bool buying) {
  _item = item;
  _data = data;
  _itemType = kind;
  _uiItem = card;
  _level = level;
  // Exactly one of the two is shown, since buying and upgrading exclude each other.
  Show(_buttonBuy, buying);
  Show(_buttonUpgrade, !buying);
  // Paints have no arrows, and Arrow refuses them as well.
  const bool arrows = kind != Item_Type::Paint;
  Show(_btnChangeNextItem, arrows);
  Show(_btnChangePreviousItem, arrows);
  ShowTexts();
}

void ItemPanelManager::ShowTexts() {
  for (const ItemPanelScriptable& asset : _itemScriptables) {
    if (asset.Item != _item) continue;  // the last match wins; none leaves the texts as they were
    Write(_txtInfoBar, asset.Info);
    Write(_txtTitle, asset.Title);
    if (_imgIcon) _imgIcon->Texture = asset.Icon;
  }
}

void ItemPanelManager::InitializeBuyData(Gearvolt::Item item, Data_Item data, Item_Type kind, UI_Item* card,
                                         int level) {
  // Only the buying mode opens the panel; InitializeData fills it without changing whether it is
  // visible.
  SetActiveInfoPanel();
  Store(item, data, kind, card, level, true);
  Write(_txtLevel, "LEVEL 1");
  // The price comes from the card, so without one the label is emptied and no earlier item's price
  // remains.
  Write(_txtPrice, card ? std::to_string(card->BuyCost) : std::string());
  const Database* hub = Database::Instance.Get();
  // An item not yet bought is shown at level 1 with 1 as its cap, whatever `level` was passed.
  HandleStats(hub ? ItemStats::RowsOf(*hub, item, 1, 1) : std::vector<StatData>{});
}

void ItemPanelManager::InitializeData(Gearvolt::Item item, Data_Item data, Item_Type kind, UI_Item* card, int level) {
  // Paints have no levels to upgrade, so the panel keeps what it showed before.
  if (kind == Item_Type::Paint) return;
  Store(item, data, kind, card, level, false);
  Write(_txtLevel, fmt::format("LEVEL {}", level));
  const std::optional<int> price = UpgradePrice(level);
  const int top = TopLevelOf(kind);
  // The item's own limit may lie below the top level of its kind. With a limit of 5 and a top of
  // 10, level 5 still shows its price, but the upgrade button is off.
  const int cap = std::min(data.MaxLevel, top);
  if (price) Write(_txtPrice, std::to_string(*price));
  // Written after the price so that it replaces it: at the top level, or where the price table has
  // no entry.
  if (level >= top || !price) Write(_txtPrice, "MAX");
  const Database* hub = Database::Instance.Get();
  int tableLevel = level;
  // Equipment rows use the level kept by the player data; the label and price above still use the
  // level passed in.
  if (auto equipment = ItemConversion::ToEquipment(item); equipment && PlayerDataManager::HasInstance()) {
    tableLevel = PlayerDataManager::Instance->LevelOf(*equipment);
  }
  HandleStats(hub ? ItemStats::RowsOf(*hub, item, tableLevel, cap) : std::vector<StatData>{});
  if (_buttonUpgrade) _buttonUpgrade->Interactable = level < cap && price.has_value();
}

void ItemPanelManager::SetActiveInfoPanel() {
  if (_infoPanel) _infoPanel->SetActive(true);
}

void ItemPanelManager::HandleStats(const std::vector<StatData>& rows) {
  // Rows fill the slots in order. Three rows in five slots show the first three and hide the other
  // two; no rows hide them all, and rows beyond the last slot are dropped.
  for (std::size_t i = 0; i < _stats.size(); ++i) {
    if (!_stats[i]) continue;
    _stats[i]->Object().SetActive(i < rows.size());
    if (i < rows.size()) _stats[i]->UpdateView(rows[i]);
  }
}

void ItemPanelManager::UpdateMainStats(Data_Player_Stats stats) {
  Derived(MainStats.Health, Stats::Health, static_cast<float>(stats.Health), "Health");
  Derived(MainStats.Armor, Stats::Armor, stats.Armor, "Armor");
  Derived(MainStats.MoveSpeed, Stats::MoveSpeed, stats.MoveSpeed, "Move Speed");
  Derived(MainStats.AttackDamage, Stats::Damage, static_cast<float>(stats.Damage), "Attack Damage");
  Derived(MainStats.AttackSpeed, Stats::AttackSpeed, stats.AttackSpeed, "Attack Speed");
  Derived(MainStats.UltiDamage, Stats::UltiHit, static_cast<float>(stats.UltiDamage), "Ulti Damage");
  Derived(MainStats.UltiCooldown, Stats::UltiCooldown, stats.UltiCooldown, "Ulti Cooldown");
}

void ItemPanelManager::OnBuyClick() {
  UI_Item* card = _uiItem.Get();
  if (!card || !UserWalletManager::HasInstance()) return;
  // Having exactly the price is enough. Falling short raises the event that brings up the coin
  // notice, and the card is left alone.
  if (UserWalletManager::Instance->Coin() < card->BuyCost) return HangarEvents::OnPurchaseFailed.Raise();
  card->OnPurchased();
}

// Only announces the wish to upgrade; the panel's level and price stay as they are until it is
// filled again.
void ItemPanelManager::OnUpgradeClick() { OnTryUpgrade.Raise(_item); }

void ItemPanelManager::ChangeNextItem() { Arrow(UIDirection::Right); }

void ItemPanelManager::ChangePreviousItem() { Arrow(UIDirection::Left); }

void ItemPanelManager::Arrow(UIDirection direction) {
  // The card may be gone or not yet chosen, and its part value is needed below.
  if (_itemType == Item_Type::Paint || !_uiItem) return;
  // The panel does not pick the neighbour itself: listeners get the direction, the current part
  // and its kind to find it.
  HangarEvents::OnItemArrowPressed.Raise(direction, _uiItem->PartValue(), _itemType);
}

}  // namespace Gearvolt
