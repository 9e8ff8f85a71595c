#pragma once
/// The boot screen's words: the sign-in text, the step the start-up chain is at with a bar that
/// follows it, and, when a step fails, what failed with a key that runs the chain again.

#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"
#include "platform/Services/Authentication.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

enum class StartupStep;

struct BootScreenWidgets {
  /// Empty at first; "Loading..." once signed in.
  Handle<Label> _infoTxt;
  Handle<Label> StatusText;
  /// Filled from left to right as the steps pass.
  Handle<Image> ProgressFill;
  Handle<SceneObject> FailurePanel;
  Handle<Label> FailureText;
  Handle<Button> RetryButton;
};

class Bootstrap_UIManager final : public Component, public Singleton<Bootstrap_UIManager> {
 public:
  Bootstrap_UIManager(Authentication& signIn, BootScreenWidgets widgets);

  /// What the status line says while `step` runs.
  static const char* StatusOf(StartupStep step);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void OnInitializeGameServices();
  void OnSignedIn(const PlayerAccount& player);
  void OnStepStarted(StartupStep step);
  void OnStartupFailed(const std::string& line);
  void OnRetry();

  Authentication& _signIn;
  BootScreenWidgets _widgets;
  float _progress = 0.0f;
};

}  // namespace Gearvolt
