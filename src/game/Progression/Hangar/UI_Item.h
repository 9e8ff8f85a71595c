#pragma once
/// One hangar card: a head, lower body, weapon, equipment item or paint. The first tap shows the
/// part on the hangar robot (equipping it when it is owned), the second opens the item panel to
/// buy or upgrade it. Cards talk to each other through the hangar's event hub only.

#include <functional>

#include "game/Progression/Customize/CustomizeManager.h"
#include "platform/Scene/Component.h"
#include "platform/Ui/Button.h"

namespace Gearvolt {

struct UI_ItemDesign {
  Gearvolt::Item Item = Gearvolt::Item::None;
  Gearvolt::Item_Type Item_Type = Gearvolt::Item_Type::Weapon;
  /// Price in coins.
  int BuyCost = 0;
  /// The card itself: tapping it selects.
  Handle<Button> Btn_Card;
  Handle<Button> Btn_Equip, Btn_Buy, Btn_Upgrade;
  float _onPickScale = 1.06f;
  float _scaleChangeDuration = 0.15f;
  /// The hangar stage's landing effect for a freshly shown part.
  std::function<void(Gearvolt::Item)> PlayEquipEffect;
  /// Gives the card the look of its state: owned, selected, equipped.
  std::function<void(const class UI_Item&)> Restyle;
};

class UI_Item final : public Component, public Designed<UI_ItemDesign> {
 public:
  /// The item's entry of the saved list, as it was when the card was made.
  Data_Item Data;
  /// The item's upgrade level, kept by the card's upgrade button.
  int Level = 1;
  bool IsSelected = false;

  [[nodiscard]] bool IsPurchased() const { return _isPurchased; }
  void SetIsPurchased(bool purchased);
  [[nodiscard]] bool IsEquipped() const { return _isEquipped; }
  void SetIsEquipped(bool equipped);
  /// The card's part as a number of its kind's enumeration.
  [[nodiscard]] int PartValue() const;

  void OnItemClick();
  void Equip();
  void TryToBuy();
  /// Pays the price, marks the item owned, saves the list, equips it and, for parts, opens the
  /// upgrade view. Too few coins change nothing.
  void OnPurchased();
  /// Opens the item panel on this card's upgrade view.
  void OnUpgradeClicked();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TrySelect(Gearvolt::Item item, Gearvolt::Item_Type kind);
  /// Selects the card; `secondTapOpens` opens the panel when it was selected already.
  void OnSelected(bool secondTapOpens);
  void OnSelectCanceled();
  void OnEquipStateChanged(Gearvolt::Item item, Gearvolt::Item_Type kind);
  void OnInitialize(Data_Items loadout);
  void OnItemPanelChanged();
  void OnItemArrowPressed(UIDirection direction, int current, Gearvolt::Item_Type kind);
  /// Shows the part on the hangar robot, which equips it when it is owned.
  void ShowPart();
  [[nodiscard]] bool Matches(const Data_Items& loadout) const;
  void Refresh();

  /// The loadout manager that has read the saved loadout, once it has.
  static inline Handle<CustomizeManager> _loadedBy;
  bool _isPurchased = false;
  bool _isEquipped = false;
  float _restScale = 1.0f;
};

}  // namespace Gearvolt
