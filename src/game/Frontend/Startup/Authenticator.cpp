/*
 * Runs start-up as one coroutine that awaits the services in turn and stops at the first outcome
 * that counts as a failure. Begin records and announces the current step, and Passed turns a
 * failed outcome into a log line and an event worded for that step. The first steps run in a
 * nested coroutine, which reports failure to the outer one through the shared `_failed` flag.
 */
#include "game/Frontend/Startup/Authenticator.h"

#include "game/Data/Events/AuthenticationEvents.h"
#include "game/Frontend/Startup/AppVersionChecker.h"
#include "game/Frontend/Startup/MainMenuLoader.h"
#include "game/Frontend/Startup/RemoteConfigManager.h"
#include "game/Progression/Ads/AdMobManager.h"
#include "platform/Core/Log.h"

namespace Gearvolt {
namespace {

/// What the player reads when a step fails.
const char* FailureText(StartupStep step) {
  switch (step) {
    case StartupStep::Services:
      return "Could not reach the game services";
    case StartupStep::SignIn:
      return "Could not sign in";
    case StartupStep::Analytics:
      return "Could not start the analytics";
    case StartupStep::Offers:
      return "Could not load the offers";
    case StartupStep::Configuration:
      return "Could not load the game's configuration";
    case StartupStep::Ads:
      return "Could not start the videos";
    case StartupStep::PlayerName:
      return "Could not name the player";
    case StartupStep::Menu:
      return "Could not open the menu";
    // No outcome is checked under this step, so it has no text of its own.
    case StartupStep::UpdateRequired:
      break;
  }
  return "Could not start";
}

}  // namespace

Authenticator::Authenticator(const OnlineServices& services, RemoteConfigManager& remoteConfigManager,
                             AdMobManager& ads, AuthenticatorDesign design)
    : _services(services), _remoteConfigManager(remoteConfigManager), _ads(ads), _design(design) {}

void Authenticator::Awake() { TakeInstance(); }

void Authenticator::Start() { Initialize(); }

void Authenticator::Initialize() {
  // Two chains at once would overwrite each other's `_step` and `_failed`, so the old one is
  // stopped first.
  StopRoutine(_chain);
  _chain = StartRoutine(RunChain());
}

void Authenticator::Begin(StartupStep step) {
  _step = step;
  OnStepStarted.Raise(step);
}

template <class T>
bool Authenticator::Passed(const Outcome<T>& outcome) {
  if (outcome) return true;
  _failed = true;
  // The wording comes from `_step`, so Begin must run before the outcome is checked: an error
  // "timeout" during sign-in reads "Could not sign in: timeout".
  const std::string line = fmt::format("{}: {}", FailureText(_step), outcome.Error());
  Log::Error("Start-up stopped. {}", line);
  OnStartupFailed.Raise(line);
  return false;
}

Routine Authenticator::SignIn() {
  Begin(StartupStep::Services);
  AuthenticationEvents::OnInitializeGameServices.Raise();
  const Outcome<> initialized = co_await _services.SignIn->Initialize();
  if (!Passed(initialized)) co_return;
  Begin(StartupStep::SignIn);
  const Outcome<PlayerAccount> account = co_await _services.SignIn->SignInAnonymously();
  if (!Passed(account)) co_return;
  Begin(StartupStep::Analytics);
  const Outcome<> collecting = co_await _services.GameAnalytics->StartDataCollection();
  if (!Passed(collecting)) co_return;
  Begin(StartupStep::Offers);
  const Outcome<bool> checked = co_await _services.Offers->CheckDependencies();
  (void)checked;  // whatever the check says, the chain goes on
  const Outcome<> activated = co_await _services.Offers->FetchAndActivate();
  if (!Passed(activated)) co_return;
  const Outcome<> logged = co_await _services.Offers->LogLogin();
  // Called for its effect on `_failed`, which RunChain reads next.
  Passed(logged);
}

Routine Authenticator::RunChain() {
  // A retry runs on the same object, and a flag left from the last failure would end the new chain
  // right after sign-in.
  _failed = false;
  co_await SignIn();
  if (_failed) co_return;
  Begin(StartupStep::Configuration);
  const Outcome<> configured = co_await _remoteConfigManager.InitializeRemoteConfig();
  if (!Passed(configured)) co_return;
  Begin(StartupStep::Ads);
  const Outcome<bool> adsReady = co_await _ads.InitializeMobileAdsAsync();
  if (!Passed(adsReady)) co_return;
  // The flag is set by the version check made while the configuration loads, so this test has to
  // follow that step.
  if (AppVersionChecker::IsUpdateNeeded) {
    Begin(StartupStep::UpdateRequired);  // the update panel is showing; the menu stays shut
    co_return;
  }
  // A player who already has a name skips this step, and the boot screen goes from the ads
  // straight to the menu.
  if (_services.SignIn->Player().PlayerName.empty()) {
    Begin(StartupStep::PlayerName);
    const Outcome<std::string> named = co_await _services.SignIn->UpdatePlayerName(NewPlayerName);
    if (!Passed(named)) co_return;
  }
  Begin(StartupStep::Menu);
  // The load is not awaited; a failure that arrives later is still worded for the menu, the last
  // step begun.
  MainMenuLoader::LoadSceneToMainMenu(GetWorld()).Then(*this, [this](const Outcome<Scene>& loaded) { Passed(loaded); });
}

}  // namespace Gearvolt
