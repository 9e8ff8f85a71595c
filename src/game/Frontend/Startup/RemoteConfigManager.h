#pragma once
/// Loads every balancing value at start-up: the game-services configuration into the data hub,
/// the wallet, the prize manager and the balancing assets, three values of the offers
/// platform, and the version check.

#include <functional>
#include <string>

#include "game/Data/BalancingRecords.h"
#include "game/Data/Scriptable/ScriptableData.h"
#include "platform/Core/Pending.h"
#include "platform/Scene/Component.h"
#include "platform/Services/RemoteConfig.h"

namespace Gearvolt {

/// The kept managers outside the data hub that the loaded values go to.
struct RemoteConfigTargets {
  /// The wallet's coins for a new player; assigning them also loads the saved balance.
  std::function<void(int)> DefaultCoin;
  /// The prize manager's record and its rewarded-ad coin multiplier.
  std::function<void(const Data_PrizeManager&, float)> Prize;
};

class RemoteConfigManager final : public Component {
 public:
  RemoteConfigManager(RemoteConfig& configuration, OffersPlatform& offers, ScriptableData scriptableData,
                      RemoteConfigTargets targets);

  /// Fetches and completes once the handler has stored everything; fails with the handler's
  /// error, which names the key at fault, or when nothing could be fetched at all.
  Pending<> InitializeRemoteConfig();
  /// Reads whatever the configuration holds now, whether or not the fetch succeeded.
  void OnConfigFetchCompleted();

 private:
  /// The handler's work; stops at the first value that cannot be read.
  [[nodiscard]] std::string Load();

  RemoteConfig& _configuration;
  OffersPlatform& _offers;
  ScriptableData _scriptableData;
  RemoteConfigTargets _targets;
  /// What the handler's last run ended with; empty when it stored everything.
  std::string _loadError = "the configuration has not arrived";
};

}  // namespace Gearvolt
