#pragma once
/// The hubs of the menus: lobby, matchmaking, shop, interface, sign-in, hangar and screen taps.

#include <string>

#include "game/Data/Enums.h"
#include "game/Data/ItemRecords.h"
#include "platform/Core/Event.h"

namespace Gearvolt {

class IClickable;
class Sprite;
class UI_Item;

class LobbyEvents {
 public:
  LobbyEvents() = delete;
  /// Player id, ready.
  static inline Event<const std::string&, bool> OnPlayerLobbyStateChange;
  static inline Event<> OnPlayerLobbyReadyStateChange;
  static inline Event<> OnFindMatch;
};

class MatchmakingEvents {
 public:
  MatchmakingEvents() = delete;
  static inline Event<> OnFindingMatchBegin;
  static inline Event<> OnMatchFound;
  static inline Event<> OnFindingMatchCanceled;
};

class ShopEvents {
 public:
  ShopEvents() = delete;
  /// The gems do not cover a price.
  static inline Event<> OnGemRequired;
};

class UIEvents {
 public:
  UIEvents() = delete;
  static inline Event<Map> OnMapChanged;
  /// Whether the lucky wheel is showing.
  static inline Event<bool> OnLuckyWheelStateChanged;
  /// Avatar index, icon.
  static inline Event<int, const Sprite*> OnAvatarHoverSelected;
};

class AuthenticationEvents {
 public:
  AuthenticationEvents() = delete;
  static inline Event<> OnInitializeGameServices;
};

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

class ScreenEvents {
 public:
  ScreenEvents() = delete;
  /// The first tappable thing under the touch, or null when there is none.
  static inline Event<IClickable*> OnScreenClick;
};

}  // namespace Gearvolt
