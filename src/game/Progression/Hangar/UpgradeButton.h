#pragma once
/// The upgrade button of a hangar card: shows the part's level and the price of its next
/// upgrade ("MAX" at the top), opens the item panel, and performs the upgrade the panel asks
/// for. One design for the four part kinds, which differ only in their part and level table.
/// An upgrade is charged only when it happens: never at the top, never for a part not owned.

#include "game/Progression/Hangar/UI_Item.h"
#include "game/Progression/User/PlayerDataManager.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct UpgradeButtonDesign {
  Handle<Label> _titleTxt, _lvlTxt, _upgradePriceTxt, _upgradeTxt;
  /// Opens the item panel on the card.
  Handle<Button> _upgradeButton;
};

template <class Kind>
class UpgradeButton final : public Component, public Designed<UpgradeButtonDesign> {
 public:
  using Part = typename Kind::Part;

  /// Charges and raises the level when `item` is this card's, the part is owned and below its top.
  void TryToUpgrade(Item item);
  void UpdateView();

  /// The highest level this part can be upgraded to, here and now.
  [[nodiscard]] int Cap() const;

 protected:
  void Awake() override;
  void Start() override { UpdateView(); }

 private:
  [[nodiscard]] int LevelNow() const;

  Handle<UI_Item> _item;
  Part _part{};
};

struct WeaponUpgrade {
  using Part = WeaponType;
  static constexpr int TopLevel = 20;
};
struct LowerBodyUpgrade {
  using Part = LowerBodyType;
  static constexpr int TopLevel = 20;
};
struct HeadUpgrade {
  using Part = UpperBodyType;
  static constexpr int TopLevel = 20;
};
struct EquipmentUpgrade {
  using Part = EquipmentType;
  static constexpr int TopLevel = 5;
};

using UpgradeButton_Weapon = UpgradeButton<WeaponUpgrade>;
using UpgradeButton_LowerBody = UpgradeButton<LowerBodyUpgrade>;
using UpgradeButton_Head = UpgradeButton<HeadUpgrade>;
using UpgradeButton_Equipment = UpgradeButton<EquipmentUpgrade>;

extern template class UpgradeButton<WeaponUpgrade>;
extern template class UpgradeButton<LowerBodyUpgrade>;
extern template class UpgradeButton<HeadUpgrade>;
extern template class UpgradeButton<EquipmentUpgrade>;

}  // namespace Gearvolt
