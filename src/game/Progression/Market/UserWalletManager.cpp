/*
 * Splits the coin balance into the part shown and the part still flying, and saves their sum.
 * SetCoin hands a rise to the splash if there is one, and OnClaimCoin moves each landed amount
 * from flying to shown. Going from 100 to 150 shows 100, holds 50 in flight and saves 150 at once.
 * Gems have no such split and change directly.
 */
#include "game/Progression/Market/UserWalletManager.h"

#include "game/Data/Database.h"
#include "game/Data/Events/AdMobEvents.h"
#include "game/Data/Events/HangarEvents.h"
#include "game/Data/Events/ShopEvents.h"
#include "game/Progression/Market/CoinSplashManager.h"
#include "platform/Core/Log.h"

namespace Gearvolt {

void UserWalletManager::Awake() {
  if (!KeepOnlyInstance()) return;
  CheckGemData();
  Listen(AdMobEvents::OnRewardAdCompleted, &UserWalletManager::OnRewardAdCompleted);
  ListenWhileEnabled(CoinSplashManager::OnClaimCoin, &UserWalletManager::OnClaimCoin);
}

void UserWalletManager::SetCoin(int value) {
  if (value > _coin && CoinSplashManager::HasInstance()) {
    const int rise = value - _coin;
    // Counted before the splash starts, because SpawnCoin may credit everything at once when it
    // has nothing to show. Counted afterwards, the rise would stay in flight and be saved twice.
    _coinInFlight += rise;
    CoinSplashManager::Instance->SpawnCoin(rise);
  } else {
    _coin = value;
    OnUserCoinChanged.Raise(value);
  }
  SaveCoin();
}

void UserWalletManager::SetGem(int value) {
  _gem = value;
  OnUserGemChanged.Raise(value);
  _store.SetInt(KEY_GEM, _gem);
  _store.Flush();
}

void UserWalletManager::SetDefaultCoin(int value) {
  _defaultCoin = value;
  CheckCoinData();
}

void UserWalletManager::CheckCoinData() {
  if (_store.HasKey(KEY_COIN)) {
    SetCoin(_store.GetInt(KEY_COIN));
    return;
  }
  SetCoin(_defaultCoin);
  _store.SetInt(KEY_COIN, _coin + _coinInFlight);
}

void UserWalletManager::CheckGemData() { SetGem(_store.HasKey(KEY_GEM) ? _store.GetInt(KEY_GEM) : FirstRunGems); }

bool UserWalletManager::TryToBuy(int price) {
  // Only landed coins can be spent; a price equal to the shown balance passes.
  if (_coin < price) {
    HangarEvents::OnPurchaseFailed.Raise();
    return false;
  }
  SetCoin(_coin - price);
  return true;
}

bool UserWalletManager::TryToBuyWithGems(int gemCost, int coinsToAdd) {
  if (_gem < gemCost) {
    ShopEvents::OnGemRequired.Raise();
    return false;
  }
  SetGem(_gem - gemCost);
  SetCoin(coinsToAdd + _coin);
  return true;
}

void UserWalletManager::AddGems(int amount) {
  SetGem(amount + _gem);
  Log::Info("Added {} gems. Total gems: {}", amount, _gem);
}

void UserWalletManager::OnClaimCoin(int claimedCoin) {
  _coin += claimedCoin;
  // Held at zero because any splash raises this event, including one whose coins were not counted
  // here.
  _coinInFlight = std::max(0, _coinInFlight - claimedCoin);
  OnUserCoinChanged.Raise(_coin);
  SaveCoin();
}

void UserWalletManager::OnRewardAdCompleted(RewardAdType adType) {
  if (adType != RewardAdType::InMarketDaily || !Database::Instance) return;
  SetCoin(_coin + Database::Instance->AdReward.DailyReward_Value);
}

void UserWalletManager::SaveCoin() {
  _store.SetInt(KEY_COIN, _coin + _coinInFlight);
  _store.Flush();
}

}  // namespace Gearvolt
