/*
 * Keeps a card's level and price labels current and carries out paid upgrades for four part kinds.
 * The kinds share one template; small overloads chosen by part type find the part, raise its level
 * and subscribe to its level changes. The player data holds the true level, and the button copies
 * it into the card, from where the panel gets it. The panel's request is broadcast to all buttons,
 * and only the one whose card holds that item acts.
 */
#include "game/Progression/Hangar/UpgradeButton.h"

#include <algorithm>

#include "game/Data/Events/HangarEvents.h"
#include "game/Data/ItemConversion.h"
#include "game/Progression/Hangar/ItemPanelManager.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "platform/Core/Enum.h"

namespace Gearvolt {
namespace {

// What differs between the kinds: how a part is found, listened to and raised.
std::optional<WeaponType> PartOf(Item item, WeaponType) { return ItemConversion::ToWeapon(item); }
// The second argument only selects the overload by its type; its value is not read.
std::optional<LowerBodyType> PartOf(Item item, LowerBodyType) { return ItemConversion::ToLowerBody(item); }
std::optional<UpperBodyType> PartOf(Item item, UpperBodyType) { return ItemConversion::ToUpperBody(item); }
std::optional<EquipmentType> PartOf(Item item, EquipmentType) { return ItemConversion::ToEquipment(item); }

bool Raise(PlayerDataManager& levels, WeaponType part) { return levels.TryToUpgradeWeapon(part); }
bool Raise(PlayerDataManager& levels, LowerBodyType part) { return levels.TryToUpgradeLowerBody(part); }
bool Raise(PlayerDataManager& levels, UpperBodyType part) { return levels.TryToUpgradeUpperBody(part); }
bool Raise(PlayerDataManager& levels, EquipmentType part) { return levels.TryToUpgradeEquipment(part); }

// The handlers ignore the lists they receive, since UpdateView asks for the level itself. They
// hold the button by reference.
template <class Self>
void ListenLevels(Self& self, WeaponType) {
  self.Listen(PlayerDataManager::OnWeaponDataChanged,
              [&self](const WeaponLevelList&, const std::vector<Data_Weapon>&) { self.UpdateView(); });
}
template <class Self>
void ListenLevels(Self& self, LowerBodyType) {
  self.Listen(PlayerDataManager::OnLowerBodyDataChanged,
              [&self](const LowerBodyLevelList&, const std::vector<Data_LowerBody>&) { self.UpdateView(); });
}
template <class Self>
void ListenLevels(Self& self, UpperBodyType) {
  self.Listen(PlayerDataManager::OnUpperBodyDataChanged, [&self](const HeadLevelList&) { self.UpdateView(); });
}
template <class Self>
void ListenLevels(Self& self, EquipmentType) {
  self.Listen(PlayerDataManager::OnEquipmentDataChanged, [&self](const EquipmentLevelList&) { self.UpdateView(); });
}

void Write(const Handle<Label>& label, std::string text) {
  if (label) label->Text = std::move(text);
}

}  // namespace

template <class Kind>
void UpgradeButton<Kind>::Awake() {
  _item = Object().template Get<UI_Item>();
  if (_item) {
    if (auto part = PartOf(_item->Item, Part{})) _part = *part;
  }
  Listen(ItemPanelManager::OnTryUpgrade, [this](Item item) { TryToUpgrade(item); });
  ListenLevels(*this, Part{});
  Listen(HangarEvents::OnPurchased, [this] { UpdateView(); });
  if (_upgradeButton) {
    Listen(_upgradeButton->Clicked, [this] {
      if (_item) _item->OnUpgradeClicked();
    });
  }
  // Gives the card its real level already in Awake, before Start writes the labels.
  if (_item) _item->Level = LevelNow();
}

template <class Kind>
int UpgradeButton<Kind>::LevelNow() const {
  return PlayerDataManager::HasInstance() ? PlayerDataManager::Instance->LevelOf(_part) : 1;
}

template <class Kind>
int UpgradeButton<Kind>::Cap() const {
  const int bound = PlayerDataManager::HasInstance() ? PlayerDataManager::Instance->MaxLevelOf(_part) : 0;
  const int listed = _item ? _item->Data.MaxLevel : Kind::TopLevel;
  // The tightest limit wins: a bound of 10, a listed 15 and a top of 20 give 10. Without player
  // data the bound is 0, so every level counts as the top and nothing is sold.
  return std::min({bound, listed, Kind::TopLevel});
}

template <class Kind>
void UpgradeButton<Kind>::TryToUpgrade(Item item) {
  if (!_item || item != _item->Item || !_item->IsPurchased() || !PlayerDataManager::HasInstance()) return;
  const int level = LevelNow();
  // The price belongs to the level being left: going from 4 to 5 costs the price listed for 4. All
  // checks stand before the wallet call, because that call takes the coins.
  const std::optional<int> price = ItemPanelManager::UpgradePrice(level);
  if (level >= Cap() || !price || !UserWalletManager::HasInstance()) return;  // nothing to sell, nothing charged
  if (!UserWalletManager::Instance->TryToBuy(*price)) return;
  Raise(*PlayerDataManager::Instance, _part);
  // Read again before the panel reopens, or it would show the old level and price.
  _item->Level = LevelNow();
  _item->OnUpgradeClicked();
}

template <class Kind>
void UpgradeButton<Kind>::UpdateView() {
  if (!_item) return;
  _item->Level = LevelNow();
  Write(_titleTxt, std::string(EnumInfo<Part>::Name(_part)));
  // An unowned part shows level 1 and the price of buying it instead of an upgrade price.
  if (!_item->IsPurchased()) {
    Write(_lvlTxt, "1");
    Write(_upgradePriceTxt, std::to_string(_item->BuyCost));
    return;
  }
  const int level = _item->Level;
  const bool top = level >= Cap();
  const std::optional<int> price = ItemPanelManager::UpgradePrice(level);
  Write(_lvlTxt, std::to_string(level));
  // A level without a listed price reads MAX as well, matching TryToUpgrade, which refuses both
  // cases.
  Write(_upgradePriceTxt, top || !price ? "MAX" : std::to_string(*price));
  Write(_upgradeTxt, top ? "MAX" : "UPGRADE");
  if (_upgradeButton) _upgradeButton->Interactable = true;  // opens the panel even at the top
}

// The member bodies live here and the header declares these instances extern, so a new kind needs
// a line in both places, plus its own PartOf, Raise and ListenLevels overloads.
template class UpgradeButton<WeaponUpgrade>;
template class UpgradeButton<LowerBodyUpgrade>;
template class UpgradeButton<HeadUpgrade>;
template class UpgradeButton<EquipmentUpgrade>;

}  // namespace Gearvolt
