/*
 * Fetches the balancing values, parses them into records and spreads them over the data hub, the
 * scriptable assets and the target callbacks. InitializeRemoteConfig subscribes to the fetch
 * event, whose handler runs Load and keeps its error text in `_loadError`. The answer to the fetch
 * then reads that text to settle the result the start-up chain waits for. Load draws on two
 * sources, the configuration and the offers platform, and stops at the first value it cannot use.
 */
#include "game/Frontend/Startup/RemoteConfigManager.h"

#include <charconv>

#include "game/Data/Database.h"
#include "game/Data/Extensions.h"
#include "game/Frontend/Startup/AppVersionChecker.h"
#include "game/Frontend/Startup/DecimalText.h"

namespace Gearvolt {
namespace {

/// Everything the handler reads before it stores the rest.
struct Loaded {
  Data_PrizeManager Prize;
  // Not to be confused with `Weapons` below: this one is read from the key "Weapon" and fills the
  // weapon assets, the other from "Weapons" and fills the hub's table.
  RemoteConfigWeapons Weapon;
  CharacterData Character;
  RemoteConfigPowerUps PowerUps;
  GameManagerData GameManager;
  Gearvolt::Data_Equipment Equipment;
  RemoteConfigLowerBodies LowerBodies;
  RemoteConfigWeapon Weapons;
  Data_UpgradePrices UpgradePrice;
  Gearvolt::Data_Head UpgradeHead;
  Data_AdMob AdReward;
  float AppVersion = 0.0f;
  float CoinMultiplier = 0.0f;
};

/// Reads the JSON text under `key` into `into`; false with `error` naming the key otherwise.
template <class T>
bool Read(const ConfigValues& values, const char* key, T& into, std::string& error) {
  const Outcome<std::string> text = values.GetJson(key);
  if (!text) {
    error = text.Error();
    return false;
  }
  JsonResult<T> record = JsonExtensions::GetObject<T>(text.Value());
  if (!record) {
    error = fmt::format("configuration value \"{}\" cannot be read: {}", key, record.Error);
    return false;
  }
  // Written only once the parse has succeeded, so a failed read leaves the caller's record as it
  // was. This matters for `Ulties`, which Load reads straight into the hub.
  into = std::move(*record);
  return true;
}

bool ReadBalancing(const ConfigValues& values, Loaded& loaded, std::string& error) {
  // The chain stops at the first key that fails, so `error` names that key and no later read
  // replaces it.
  if (!(Read(values, "CharacterData", loaded.Character, error) && Read(values, "PowerUps", loaded.PowerUps, error) &&
        Read(values, "GameManager", loaded.GameManager, error) && Read(values, "Equipment", loaded.Equipment, error) &&
        Read(values, "LowerBodies", loaded.LowerBodies, error) && Read(values, "Weapons", loaded.Weapons, error) &&
        Read(values, "UpgradePrice", loaded.UpgradePrice, error) &&
        Read(values, "UpgradeHead", loaded.UpgradeHead, error) && Read(values, "AdReward", loaded.AdReward, error))) {
    return false;
  }
  const Outcome<float> version = values.GetFloat("AppVersion");
  if (!version) error = version.Error();
  if (version) loaded.AppVersion = version.Value();
  return version.Ok();
}

/// A value of the offers platform as text. It has no fallback: absent is as bad as unreadable.
bool ReadOfferText(const ConfigValues& offers, const char* key, std::string& text, std::string& error) {
  if (!offers.HasKey(key)) return (error = fmt::format("offer value \"{}\" is missing", key)), false;
  const Outcome<std::string> value = offers.GetString(key);
  if (!value) return (error = value.Error()), false;
  text = value.Value();
  return true;
}

bool ReadOffers(const ConfigValues& offers, Loaded& loaded, std::string& error) {
  std::string multiplier, dailyCoin, wheelText;
  if (!ReadOfferText(offers, "CoinMultiplier", multiplier, error)) return false;
  // With the comma allowed, "1,5" and "1.5" both give 1.5.
  const std::optional<double> factor = DecimalText::Parse(multiplier, true);
  if (!factor) return (error = fmt::format("offer value \"CoinMultiplier\" is no number: {}", multiplier)), false;
  loaded.CoinMultiplier = static_cast<float>(*factor);
  if (!ReadOfferText(offers, "DailyCoin", dailyCoin, error)) return false;
  int coins = 0;
  const auto [end, fault] = std::from_chars(dailyCoin.data(), dailyCoin.data() + dailyCoin.size(), coins);
  // std::from_chars reports no fault for "100x": it yields 100 and stops at the x, so only the
  // comparison of `end` rejects it. The number is checked here and not stored.
  if (fault != std::errc() || end != dailyCoin.data() + dailyCoin.size()) {
    return (error = fmt::format("offer value \"DailyCoin\" is no whole number: {}", dailyCoin)), false;
  }
  PickerData wheel;  // read here as the lucky wheel will read it, so a bad one shows at start-up
  // The first call reports an absent key, the second whether its text parses as a wheel.
  return ReadOfferText(offers, "LuckyWheel", wheelText, error) && Read(offers, "LuckyWheel", wheel, error);
}

// The hub's equipment and `Ulties` are not set here; Load stores those itself.
void StoreInHub(Database& hub, Loaded& loaded) {
  hub.AdReward = loaded.AdReward;
  hub.Data_Head = loaded.UpgradeHead;
  hub.Data_UpgradePrices = loaded.UpgradePrice.Data_UpgradePrice;
  hub.Data_Weapons = loaded.Weapons.Datas;
  hub.Data_LowerBodies = loaded.LowerBodies.Datas;
}

// Any asset pointer may be null, and that asset is then skipped.
void CopyIntoAssets(const ScriptableData& assets, const Loaded& loaded) {
  if (assets.CharacterSO) assets.CharacterSO->SetData(loaded.Character);
  if (assets.BurnPowerUpSO) assets.BurnPowerUpSO->SetData(loaded.PowerUps.BurnPowerUpData);
  if (assets.FrozenPowerUpSO) assets.FrozenPowerUpSO->SetData(loaded.PowerUps.FrozenPowerUpData);
  if (assets.SpeedPowerUpSO) assets.SpeedPowerUpSO->SetData(loaded.PowerUps.SpeedPowerUpData);
  if (assets.CannonSO) assets.CannonSO->SetData(loaded.Weapon.CannonData);
  if (assets.MinigunSO) assets.MinigunSO->SetData(loaded.Weapon.MinigunData);
  if (assets.LigthningSO) assets.LigthningSO->SetData(loaded.Weapon.LightningData);
  if (assets.MissileSO) assets.MissileSO->SetData(loaded.Weapon.MissileData);
  if (assets.BoxerSO) assets.BoxerSO->SetData(loaded.Weapon.BoxerData);
  if (assets.BaseballSO) assets.BaseballSO->SetData(loaded.Weapon.BaseballData);
}

}  // namespace

RemoteConfigManager::RemoteConfigManager(RemoteConfig& configuration, OffersPlatform& offers,
                                         ScriptableData scriptableData, RemoteConfigTargets targets)
    : _configuration(configuration), _offers(offers), _scriptableData(scriptableData), _targets(std::move(targets)) {}

Pending<> RemoteConfigManager::InitializeRemoteConfig() {
  // Subscribed before the fetch starts, since a fetch that completes at once would otherwise go
  // unheard and Load would not run.
  Listen(_configuration.FetchCompleted, &RemoteConfigManager::OnConfigFetchCompleted);
  // Stands until Load replaces it, so an answer that comes without the fetch event counts as a
  // failure and not as a success.
  _loadError = "the configuration has not arrived";
  Pending<> done;
  _configuration.Fetch().Then(*this, [this, done](const Outcome<>& fetched) mutable {
    // A failed fetch is fatal here only when there are no values at all. With values present,
    // `_loadError` decides, so the start-up can go on if Load accepted them.
    if (!fetched && _configuration.Values().Count() == 0) {
      done.Fail("could not fetch the configuration: " + fetched.Error());
    } else if (!_loadError.empty()) {
      done.Fail(_loadError);
    } else {
      done.Resolve();
    }
  });
  return done;
}

// An empty text means that everything was read and stored.
void RemoteConfigManager::OnConfigFetchCompleted() { _loadError = Load(); }

std::string RemoteConfigManager::Load() {
  Database* hub = Database::Instance.Get();
  if (!hub) return "the data hub is missing";
  const ConfigValues& values = _configuration.Values();
  const Outcome<int> coin = values.GetInt("DefaultCoin");
  if (!coin) return coin.Error();
  // The default coin and `Ulties` are handed over as soon as they are read. The records in
  // `loaded` wait until every key has passed, so a bad value returns before any of them reaches
  // the hub, the assets or the prize target.
  if (_targets.DefaultCoin) _targets.DefaultCoin(coin.Value());
  Loaded loaded;
  std::string error;
  if (!Read(values, "Prize", loaded.Prize, error) || !Read(values, "Weapon", loaded.Weapon, error)) return error;
  if (!Read(values, "Ulti", hub->Ulties, error)) return error;
  if (!ReadBalancing(values, loaded, error) || !ReadOffers(_offers.Values(), loaded, error)) return error;
  // Runs before the pending result is settled, so the update flag is ready when the start-up chain
  // tests it.
  if (AppVersionChecker* checker = AppVersionChecker::Instance.Get()) checker->CheckAppVersion(loaded.AppVersion);
  StoreInHub(*hub, loaded);
  if (_targets.Prize) _targets.Prize(loaded.Prize, loaded.CoinMultiplier);
  if (_scriptableData.GameManagerSO) _scriptableData.GameManagerSO->SetData(loaded.GameManager);
  hub->Data_Equipment = loaded.Equipment;
  CopyIntoAssets(_scriptableData, loaded);
  return {};
}

}  // namespace Gearvolt
