/*
 * Runs the in-process services as a game does: a call returns a Pending, and frames of the World
 * are run until it is answered. Device joins a world and its services over a configuration folder
 * and saves that the caller owns, so a second Device on the same saves acts as a restart.
 * Initialize must succeed before a player can sign in, and recording an event needs both a
 * signed-in player and started data collection.
 */
#include "backend/Embedded/EmbeddedServices.h"
#include "platform/Services/DeviceSecret.h"

#include <gtest/gtest.h>

#include <regex>

#include "ConfigFixture.h"

#include "platform/Core/Log.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// One device: a world, its saves and the embedded services over a fixture folder.
struct Device {
  // Declared before Services, which is opened on this world, so the world is destroyed after them.
  World Game;
  std::unique_ptr<EmbeddedServices> Services;

  Device(const ConfigFixture& config, KeyValueStore& saves, std::uint64_t seed = 11) {
    auto opened = EmbeddedServices::Open({.ConfigDir = config.Path(), .Seed = seed}, saves, Game);
    // GoogleTest's ASSERT macros cannot be used in a constructor, hence EXPECT.
    EXPECT_TRUE(opened) << opened.Error();
    Services = std::move(opened.Value());
  }
  /// Runs frames until `pending` is done, at most one second's worth.
  template <class T>
  Outcome<T> Await(Pending<T> pending) {
    // Only running frames brings the answer, so the loop steps the world by 1/60 s up to 60 times.
    // A call that is already answered costs no frame.
    for (int frame = 0; frame < 60 && !pending.Done(); ++frame) Game.Frame(1.0f / 60.0f);
    EXPECT_TRUE(pending.Done());
    return pending.Result();
  }
  // Initialises on each call, which also works when Initialize was called before, as in the first
  // test.
  PlayerAccount SignIn() {
    EXPECT_TRUE(Await(Services->SignIn().Initialize()));
    auto account = Await(Services->SignIn().SignInAnonymously());
    EXPECT_TRUE(account) << account.Error();
    return account.Value();
  }
};

TEST(EmbeddedServices, AnswersInALaterFrameAndKeepsTheDevicesPlayer) {
  ConfigFixture config;
  auto saves = KeyValueStore::InMemory();
  std::string id;
  {
    Device device(config, *saves);
    Pending<> initialised = device.Services->SignIn().Initialize();
    EXPECT_FALSE(initialised.Done()) << "no answer inside the call";
    int signals = 0;
    // The handler is added before the sign-in starts, so the count of 1 covers the whole of it:
    // initialising raises no signal and signing in raises one.
    device.Services->SignIn().SignedIn.Add(&signals, 0, [&](const PlayerAccount&) { ++signals; });
    id = device.SignIn().PlayerId;
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(device.Services->SignIn().IsSignedIn());
    // The answer is the name as stored, with its digits, and not the "user" that was asked for.
    const auto name = device.Await(device.Services->SignIn().UpdatePlayerName("user"));
    EXPECT_TRUE(std::regex_match(name.Value(), std::regex("user#[0-9]{4}"))) << name.Value();
    EXPECT_EQ(device.Services->SignIn().Player().PlayerName, name.Value());
  }
  // The first device is gone by now and the seed is 12 instead of 11, so the same id can only come
  // from the saves.
  Device restarted(config, *saves, 12);
  const PlayerAccount again = restarted.SignIn();
  EXPECT_EQ(again.PlayerId, id);
  EXPECT_TRUE(std::regex_match(again.PlayerName, std::regex("user#[0-9]{4}")));
  EXPECT_EQ(saves->GetString(DeviceSecret::Key).size(), 64u);
}

TEST(EmbeddedServices, CallsBeforeSignInAreRefused) {
  ConfigFixture config;
  auto saves = KeyValueStore::InMemory();
  Device device(config, *saves);
  EmbeddedServices& services = *device.Services;
  // The conditions are lifted one at a time, so each refusal has its own cause. Sign-in fails
  // until Initialize has succeeded; after that, a name, a ticket and an event still fail for want
  // of a player. Starting data collection alone does not let an event through.
  EXPECT_FALSE(device.Await(services.SignIn().SignInAnonymously())) << "not initialised";
  ASSERT_TRUE(device.Await(services.SignIn().Initialize()));
  EXPECT_FALSE(device.Await(services.SignIn().UpdatePlayerName("early")));
  EXPECT_FALSE(device.Await(services.Matchmaking().CreateTicket({"FFA", {{"nobody", JsonValue::Object()}}})));
  EXPECT_FALSE(device.Await(services.GameAnalytics().Record({"Weapon Cannon", {}}))) << "collection not started";
  ASSERT_TRUE(device.Await(services.GameAnalytics().StartDataCollection()));
  EXPECT_FALSE(device.Await(services.GameAnalytics().Record({"Weapon Cannon", {}}))) << "not signed in";
  device.SignIn();
  EXPECT_TRUE(device.Await(services.GameAnalytics().Record({"Weapon Cannon", {}})));
  // One entry, although the event was sent three times: the two refused attempts were not logged.
  ASSERT_EQ(services.Core().Log().Events().size(), 1u);
  EXPECT_EQ(services.Core().Log().Events()[0].Event.Name, "Weapon Cannon");
}

TEST(EmbeddedServices, HandsOutBothConfigurationsOfTheFolder) {
  ConfigFixture config;
  // The files have to be written before the Device is made, because Open already reads the folder
  // and fails on a bad file, as the next test shows.
  config.Write("balancing.json", R"({"DefaultCoin": 300, "Prize": {"Coin": 40}, "AppVersion": 1.2})");
  config.Write("offers.json", R"({"CoinMultiplier": "1.5", "DailyCoin": 100})");
  auto saves = KeyValueStore::InMemory();
  Device device(config, *saves);
  RemoteConfig& balancing = device.Services->Configuration();
  EXPECT_EQ(balancing.Values().Count(), 0u) << "nothing before the fetch";
  int completed = 0;
  balancing.FetchCompleted.Add(&completed, 0, [&] { ++completed; });
  ASSERT_TRUE(device.Await(balancing.Fetch()));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(balancing.Values().GetInt("DefaultCoin").Value(), 300);
  // A nested object comes back as compact JSON, without the spaces the file had. A key that is not
  // in the file, such as "Weapon", gives an empty object and no error.
  EXPECT_EQ(balancing.Values().GetJson("Prize").Value(), R"({"Coin":40})");
  EXPECT_EQ(balancing.Values().GetJson("Weapon").Value(), "{}");
  OffersPlatform& offers = device.Services->Offers();
  EXPECT_TRUE(device.Await(offers.CheckDependencies()).Value());
  ASSERT_TRUE(device.Await(offers.FetchAndActivate()));
  // Offers read as text whether the file holds a string or a number: "1.5" was quoted there, 100
  // was not.
  EXPECT_EQ(offers.Values().GetString("CoinMultiplier").Value(), "1.5");
  EXPECT_EQ(offers.Values().GetString("DailyCoin").Value(), "100");
}

TEST(EmbeddedServices, AFolderThatCannotBeReadIsNamedWithTheFileAtFault) {
  // Two kinds of damage: valid JSON that is an array where an object is needed, and JSON that
  // breaks off in the middle.
  const std::pair<const char*, const char*> files[] = {{"offers.json", "[\"not\", \"an object\"]"},
                                                       {"balancing.json", "{\"DefaultCoin\": "}};
  auto saves = KeyValueStore::InMemory();
  World world;
  for (const auto& [file, text] : files) {
    // Made inside the loop so that each folder holds just its one bad file. A folder without
    // either file opens well in the other tests, so the error can only concern the file written
    // here.
    ConfigFixture config;
    config.Write(file, text);
    const auto opened = EmbeddedServices::Open({.ConfigDir = config.Path()}, *saves, world);
    ASSERT_FALSE(opened) << file;
    EXPECT_NE(opened.Error().find(file), std::string::npos) << opened.Error();
  }
  const auto missing = EmbeddedServices::Open({.ConfigDir = "no-such-config-folder"}, *saves, world);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.Error().find("no-such-config-folder"), std::string::npos) << missing.Error();
}

TEST(EmbeddedServices, ALonePlayersTicketStaysInProgressAndFormsAreLogged) {
  ConfigFixture config;
  auto saves = KeyValueStore::InMemory();
  Device device(config, *saves);
  const PlayerAccount player = device.SignIn();
  Matchmaker& matchmaker = device.Services->Matchmaking();
  const auto ticket = device.Await(matchmaker.CreateTicket({"Duello", {{player.PlayerId, JsonValue::Object()}}}));
  ASSERT_TRUE(ticket) << ticket.Error();
  // Each round polls and then runs 60 frames, about a second of game time. Six rounds go past the
  // four seconds after which two waiting players would be paired, so the ticket stays open for
  // lack of an opponent and not for lack of time.
  for (int second = 0; second < 6; ++second) {
    const auto status = device.Await(matchmaker.GetTicketStatus(ticket.Value()));
    ASSERT_TRUE(status) << status.Error();
    EXPECT_EQ(status.Value().Assignment->State, AssignmentState::InProgress);
    for (int frame = 0; frame < 60; ++frame) device.Game.Frame(1.0f / 60.0f);
  }
  WebRequests& web = device.Services->Web();
  // An empty address is answered with status 0 as an ordinary result, not as a failure, so Value()
  // can be read.
  EXPECT_EQ(device.Await(web.PostForm("", {{"entry.1", "x"}})).Value().Status, 0);
  EXPECT_TRUE(device.Services->Core().Log().Forms().empty()) << "no address, no post";
  EXPECT_EQ(device.Await(web.PostForm("http://forms.test/submit", {{"entry.1", "x"}})).Value().Status, 200);
  ASSERT_EQ(device.Services->Core().Log().Forms().size(), 1u);
  EXPECT_EQ(device.Services->Core().Log().Forms()[0].Fields[0].second, "x");
}

}  // namespace
}  // namespace Gearvolt
