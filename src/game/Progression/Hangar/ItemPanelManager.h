#pragma once
/// The hangar's panel for one card: in its buy view the item's level-1 values and price, in its
/// upgrade view the values at its level with the next level's gain and the upgrade price. Its
/// arrows move to the neighbouring part of the same kind; seven rows show the robot's stats.
/// It changes no level itself: its upgrade button asks the card's upgrade button.

#include <string>
#include <vector>

#include "game/Progression/Customize/CustomizeManager.h"
#include "game/Progression/Hangar/StatModal.h"
#include "game/Progression/Hangar/UI_Item.h"
#include "platform/Graphics/DrawList2D.h"
#include "platform/Scene/Singleton.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

/// The texts and picture of one item.
struct ItemPanelScriptable {
  TextureRef Icon;
  Gearvolt::Item Item = Gearvolt::Item::None;
  std::string Info;
  std::string Title;
};

/// The seven rows of the robot's headline stats.
struct MainStatRows {
  Handle<StatModal> Health, Armor, MoveSpeed, AttackDamage, AttackSpeed, UltiDamage, UltiCooldown;
};

struct ItemPanelDesign {
  Handle<Label> _txtLevel, _txtPrice, _txtInfoBar, _txtTitle;
  Handle<Image> _imgIcon;
  /// The item's stat rows; the kind with the most rows sets how many.
  std::vector<Handle<StatModal>> _stats;
  std::vector<ItemPanelScriptable> _itemScriptables;
  Handle<SceneObject> _infoPanel;
  Handle<Button> _buttonUpgrade, _buttonBuy, _btnChangeNextItem, _btnChangePreviousItem;
  MainStatRows MainStats;
};

class ItemPanelManager final : public Component, public Designed<ItemPanelDesign>, public Singleton<ItemPanelManager> {
 public:
  static constexpr int TopLevel = 20;
  static constexpr int TopEquipmentLevel = 5;

  /// The panel's upgrade request: the upgrade button of that item's card acts.
  static inline Event<Gearvolt::Item> OnTryUpgrade;

  void InitializeBuyData(Gearvolt::Item item, Data_Item data, Item_Type kind, UI_Item* card, int level);
  void InitializeData(Gearvolt::Item item, Data_Item data, Item_Type kind, UI_Item* card, int level);
  void SetActiveInfoPanel();
  void UpdateMainStats(Data_Player_Stats stats);
  void OnBuyClick();
  void OnUpgradeClick();
  void ChangeNextItem();
  void ChangePreviousItem();

  [[nodiscard]] Gearvolt::Item ShownItem() const { return _item; }
  [[nodiscard]] static int TopLevelOf(Item_Type kind) {
    return kind == Item_Type::Equipment ? TopEquipmentLevel : TopLevel;
  }
  /// The coin price of the upgrade from `level`, if the price list has one.
  [[nodiscard]] static std::optional<int> UpgradePrice(int level);

 protected:
  void Awake() override;

 private:
  void Store(Gearvolt::Item item, Data_Item data, Item_Type kind, UI_Item* card, int level, bool buying);
  void ShowTexts();
  void HandleStats(const std::vector<StatData>& rows);
  void Arrow(UIDirection direction);

  Gearvolt::Item _item = Gearvolt::Item::None;
  int _level = 1;
  Data_Item _data;
  Item_Type _itemType = Item_Type::Weapon;
  Handle<UI_Item> _uiItem;
};

}  // namespace Gearvolt
