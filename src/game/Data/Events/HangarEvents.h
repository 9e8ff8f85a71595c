#pragma once
/// The hub of the hangar: its tabs, cards, purchases and loadout.

#include "game/Data/Enums.h"
#include "game/Data/ItemRecords.h"
#include "platform/Core/Event.h"

namespace Gearvolt {

class UI_Item;

class HangarEvents {
 public:
  HangarEvents() = delete;
  /// Button id.
  static inline Event<int> OnButtonSelected;
  /// The coins do not cover a price.
  static inline Event<> OnPurchaseFailed;
  static inline Event<Item, Item_Type> OnItemChanged;
  static inline Event<Item, Item_Type> OnEquipStateChanged;
  /// The saved loadout, when the loadout manager starts.
  static inline Event<Data_Items> OnInitializeData;
  static inline Event<> OnItemPanelChanged;
  /// Item, its entry, its group, its card and its level.
  static inline Event<Item, Data_Item, Item_Type, UI_Item*, int> OnItemClicked;
  /// Modal id.
  static inline Event<int> OnStatModalClicked;
  /// Direction, index, group.
  static inline Event<UIDirection, int, Item_Type> OnItemArrowPressed;
  static inline Event<> OnPurchased;
};

}  // namespace Gearvolt
