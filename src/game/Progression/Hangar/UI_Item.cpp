/*
 * Runs a hangar card through selection, purchase and equipping. A tap or an equip is raised as an
 * event that all cards hear, and each card of that kind compares the item with its own to switch
 * itself on or off. Loading the saved loadout takes the same route as a tap followed by an equip,
 * but without opening the panel. Every state change ends in Refresh, which derives the buttons
 * from the selected, purchased and equipped flags.
 */
#include "game/Progression/Hangar/UI_Item.h"

#include "game/Data/Database.h"
#include "game/Data/Events/HangarEvents.h"
#include "game/Data/ItemConversion.h"
#include "game/Progression/Customize/CustomizeManager.h"
#include "game/Progression/Customize/PaintManager.h"
#include "game/Progression/Hangar/ItemPanelManager.h"
#include "game/Progression/Market/UserWalletManager.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

/// How many parts a kind has, its None left out.
int KindSize(Item_Type kind) {
  // Each enumeration's None doubles as the count, so None must stay numbered right after the
  // parts, which start at 0. Paints give 0, which OnItemArrowPressed turns away before it divides
  // by the count.
  switch (kind) {
    case Item_Type::Head:
      return static_cast<int>(UpperBodyType::None);
    case Item_Type::LowerBody:
      return static_cast<int>(LowerBodyType::None);
    case Item_Type::Weapon:
      return static_cast<int>(WeaponType::None);
    case Item_Type::Equipment:
      return static_cast<int>(EquipmentType::None);
    case Item_Type::Paint:
      break;
  }
  return 0;
}

void Show(const Handle<Button>& button, bool shown) {
  if (button) button->Object().SetActive(shown);
}

}  // namespace

void UI_Item::Awake() {
  Listen(HangarEvents::OnItemArrowPressed, &UI_Item::OnItemArrowPressed);
  Listen(HangarEvents::OnItemChanged, &UI_Item::TrySelect);
  Listen(HangarEvents::OnEquipStateChanged, &UI_Item::OnEquipStateChanged);
  Listen(HangarEvents::OnInitializeData, [this](Data_Items loadout) {
    // The handle is shared by all cards, so a card enabled after this event can still tell that
    // the loadout has been read.
    _loadedBy = CustomizeManager::HasInstance() ? CustomizeManager::Instance.Get() : nullptr;
    OnInitialize(loadout);
  });
  Listen(HangarEvents::OnItemPanelChanged, &UI_Item::OnItemPanelChanged);
  if (Btn_Card) Listen(Btn_Card->Clicked, [this] { OnItemClick(); });
  if (Btn_Buy) Listen(Btn_Buy->Clicked, [this] { TryToBuy(); });
  if (Btn_Equip) Listen(Btn_Equip->Clicked, [this] { Equip(); });
  // Taken before any selection tween runs, as the size to shrink back to. Only x is read, so a
  // card is expected to be scaled evenly.
  _restScale = GetTransform().LocalScale().x;
  if (Database* hub = Database::Instance.Get()) {
    if (const Data_Item* entry = hub->Data_Items().Find(Item)) Data = *entry;
  }
  SetIsPurchased(Data.IsPurchased);
}

// Comparing with the current instance keeps a card from using a loadout read by a manager that has
// since been replaced.
void UI_Item::OnEnable() {
  // Before the loadout has been read, what it holds is the first run's and must not be shown.
  if (_loadedBy && _loadedBy.Get() == CustomizeManager::Instance.Get()) OnInitialize(_loadedBy->DataItems());
}

// The first tap after the card returns must count as a first tap, not open the panel.
void UI_Item::OnDisable() { IsSelected = false; }

void UI_Item::SetIsPurchased(bool purchased) {
  _isPurchased = purchased;
  Refresh();
}

void UI_Item::SetIsEquipped(bool equipped) {
  _isEquipped = equipped;
  Refresh();
}

// The -1 for an item of no kind can't equal an arrow target, since those start at 0.
int UI_Item::PartValue() const {
  if (auto part = ItemConversion::ToUpperBody(Item)) return static_cast<int>(*part);
  if (auto part = ItemConversion::ToLowerBody(Item)) return static_cast<int>(*part);
  if (auto part = ItemConversion::ToWeapon(Item)) return static_cast<int>(*part);
  if (auto part = ItemConversion::ToEquipment(Item)) return static_cast<int>(*part);
  if (auto part = ItemConversion::ToPaint(Item)) return static_cast<int>(*part);
  return -1;
}

void UI_Item::Refresh() {
  const bool paint = Item_Type == Item_Type::Paint;
  // An unowned card offers Buy alone, an owned one Equip and Upgrade, an equipped one Upgrade
  // alone; an owned paint has no Upgrade.
  Show(Btn_Buy, IsSelected && !_isPurchased);
  Show(Btn_Equip, IsSelected && _isPurchased && !_isEquipped);
  Show(Btn_Upgrade, IsSelected && _isPurchased && !paint);
  if (Btn_Equip) Btn_Equip->Interactable = !_isEquipped;
  if (Restyle) Restyle(*this);
}

void UI_Item::OnItemClick() {
  if (PlayEquipEffect && Item_Type != Item_Type::Equipment && Item_Type != Item_Type::Paint) PlayEquipEffect(Item);
  HangarEvents::OnItemChanged.Raise(Item, Item_Type);
}

void UI_Item::TrySelect(Gearvolt::Item item, Gearvolt::Item_Type kind) {
  // Cards of other kinds keep their selection, so a head and a weapon can be selected together.
  if (kind != Item_Type) return;
  if (item == Item) {
    OnSelected(true);
  } else {
    OnSelectCanceled();
  }
}

void UI_Item::OnSelected(bool secondTapOpens) {
  if (!IsActiveAndEnabled()) return;
  if (Item_Type == Item_Type::Paint) {
    if (auto paint = ItemConversion::ToPaint(Item); paint && PaintManager::HasInstance()) {
      PaintManager::Instance->PreviewPaint(*paint);
    }
  } else {
    // IsSelected still holds the state before this tap here; setting it earlier would make every
    // first tap open the panel.
    if (secondTapOpens && IsSelected) _isPurchased ? OnUpgradeClicked() : TryToBuy();
    ShowPart();
  }
  // A card that is already selected is not tweened again.
  if (!IsSelected) Tweens::Scale(GetTransform(), _onPickScale, _scaleChangeDuration);
  IsSelected = true;
  Refresh();
}

void UI_Item::OnSelectCanceled() {
  if (IsSelected) Tweens::Scale(GetTransform(), _restScale, _scaleChangeDuration);
  IsSelected = false;
  Refresh();
}

void UI_Item::ShowPart() {
  if (!CustomizeManager::HasInstance()) return;
  CustomizeViewManager* view = CustomizeManager::Instance->ViewManager.Get();
  if (!view) return;
  if (auto part = ItemConversion::ToUpperBody(Item)) view->ViewUpperBody(*part);
  if (auto part = ItemConversion::ToLowerBody(Item)) view->ViewLowerBody(*part);
  if (auto part = ItemConversion::ToWeapon(Item)) view->ViewWeapon(*part);
  if (auto part = ItemConversion::ToEquipment(Item)) view->ViewEquipment(*part);
}

void UI_Item::Equip() {
  if (!_isPurchased) return;  // only owned parts are ever equipped
  if (auto paint = ItemConversion::ToPaint(Item)) {
    if (PaintManager::HasInstance()) PaintManager::Instance->ApplyPaint(*paint);
  } else {
    ShowPart();
  }
  // This reaches the card itself as well: it sets its equipped flag in OnEquipStateChanged, while
  // the other cards of the kind clear theirs.
  HangarEvents::OnEquipStateChanged.Raise(Item, Item_Type);
}

void UI_Item::OnEquipStateChanged(Gearvolt::Item item, Gearvolt::Item_Type kind) {
  if (kind == Item_Type) SetIsEquipped(item == Item);
}

bool UI_Item::Matches(const Data_Items& loadout) const {
  switch (Item_Type) {
    case Item_Type::Head:
      return ItemConversion::FromUpperBody(loadout.UpperBody) == Item;
    case Item_Type::LowerBody:
      return ItemConversion::FromLowerBody(loadout.LowerBody) == Item;
    case Item_Type::Weapon:
      return ItemConversion::FromWeapon(loadout.WeaponType) == Item;
    case Item_Type::Equipment:
      return ItemConversion::FromEquipment(loadout.EquipmentType) == Item;
    case Item_Type::Paint:
      return ItemConversion::FromPaint(loadout.Paint) == Item;
  }
  return false;
}

void UI_Item::OnInitialize(Data_Items loadout) {
  if (!Matches(loadout)) {
    OnSelectCanceled();
    SetIsEquipped(false);
    return;
  }
  // False keeps the panel shut while the loadout is being applied, even if the card was already
  // selected.
  OnSelected(false);
  Equip();
}

void UI_Item::OnItemPanelChanged() {
  // The equipped card puts its part back on the robot after another part has been previewed.
  if (_isEquipped) Equip();
}

void UI_Item::OnItemArrowPressed(UIDirection direction, int current, Gearvolt::Item_Type kind) {
  const int count = KindSize(kind);
  if (kind != Item_Type || count == 0) return;
  // Swapping 0 for the count lets the left arrow wrap without going negative. With four parts,
  // left from 0 gives 4 - 1 = 3, right from 0 gives 5 % 4 = 1, and right from 3 gives 4 % 4 = 0.
  const int k = current == 0 ? count : current;
  const int target = direction == UIDirection::Right ? (k + 1) % count : k - 1;
  if (PartValue() != target) return OnSelectCanceled();
  // Set beforehand so that OnSelected sees a second tap and opens the panel on the neighbour at
  // once.
  IsSelected = true;
  OnSelected(true);
}

void UI_Item::TryToBuy() {
  // A part goes to the panel's buy view first; a paint has no panel and is bought on the spot.
  if (Item_Type != Item_Type::Paint) {
    if (ItemPanelManager::HasInstance())
      ItemPanelManager::Instance->InitializeBuyData(Item, Data, Item_Type, this, Level);
    return;
  }
  OnPurchased();
}

void UI_Item::OnPurchased() {
  if (_isPurchased || !UserWalletManager::HasInstance()) return;
  if (!UserWalletManager::Instance->TryToBuy(BuyCost)) return;  // says so, and changes nothing
  if (Database* hub = Database::Instance.Get()) {
    ItemList items = hub->Data_Items();
    // The saved entry wins over Data, which was copied in Awake and may be behind; Data serves
    // only when the list has no entry.
    Data_Item entry = items.Find(Item) ? *items.Find(Item) : Data;
    entry.IsPurchased = true;
    items[Item] = entry;
    hub->SetData_Items(std::move(items));
  }
  // Must come before the event and Equip: upgrade buttons answer the event by reading IsPurchased,
  // and Equip does nothing for an unowned card.
  SetIsPurchased(true);
  HangarEvents::OnPurchased.Raise();
  Equip();
  if (Item_Type != Item_Type::Paint) OnUpgradeClicked();
}

void UI_Item::OnUpgradeClicked() {
  // Level goes out as it stands, so whoever raises it must update it before calling this.
  HangarEvents::OnItemClicked.Raise(Item, Data, Item_Type, this, Level);
  if (ItemPanelManager::HasInstance()) ItemPanelManager::Instance->SetActiveInfoPanel();
}

}  // namespace Gearvolt
