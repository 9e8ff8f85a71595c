/*
 * Carries a coin pack from its slot to the wallet in two steps. A slot hands its amounts to the
 * shared confirmation, which remembers them until its button is clicked and then asks the wallet
 * to make the exchange.
 */
#include "game/Progression/Shop/GemExchange.h"

#include "game/Progression/Market/UserWalletManager.h"

namespace Gearvolt {

void CoinPurchaseValidation::Awake() {
  TakeInstance();
  if (_button) Listen(_button->Clicked, [this] { OnButtonClick(); });
}

void CoinPurchaseValidation::UpdateView(int coinValue, int gemValue, TextureRef icon) {
  _costGem = gemValue;
  _rewardCoin = coinValue;
  if (_txtCoinValue) _txtCoinValue->Text = "+" + std::to_string(coinValue);
  if (_txtGemValue) {
    _txtGemValue->Text = std::to_string(gemValue);
    // The tint is settled as the panel opens and blocks nothing: with 50 gems a price of 50 counts
    // as covered, a price of 51 does not, and either can still be confirmed.
    const bool covered = UserWalletManager::HasInstance() && UserWalletManager::Instance->Gem() >= gemValue;
    _txtGemValue->Tint = covered ? Affordable : Unaffordable;
  }
  // A pack without a picture leaves the icon as it was.
  if (_iconCoin && icon.Source != TextureRef::Kind::None) _iconCoin->Texture = icon;
  if (_addCoinPanel) _addCoinPanel->SetActive(true);
}

void CoinPurchaseValidation::OnButtonClick() {
  if (_addCoinPanel) _addCoinPanel->SetActive(false);
  if (UserWalletManager::HasInstance()) UserWalletManager::Instance->TryToBuyWithGems(_costGem, _rewardCoin);
}

void ShopCoinSlot::Awake() {
  if (_tryToBuyButton) Listen(_tryToBuyButton->Clicked, [this] { TryToBuy(); });
  UpdateView();
}

void ShopCoinSlot::UpdateView() {
  if (_txtCoinReward) _txtCoinReward->Text = "+" + std::to_string(_coinReward);
  if (_txtGemPrice) _txtGemPrice->Text = std::to_string(_gemPrice);
}

void ShopCoinSlot::TryToBuy() {
  if (CoinPurchaseValidation::HasInstance())
    CoinPurchaseValidation::Instance->UpdateView(_coinReward, _gemPrice, _icon);
}

}  // namespace Gearvolt
