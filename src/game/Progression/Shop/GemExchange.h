#pragma once
/// Gems buy packs of coins: each pack's slot opens a confirmation, and confirming pays the gems
/// and adds the coins through the wallet. Too few gems change nothing, and the wallet says so.

#include "platform/Graphics/Color.h"
#include "platform/Graphics/DrawList2D.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct CoinPurchaseDesign {
  Handle<Label> _txtCoinValue, _txtGemValue;
  Handle<Button> _button;
  Handle<SceneObject> _addCoinPanel;
  Handle<Image> _iconCoin;
  /// The gem price's tint when the gems cover it, and when they do not.
  Color Affordable = Color::White();
  Color Unaffordable = Color::White();
};

/// The confirmation panel.
class CoinPurchaseValidation final : public Component,
                                     public Designed<CoinPurchaseDesign>,
                                     public Singleton<CoinPurchaseValidation> {
 public:
  /// Opens the panel on a pack.
  void UpdateView(int coinValue, int gemValue, TextureRef icon);
  /// Closes the panel, then pays.
  void OnButtonClick();
  [[nodiscard]] int CostGem() const { return _costGem; }
  [[nodiscard]] int RewardCoin() const { return _rewardCoin; }

 protected:
  void Awake() override;

 private:
  int _costGem = 0;
  int _rewardCoin = 0;
};

struct ShopCoinSlotDesign {
  Handle<Button> _tryToBuyButton;
  Handle<Label> _txtCoinReward, _txtGemPrice;
  int _coinReward = 0;
  int _gemPrice = 0;
  TextureRef _icon;
};

/// One coin pack.
class ShopCoinSlot final : public Component, public Designed<ShopCoinSlotDesign> {
 public:
  void UpdateView();
  void TryToBuy();

 protected:
  void Awake() override;
};

}  // namespace Gearvolt
