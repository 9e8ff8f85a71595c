// The boot screen's words and the banner, driven by the sign-in and the chain's events.
#include <gtest/gtest.h>

#include "StartupFakes.h"
#include "game/Data/Events/AuthenticationEvents.h"
#include "game/Frontend/Startup/Authenticator.h"
#include "game/Frontend/Startup/Bootstrap_UIManager.h"
#include "game/Frontend/Startup/GlobalNotification.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

// Member order matters here: SignIn keeps a reference to Line, and Notification takes the address
// of Banner, so each must be declared after what it uses. Game comes after SignIn, so its
// components are destroyed while the sign-in they were given still exists. Info starts with
// leftover text so that the first test can tell a cleared label from one that was empty all along.
struct BootWords {
  FakeLine Line;
  FakeSignIn SignIn{Line};
  World Game;
  Label& Info = Game.Create("Info").Add<Label>("left from the editor");
  Label& Status = Game.Create("Status").Add<Label>();
  SceneObject& Panel = Game.Create("FailurePanel");
  Label& Failure = Game.Create("FailureText").Add<Label>();
  Label& Banner = Game.Create("Banner").Add<Label>();
  GlobalNotification& Notification = Game.Create("Notification").Add<GlobalNotification>(SignIn, &Banner);

  BootWords() {
    Game.Create("Boot").Add<Bootstrap_UIManager>(SignIn, BootScreenWidgets{&Info, &Status, {}, &Panel, &Failure, {}});
    Game.Frame(1.0f / 60.0f);
  }
  // Raises the event directly instead of going through SignInAnonymously, so listeners hear it at
  // once and no frame has to run.
  void SignedIn() { SignIn.SignedIn.Raise(PlayerAccount{"p", ""}); }
};

TEST(BootWords, TheSignInShowsOnlyOnceTheServicesAreStarting) {
  BootWords boot;
  EXPECT_EQ(boot.Info.Text, "");
  boot.SignedIn();
  EXPECT_EQ(boot.Info.Text, "");  // nobody listens before the chain begins
  EXPECT_EQ(boot.Banner.Text, "");
  AuthenticationEvents::OnInitializeGameServices.Raise();
  boot.SignedIn();
  EXPECT_EQ(boot.Info.Text, "Loading...");
  EXPECT_EQ(boot.Banner.Text, "Signed In");
}

TEST(BootWords, ADisabledBannerMissesTheSignIn) {
  BootWords boot;
  AuthenticationEvents::OnInitializeGameServices.Raise();
  // The sign-in raised while the banner is disabled is lost, not kept for later: enabling it again
  // shows nothing until the next sign-in is raised.
  boot.Notification.SetEnabled(false);
  boot.SignedIn();
  EXPECT_EQ(boot.Banner.Text, "");
  boot.Notification.SetEnabled(true);
  boot.SignedIn();
  EXPECT_EQ(boot.Banner.Text, "Signed In");
}

TEST(BootWords, AFailureShowsItsPanelUntilTheNextStepBegins) {
  BootWords boot;
  EXPECT_FALSE(boot.Panel.ActiveSelf());
  Authenticator::OnStepStarted.Raise(StartupStep::Configuration);
  EXPECT_EQ(boot.Status.Text, Bootstrap_UIManager::StatusOf(StartupStep::Configuration));
  Authenticator::OnStartupFailed.Raise("Could not load the game's configuration: \"Weapon\"");
  EXPECT_TRUE(boot.Panel.ActiveSelf());
  EXPECT_EQ(boot.Failure.Text, "Could not load the game's configuration: \"Weapon\"");
  // The failure also clears the step's status line, so the two texts are not shown together.
  EXPECT_EQ(boot.Status.Text, "");
  Authenticator::OnStepStarted.Raise(StartupStep::Services);
  EXPECT_FALSE(boot.Panel.ActiveSelf());
}

TEST(BootWords, ASecondBootScreenOrBannerRemovesItself) {
  BootWords boot;
  SceneObject& second = boot.Game.Create("Boot2");
  // The duplicates get empty widgets and an empty label handle, as they are expected to be gone
  // after one frame, leaving the first of each in place.
  second.Add<Bootstrap_UIManager>(boot.SignIn, BootScreenWidgets{});
  SceneObject& banner = boot.Game.Create("Banner2");
  banner.Add<GlobalNotification>(boot.SignIn, Handle<Label>());
  boot.Game.Frame(1.0f / 60.0f);
  EXPECT_EQ(boot.Game.FindAll<Bootstrap_UIManager>().size(), 1u);
  EXPECT_EQ(GlobalNotification::Instance.Get(), &boot.Notification);
  EXPECT_EQ(boot.Game.FindAll<GlobalNotification>().size(), 1u);
}

}  // namespace
}  // namespace Gearvolt
