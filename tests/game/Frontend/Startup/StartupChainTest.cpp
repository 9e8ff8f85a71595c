/*
 * Runs the whole start-up chain against faked services and checks it by the list of calls they
 * record. Each test sets up a BootRig, chooses what the services hold or refuse, boots, and runs
 * frames until the answers have come in. The recorded calls are then compared with EveryStep, the
 * full list for a new player, or with that list less its last entry. Menu loads, failures and
 * steps show how the chain ended. Refusals and values have to be set before the frames run,
 * because the fakes read them as the chain reaches each call.
 */
#include <gtest/gtest.h>

#include "BootRig.h"
#include "platform/Core/Log.h"

namespace Gearvolt {
namespace {

using Calls = std::vector<std::string>;

// The order is part of the expectation. Naming the player has to stay last, because two tests drop
// it with end() - 1 to describe a chain that does not name anyone.
const Calls EveryStep{"Announced",        "Initialize",     "SignIn", "StartDataCollection", "CheckDependencies",
                      "FetchAndActivate", "LogEvent:login", "Fetch",  "AdsInitialize",       "UpdatePlayerName:user#"};

/// Quiet logs for the chains that are meant to fail.
class StartupChain : public ::testing::Test {
 protected:
  StartupChain() {
    Log::SetSink([](LogLevel, std::string_view) {});
  }
  void TearDown() override { Log::SetSink(nullptr); }
};

TEST_F(StartupChain, BringsTheServicesUpInOrderThenNamesTheNewPlayerAndOpensTheMenu) {
  BootRig rig;
  rig.Boot();
  rig.Run();
  EXPECT_EQ(rig.Calls(), EveryStep);
  EXPECT_EQ(rig.MenuLoads, 1);
  EXPECT_EQ(rig.DefaultCoin, 250);
  EXPECT_EQ(rig.Assets.Cannon.Damage, 280);
  EXPECT_TRUE(rig.Failures.empty());
  ASSERT_FALSE(rig.Steps.empty());
  EXPECT_EQ(rig.Steps.back(), StartupStep::Menu);
}

TEST_F(StartupChain, APlayerWithANameKeepsIt) {
  BootRig rig;
  // The name is set before the chain runs because the fake copies Account when sign-in is called.
  // A player who already has a name skips the naming call but still reaches the menu.
  rig.Services.SignIn.Account.PlayerName = "Zoe#1234";
  rig.Boot();
  rig.Run();
  Calls expected(EveryStep.begin(), EveryStep.end() - 1);
  EXPECT_EQ(rig.Calls(), expected);
  EXPECT_EQ(rig.Services.SignIn.Player().PlayerName, "Zoe#1234");
  EXPECT_EQ(rig.MenuLoads, 1);
}

TEST_F(StartupChain, AnOlderBuildLoadsEverythingButStopsAtTheUpdatePanel) {
  BootRig rig;
  // The configuration asks for 0.2 while the build boots as 0.1. Being too old is not a failure:
  // the chain ends in UpdateRequired and Failures stays empty.
  rig.Services.Configuration.Next = Values(R"({"DefaultCoin": 250, "AppVersion": 0.2})");
  rig.Boot("0.1");
  rig.Run(1.0f);
  Calls expected(EveryStep.begin(), EveryStep.end() - 1);
  EXPECT_EQ(rig.Calls(), expected);  // the balancing and the ads, but no name and no menu
  EXPECT_EQ(rig.DefaultCoin, 250);
  EXPECT_EQ(rig.MenuLoads, 0);
  EXPECT_TRUE(rig.UpdatePanel->ActiveSelf());
  EXPECT_EQ(rig.Steps.back(), StartupStep::UpdateRequired);
  EXPECT_TRUE(rig.Failures.empty());
}

TEST_F(StartupChain, AFailedStepStopsTheChainSaysWhichAndARetryFinishesIt) {
  struct Case {
    const char* Refused;
    const char* Says;
  };
  const Case cases[] = {{"Initialize", "Could not reach the game services"},
                        {"SignIn", "Could not sign in"},
                        {"StartDataCollection", "Could not start the analytics"},
                        {"FetchAndActivate", "Could not load the offers"},
                        {"LogEvent:login", "Could not load the offers"},
                        {"Fetch", "Could not load the game's configuration"},
                        {"AdsInitialize", "Could not start the videos"},
                        {"UpdatePlayerName:user#", "Could not name the player"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Refused);
    BootRig rig;
    rig.Services.Line.Failing = {c.Refused};
    rig.Boot();
    rig.Run();
    ASSERT_FALSE(rig.Calls().empty());
    // The fakes record a call before refusing it, so the refused call must be the last in the
    // list; anything after it would mean that the chain went on.
    EXPECT_EQ(rig.Calls().back(), c.Refused);
    ASSERT_EQ(rig.Failures.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests that the message begins
    // with the expected words.
    EXPECT_EQ(rig.Failures[0].rfind(c.Says, 0), 0u) << rig.Failures[0];
    EXPECT_EQ(rig.MenuLoads, 0);

    // Clearing both lets the retry succeed and be compared from an empty list. The retry starts
    // again at the first step, repeating those that had already succeeded. Failures is left alone,
    // so a count that is still 1 proves the retry added none.
    rig.Services.Line.Failing.clear();
    rig.Services.Line.Calls.clear();
    Authenticator::Instance->Initialize();
    rig.Run();
    EXPECT_EQ(rig.Calls(), EveryStep);
    EXPECT_EQ(rig.MenuLoads, 1);
    EXPECT_EQ(rig.Failures.size(), 1u);
  }
}

TEST_F(StartupChain, ARefusedDependencyCheckDoesNotStopIt) {
  BootRig rig;
  rig.Services.Line.Failing = {"CheckDependencies"};
  rig.Boot();
  rig.Run();
  EXPECT_EQ(rig.Calls(), EveryStep);
  EXPECT_EQ(rig.MenuLoads, 1);
  EXPECT_TRUE(rig.Failures.empty());
}

TEST_F(StartupChain, AnUnreadableConfigurationValueIsAFailureThatNamesItsKey) {
  BootRig rig;
  // The record is a string holding broken JSON, so the configuration itself parses and only this
  // key fails. The ads must not start afterwards, which is why Fetch stays the last call.
  rig.Services.Configuration.Next = Values(R"({"DefaultCoin": 250, "Weapon": "{not json", "AppVersion": 0.1})");
  rig.Boot();
  rig.Run();
  ASSERT_EQ(rig.Failures.size(), 1u);
  EXPECT_NE(rig.Failures[0].find("\"Weapon\""), std::string::npos) << rig.Failures[0];
  EXPECT_EQ(rig.DefaultCoin, 250);  // stored before the later keys were read
  EXPECT_EQ(rig.Calls().back(), "Fetch");
  EXPECT_EQ(rig.MenuLoads, 0);
}

}  // namespace
}  // namespace Gearvolt
