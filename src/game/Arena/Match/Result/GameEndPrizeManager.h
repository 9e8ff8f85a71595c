#pragma once
/// The local player's coin prize of a match: worked out at game over from its place in the kill
/// ranking, its kills and a base amount, raised by the coin bonus of the worn head; paid once,
/// either plainly or multiplied after a rewarded video.

#include <functional>
#include <vector>

#include "game/Data/BalancingRecords.h"
#include "game/Data/Enums.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

/// What the prize needs from the rest of the game.
struct PrizeSources {
  /// Adds coins to the wallet.
  std::function<void(int coins)> PayCoins{};
  /// The head of the saved loadout and the level of a head.
  std::function<UpperBodyType()> WornHead{};
  std::function<int(UpperBodyType)> HeadLevel{};
  /// The coin bonus, in percent, of the coin head at each level.
  std::function<std::vector<int>()> CoinIncreasePercentage{};
  /// Raised with the type of each rewarded video watched to its end.
  Event<RewardAdType>* RewardAdCompleted = nullptr;
};

class GameEndPrizeManager final : public Component, public Singleton<GameEndPrizeManager> {
 public:
  static constexpr UpperBodyType CoinHead = UpperBodyType::Chicken;

  int CoinValue_Default = 0;
  int CoinValue_First = 0;
  int CoinValue_Second = 0;
  int CoinValue_Third = 0;
  int CoinValue_EachKill = 0;
  /// Copied from the record; the video's payout uses the multiplier given to SetData.
  int CoinMultiplier_RewardAd = 0;

  /// Coins per kill, shown at each kill of the local player.
  static inline int KillPrizeValue = 0;

  explicit GameEndPrizeManager(PrizeSources sources) : _sources(std::move(sources)) {}

  void SetData(const Data_PrizeManager& data, float rewardMultiplier);
  [[nodiscard]] int PlayerRewardPrice() const { return _playerRewardPrice; }
  [[nodiscard]] float RewardMultiplier() const { return _rewardMultiplier; }
  /// Whether this match's prize is still to be paid.
  [[nodiscard]] bool CanClaim() const { return _unpaid; }

  /// Place bonus for a 0-based rank, then kills and the base, then the head's percentage.
  [[nodiscard]] int Prize(int rank, int kills, int headBonusPercent) const;
  /// The worn head's coin bonus in percent: that of the coin head at its level, else 0.
  [[nodiscard]] int HeadBonusPercent() const;

  /// Works out this match's prize, which may then be paid once.
  void OnGameOver();
  /// Pays the plain prize; false when this match's prize was paid already.
  bool ClaimReward();
  /// Pays the multiplied prize for a finished multiplier video, if this match's is unpaid.
  void OnRewardAdCompleted(RewardAdType adType);

 protected:
  void Awake() override;

 private:
  PrizeSources _sources;
  int _playerRewardPrice = 0;
  float _rewardMultiplier = 1.0f;
  bool _unpaid = false;
};

}  // namespace Gearvolt
