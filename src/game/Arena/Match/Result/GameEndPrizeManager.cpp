/*
 * Turns the end of a match into one payable amount: game over finds the local player's record,
 * computes the prize and marks it unpaid. The plain claim and the multiplier video then share that
 * one flag, and whichever comes first clears it, so the other pays nothing. The coin values start
 * at zero, so SetData has to come before game over for a prize to be claimable.
 */
#include "game/Arena/Match/Result/GameEndPrizeManager.h"

#include "game/Arena/Match/HUD/RankManager.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/LevelTable.h"

namespace Gearvolt {

void GameEndPrizeManager::Awake() {
  if (!KeepOnlyInstance()) return;
  Listen(GameEvents::OnGameOver, &GameEndPrizeManager::OnGameOver);
  if (_sources.RewardAdCompleted) Listen(*_sources.RewardAdCompleted, &GameEndPrizeManager::OnRewardAdCompleted);
}

void GameEndPrizeManager::SetData(const Data_PrizeManager& data, float rewardMultiplier) {
  CoinValue_Default = data.Data_CoinValue_Default;
  CoinValue_First = data.Data_CoinValue_First;
  CoinValue_Second = data.Data_CoinValue_Second;
  CoinValue_Third = data.Data_CoinValue_Third;
  CoinValue_EachKill = data.Data_CoinValue_EachKill;
  CoinMultiplier_RewardAd = data.Data_CoinMultiplier_RewardAd;
  KillPrizeValue = CoinValue_EachKill;
  _rewardMultiplier = rewardMultiplier;
}

int GameEndPrizeManager::Prize(int rank, int kills, int headBonusPercent) const {
  int placement = 0;
  if (rank == 0) placement = CoinValue_First;
  if (rank == 1) placement = CoinValue_Second;
  if (rank == 2) placement = CoinValue_Third;
  // With 50 for first place, 3 kills at 10 and a base of 20 this is 100. A rank outside 0 to 2
  // adds no place bonus.
  const long long prize = placement + static_cast<long long>(kills) * CoinValue_EachKill + CoinValue_Default;
  // Multiplying before dividing keeps the fraction to the end, where it is cut: 105 with a 5
  // percent bonus is 110.25, paid as 110.
  return static_cast<int>(prize * (100 + headBonusPercent) / 100);
}

int GameEndPrizeManager::HeadBonusPercent() const {
  if (!_sources.WornHead || _sources.WornHead() != CoinHead) return 0;
  if (!_sources.HeadLevel || !_sources.CoinIncreasePercentage) return 0;
  return LevelTable::At(_sources.CoinIncreasePercentage(), _sources.HeadLevel(CoinHead));
}

void GameEndPrizeManager::OnGameOver() {
  const PlayerData* record = nullptr;
  if (const RankManager* ranking = RankManager::Instance.Get()) {
    for (const PlayerData& entry : ranking->PlayerDatas()) {
      if (entry.UniqueId == ranking->LocalUniqueId()) {
        record = &entry;
        break;
      }
    }
  }
  _playerRewardPrice = record ? Prize(RankManager::LocalPlayerRank, record->KillCount, HeadBonusPercent()) : 0;
  _unpaid = _playerRewardPrice > 0;
}

bool GameEndPrizeManager::ClaimReward() {
  if (!_unpaid) return false;
  _unpaid = false;
  if (_sources.PayCoins) _sources.PayCoins(_playerRewardPrice);
  return true;
}

void GameEndPrizeManager::OnRewardAdCompleted(RewardAdType adType) {
  if (adType != RewardAdType::RewardMultiplier || !_unpaid) return;
  // Cleared before the payout, so a claim made from within PayCoins finds nothing left.
  _unpaid = false;
  const int multiplied = static_cast<int>(_rewardMultiplier * static_cast<float>(_playerRewardPrice));
  if (_sources.PayCoins) _sources.PayCoins(multiplied);
}

}  // namespace Gearvolt
