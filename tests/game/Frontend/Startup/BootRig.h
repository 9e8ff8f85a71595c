/*
 * Wires the sign-in, configuration and version-check objects together and records what they do.
 * Construction prepares the fakes and listeners, Boot creates the objects, and Run steps the
 * frames in which the chain works. Results collect in plain members that a test reads afterwards.
 * A test can replace the prepared configurations between construction and Boot.
 */
#pragma once
/// A boot scene's start-up objects over faked services, with a "MainMenu" that only counts its
/// loads; the chain starts at the first frame.

#include <memory>
#include <string>
#include <vector>

#include "StartupFakes.h"
#include "game/Data/Database.h"
#include "game/Data/Events/AuthenticationEvents.h"
#include "game/Frontend/Startup/AppVersionChecker.h"
#include "game/Frontend/Startup/Authenticator.h"
#include "game/Frontend/Startup/RemoteConfigManager.h"
#include "game/Progression/Ads/AdMobManager.h"
#include "platform/Scene/SceneLoader.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"
#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {

// Text that does not parse gives empty values instead of an error, so a typo in a test's JSON
// shows up as missing settings.
inline ConfigValues Values(const char* json) {
  auto parsed = ConfigValues::Parse(json, "test");
  return parsed ? parsed.Value() : ConfigValues();
}

class BootRig {
 public:
  // The AppVersion matches Boot's default of "0.1", so an ordinary boot needs no update; pass Boot
  // a lower version to get one.
  static constexpr const char* Balancing =
      R"({"DefaultCoin": 250, "Weapon": {"CannonData": {"Damage": 280}}, "AppVersion": 0.1})";
  static constexpr const char* Offers = R"({"CoinMultiplier": "2", "DailyCoin": 100, "LuckyWheel": {"Coins": [25]}})";

  BootRig() {
    // The flag is static, so a value left by an earlier test would otherwise leak into this boot.
    AppVersionChecker::IsUpdateNeeded = false;
    Services.Line.Queue.Follow(Game);
    Game.Scenes().Register("MainMenu", [this](World&) { ++MenuLoads; });
    Services.Configuration.Next = Values(Balancing);
    Services.Offers.Next = Values(Offers);
    // The announcement goes into the same list as the service calls, so a test can check its place
    // among them.
    AuthenticationEvents::OnInitializeGameServices.Add(this, 0, [this] { Services.Line.Calls.push_back("Announced"); });
    Authenticator::OnStepStarted.Add(this, 0, [this](StartupStep step) { Steps.push_back(step); });
    Authenticator::OnStartupFailed.Add(this, 0, [this](const std::string& line) { Failures.push_back(line); });
  }
  // The events outlive the rig and their listeners capture this, so they are removed here.
  ~BootRig() {
    AuthenticationEvents::OnInitializeGameServices.Remove(this, 0);
    Authenticator::OnStepStarted.Remove(this, 0);
    Authenticator::OnStartupFailed.Remove(this, 0);
  }
  // A copy would share listeners and callbacks that still point at the first rig.
  BootRig(const BootRig&) = delete;
  BootRig& operator=(const BootRig&) = delete;

  /// Builds the start-up objects; the chain runs from the next frame on.
  void Boot(const std::string& appVersion = "0.1") {
    // The number picker returns its first argument, which keeps results that depend on it
    // repeatable.
    Game.Create("DataHub").Add<Database>(*Store, [](int from, int) { return from; });
    AdMobManager& ads = Game.Create("AdMobManager").Add<AdMobManager>(Services.Ads);
    UpdatePanel = &Game.Create("UpdatePanel");
    SceneObject& startup = Game.Create("Startup");
    // The targets write into the rig's own members, where a test can see what the configuration
    // delivered.
    RemoteConfigTargets targets{[this](int coins) { DefaultCoin = coins; },
                                [this](const Data_PrizeManager&, float multiplier) { CoinMultiplier = multiplier; }};
    auto& loader =
        startup.Add<RemoteConfigManager>(Services.Configuration, Services.Offers, Assets.References(), targets);
    AppVersionCheckerDesign version;
    version._appVersion = appVersion;
    version._upgradePanel = UpdatePanel;
    startup.Add<AppVersionChecker>(version);
    // Comes last because it takes the loader and the ads manager, which must exist by then.
    startup.Add<Authenticator>(Services.Online(), loader, ads);
  }

  void Run(float seconds = 0.5f) {
    // Steps until at least the given time has passed; the default is about 30 frames.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) Game.Frame(1.0f / 60.0f);
  }

  [[nodiscard]] const std::vector<std::string>& Calls() const { return Services.Line.Calls; }

  FakeServices Services;
  World Game;
  std::unique_ptr<KeyValueStore> Store = KeyValueStore::InMemory();
  BalancingAssets Assets;
  Handle<SceneObject> UpdatePanel;
  std::vector<StartupStep> Steps;
  std::vector<std::string> Failures;
  int MenuLoads = 0;
  // Stays at -1 until the configuration delivers a value, so "never set" can be told from a
  // delivered 0. The multiplier below works the same way.
  int DefaultCoin = -1;
  float CoinMultiplier = -1.0f;
};

}  // namespace Gearvolt
