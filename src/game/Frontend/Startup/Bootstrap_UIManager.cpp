/*
 * Shows the start-up chain's progress by listening to the authenticator's static events, without
 * driving the chain except on a retry. Each step event sets the status line and a target for the
 * bar, and Update eases the bar towards that target frame by frame. A failure event opens the
 * panel with the retry button, and the next step event closes it again.
 */
#include "game/Frontend/Startup/Bootstrap_UIManager.h"

#include <algorithm>

#include "game/Data/Events/AuthenticationEvents.h"
#include "game/Frontend/Startup/Authenticator.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

// Menu has the value 7, so this is 8; UpdateRequired comes after Menu and is not counted.
constexpr int StepCount = static_cast<int>(StartupStep::Menu) + 1;

}  // namespace

Bootstrap_UIManager::Bootstrap_UIManager(Authentication& signIn, BootScreenWidgets widgets)
    : _signIn(signIn), _widgets(std::move(widgets)) {}

const char* Bootstrap_UIManager::StatusOf(StartupStep step) {
  switch (step) {
    case StartupStep::Services:
      return "Warming up the motors";
    case StartupStep::SignIn:
      return "Signing in";
    case StartupStep::Analytics:
      return "Checking the gauges";
    case StartupStep::Offers:
      return "Polishing the offers";
    case StartupStep::Configuration:
      return "Loading the arena rules";
    case StartupStep::Ads:
      return "Rolling the cameras";
    case StartupStep::PlayerName:
      return "Painting your name plate";
    case StartupStep::Menu:
      return "Opening the garage";
    case StartupStep::UpdateRequired:
      return "A new version is out";
  }
  return "";
}

void Bootstrap_UIManager::Awake() {
  // A second boot screen removes itself and returns before it subscribes to anything.
  if (!KeepFirstInstance()) {
    GetWorld().Destroy(Object());
    return;
  }
  ListenWhileEnabled(AuthenticationEvents::OnInitializeGameServices, &Bootstrap_UIManager::OnInitializeGameServices);
  Listen(Authenticator::OnStepStarted, &Bootstrap_UIManager::OnStepStarted);
  Listen(Authenticator::OnStartupFailed, &Bootstrap_UIManager::OnStartupFailed);
  if (Button* retry = _widgets.RetryButton.Get()) Listen(retry->Clicked, &Bootstrap_UIManager::OnRetry);
  if (SceneObject* panel = _widgets.FailurePanel.Get()) panel->SetActive(false);
}

void Bootstrap_UIManager::Start() {
  if (Label* info = _widgets._infoTxt.Get()) info->Text.clear();
}

void Bootstrap_UIManager::Update() {
  Image* fill = _widgets.ProgressFill.Get();
  if (!fill) return;
  // The bar covers a share of the remaining gap: at 0.02 seconds a frame that is 20 percent. The
  // cap at 1 keeps a frame longer than 0.1 seconds from overshooting.
  const float ease = std::min(1.0f, GetWorld().Time().UnscaledDeltaTime * 10.0f);
  fill->FillAmount += (_progress - fill->FillAmount) * ease;
}

void Bootstrap_UIManager::OnInitializeGameServices() {
  ListenWhileEnabled(_signIn.SignedIn, &Bootstrap_UIManager::OnSignedIn);
}

void Bootstrap_UIManager::OnSignedIn(const PlayerAccount& /*player*/) {
  if (Label* info = _widgets._infoTxt.Get()) info->Text = "Loading...";
}

void Bootstrap_UIManager::OnStepStarted(StartupStep step) {
  if (SceneObject* panel = _widgets.FailurePanel.Get()) panel->SetActive(false);
  if (Label* status = _widgets.StatusText.Get()) status->Text = StatusOf(step);
  // Configuration has the value 4 and gives 5/8, or 0.625. UpdateRequired would give 9/8, so the
  // bar keeps its target from the ads step, 0.75.
  if (step != StartupStep::UpdateRequired) {
    _progress = static_cast<float>(static_cast<int>(step) + 1) / static_cast<float>(StepCount);
  }
}

void Bootstrap_UIManager::OnStartupFailed(const std::string& line) {
  if (Label* text = _widgets.FailureText.Get()) text->Text = line;
  if (SceneObject* panel = _widgets.FailurePanel.Get()) panel->SetActive(true);
  if (Label* status = _widgets.StatusText.Get()) status->Text.clear();
}

void Bootstrap_UIManager::OnRetry() {
  // Hidden before the chain restarts, so that a failure raised during Initialize can open the
  // panel again and have it stay open.
  if (SceneObject* panel = _widgets.FailurePanel.Get()) panel->SetActive(false);
  if (Authenticator* chain = Authenticator::Instance.Get()) chain->Initialize();
}

}  // namespace Gearvolt
