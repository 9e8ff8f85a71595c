#pragma once
/// Balancing values as remote configuration sends them, one record per configuration key.
/// Field names are the JSON keys, spelled exactly.

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Gearvolt {

struct CharacterData {
  int Health = 0;
  float HealthRegenerateRate = 0.0f;
  float MoveSpeed = 0.0f;
};
BOOST_DESCRIBE_STRUCT(CharacterData, (), (Health, HealthRegenerateRate, MoveSpeed))

struct GameManagerData {
  int RoundTimeMinute = 0;
  int RoundTimeSecond = 0;
};
BOOST_DESCRIBE_STRUCT(GameManagerData, (), (RoundTimeMinute, RoundTimeSecond))

struct BurnPowerUpData {
  int DamagePerSecond = 0;
  float EffectCount = 0.0f;
};
BOOST_DESCRIBE_STRUCT(BurnPowerUpData, (), (DamagePerSecond, EffectCount))

struct FrozenPowerUpData {
  int ImpactDamage = 0;
  float StunDuration = 0.0f;
};
BOOST_DESCRIBE_STRUCT(FrozenPowerUpData, (), (ImpactDamage, StunDuration))

struct SpeedPowerUpData {
  int ExtraSpeed = 0;
  float EffectDuration = 0.0f;
};
BOOST_DESCRIBE_STRUCT(SpeedPowerUpData, (), (ExtraSpeed, EffectDuration))

/// Belongs to no configuration key.
struct BarrelData {
  int CenterDamage = 0;
  float DamageRadius = 0.0f;
  float RespawnTime = 0.0f;
  int Health = 0;
};
BOOST_DESCRIBE_STRUCT(BarrelData, (), (CenterDamage, DamageRadius, RespawnTime, Health))

struct Data_PrizeManager {
  int Data_CoinValue_Default = 0;
  int Data_CoinValue_First = 0;
  int Data_CoinValue_Second = 0;
  int Data_CoinValue_Third = 0;
  int Data_CoinValue_EachKill = 0;
  int Data_CoinMultiplier_RewardAd = 0;
};
BOOST_DESCRIBE_STRUCT(Data_PrizeManager, (),
                      (Data_CoinValue_Default, Data_CoinValue_First, Data_CoinValue_Second, Data_CoinValue_Third,
                       Data_CoinValue_EachKill, Data_CoinMultiplier_RewardAd))

struct Data_AdMob {
  int DailyReward_Value = 0;
  int DailyReward_MaxCount = 0;
  int DailyReward_CooldownTime_Hour = 0;
  int DailyReward_CooldownTime_Minute = 0;
  int DailyReward_CooldownTime_Second = 0;
  /// The rewarded-ad unit ids of the two phone platforms.
  std::string RewardID_IOS;
  std::string RewardID_ANDROID;
};
BOOST_DESCRIBE_STRUCT(Data_AdMob, (),
                      (DailyReward_Value, DailyReward_MaxCount, DailyReward_CooldownTime_Hour,
                       DailyReward_CooldownTime_Minute, DailyReward_CooldownTime_Second, RewardID_IOS,
                       RewardID_ANDROID))

/// The lucky wheel's prizes.
struct PickerData {
  std::vector<int> Coins;
};
BOOST_DESCRIBE_STRUCT(PickerData, (), (Coins))

/// Declared for the configuration loader; holds nothing.
struct RemoteConfigVariables {};

}  // namespace Gearvolt
