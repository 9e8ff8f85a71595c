#pragma once
/// The player's coins and gems: the one place where balances change, saved on every change.
/// While a coin splash runs, a rise in coins is handed to it and counts up as the coins land;
/// the saved balance holds the whole rise from the moment of the gain.

#include "game/Data/Enums.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {

class UserWalletManager final : public Component, public Singleton<UserWalletManager> {
 public:
  static constexpr const char* KEY_COIN = "KEY_COIN";
  static constexpr const char* KEY_GEM = "KEY_GEM";
  /// Gems of a first run.
  static constexpr int FirstRunGems = 10;

  /// The new coin balance, after every direct change and every landed coin.
  static inline Event<int> OnUserCoinChanged;
  static inline Event<int> OnUserGemChanged;

  explicit UserWalletManager(KeyValueStore& store) : _store(store) {}

  /// The balance as shown: coins still flying in a splash are not in it yet.
  [[nodiscard]] int Coin() const { return _coin; }
  void SetCoin(int value);
  /// Coins handed to a splash that have not landed; the saved balance already holds them.
  [[nodiscard]] int CoinInFlight() const { return _coinInFlight; }
  [[nodiscard]] int Gem() const { return _gem; }
  void SetGem(int value);
  [[nodiscard]] int DefaultCoin() const { return _defaultCoin; }
  /// Given once at start-up by the remote configuration; loads the coin balance.
  void SetDefaultCoin(int value);

  void CheckCoinData();
  void CheckGemData();
  /// Pays `price` coins; false (and the hangar's purchase-failed event) when they do not cover it.
  bool TryToBuy(int price);
  /// Pays gems for coins; false (and the shop's gems-required event) when the gems fall short.
  bool TryToBuyWithGems(int gemCost, int coinsToAdd);
  void AddGems(int amount);

 protected:
  void Awake() override;

 private:
  void OnClaimCoin(int claimedCoin);
  void OnRewardAdCompleted(RewardAdType adType);
  void SaveCoin();

  KeyValueStore& _store;
  int _coin = 0;
  int _coinInFlight = 0;
  int _gem = 0;
  int _defaultCoin = 0;
};

}  // namespace Gearvolt
