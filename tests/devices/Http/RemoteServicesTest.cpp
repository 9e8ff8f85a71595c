/*
 * Runs a device's services against a real backend over HTTP, all in one process. A service call
 * gives back a Pending, and Await polls the listener and the client in turn until it is done, so
 * both ends advance on the test's own thread. Sign-in comes first, because the matchmaking ticket
 * needs the player id it returns.
 */
#include <gtest/gtest.h>

#include "backend/Http/BackendRoutes.h"
#include "devices/Http/CurlHttpClient.h"
#include "devices/Http/HttpListener.h"
#include "platform/Services/HouseAds.h"
#include "platform/Services/RemoteServices.h"
#include "platform/Services/ServiceQueue.h"

namespace Gearvolt {
namespace {

/// A real backend on a loopback port, and a device that reaches it through its services.
struct Online : ::testing::Test {
  // Members are built from top to bottom and destroyed in reverse. The backend is given accounts
  // and launcher, the routes the backend, and the listener's handler calls the routes, so moving
  // one above what it uses would pass on something not yet built.
  KeyValueStore accounts{std::make_unique<MemoryStoreBackend>()};
  NoMatchServers launcher;
  Backend backend{{.Configuration = {ConfigValues::Parse(R"({"AppVersion":2})", "balancing").Value(),
                                     ConfigValues::Parse(R"({"DailyCoin":150})", "offers").Value()}},
                  accounts,
                  launcher,
                  Random(3)};
  BackendRoutes routes{backend, [] { return 0.0; }};
  HttpListener listener{[this](const HttpRequest& request) { return routes.Answer(request); }};
  // A pointer, because the client needs the port, which is known only after Listen in the
  // constructor body. `remote` is built on *http and declared below it, so it is destroyed first.
  std::unique_ptr<CurlHttpClient> http;
  KeyValueStore device{std::make_unique<MemoryStoreBackend>()};
  ServiceQueue queue;
  HouseAds ads{queue, {}};
  std::unique_ptr<RemoteServices> remote;

  Online() {
    std::string error;
    EXPECT_TRUE(listener.Listen("127.0.0.1", 0, error)) << error;
    http = std::make_unique<CurlHttpClient>("http://127.0.0.1:" + std::to_string(listener.Port()));
    remote = std::make_unique<RemoteServices>(*http, device, Random(9), ads);
  }
  template <class T>
  Outcome<T> Await(Pending<T> pending) {
    // The bound turns a lost answer into the failure "no answer" instead of a test that never
    // ends.
    for (int i = 0; i < 400 && !pending.Done(); ++i) {
      listener.Poll(0.002);
      http->Poll();
    }
    return pending.Done() ? pending.Result() : Outcome<T>::Failure("no answer");
  }
};

TEST_F(Online, ADeviceSignsInRenamesReadsConfigurationAndQueues) {
  OnlineServices services = remote->Services();
  ASSERT_TRUE(Await(services.SignIn->Initialize()));
  const Outcome<PlayerAccount> player = Await(services.SignIn->SignInAnonymously());
  ASSERT_TRUE(player) << player.Error();
  EXPECT_EQ(Await(services.SignIn->SignInAnonymously()).Value().PlayerId, player.Value().PlayerId);  // same device

  const Outcome<std::string> name = Await(services.SignIn->UpdatePlayerName("Zoe"));
  ASSERT_TRUE(name) << name.Error();
  // rfind from position 0 can match only at the very start, so "Zoe#1" would pass and "xZoe#1"
  // would not.
  EXPECT_TRUE(name.Value().rfind("Zoe#", 0) == 0) << name.Value();
  ASSERT_TRUE(Await(services.Configuration->Fetch()));
  EXPECT_EQ(services.Configuration->Values().GetInt("AppVersion").Value(), 2);
  ASSERT_TRUE(Await(services.Offers->FetchAndActivate()));
  EXPECT_EQ(services.Offers->Values().GetInt("DailyCoin").Value(), 150);

  ASSERT_TRUE(Await(services.GameAnalytics->StartDataCollection()));
  EXPECT_TRUE(Await(services.GameAnalytics->Record({"Weapon Cannon", {}})));
  // The form is looked for in the backend's own log below, whatever address it names.
  EXPECT_TRUE(Await(services.Web->PostForm("https://forms.example/x", {{"entry.1", "Zoe"}})));
  EXPECT_EQ(backend.Log().Events().size(), 1u);
  EXPECT_EQ(backend.Log().Forms().size(), 1u);

  const Outcome<std::string> ticket =
      Await(services.Matchmaking->CreateTicket({"FFA", {{player.Value().PlayerId, JsonValue::Object()}}}));
  ASSERT_TRUE(ticket) << ticket.Error();
  // Any status will do; the check is that the backend knows the ticket it has just given out.
  const Outcome<TicketStatus> status = Await(services.Matchmaking->GetTicketStatus(ticket.Value()));
  ASSERT_TRUE(status) << status.Error();
}

TEST_F(Online, ABackendThatIsNotThereFailsEachCallAndNothingHangs) {
  CurlHttpClient nowhere("http://127.0.0.1:1", 2.0);
  RemoteServices lost(nowhere, device, Random(1), ads);
  OnlineServices services = lost.Services();
  Await(services.SignIn->Initialize());
  Pending<PlayerAccount> signIn = services.SignIn->SignInAnonymously();
  // Await polls the fixture's own client, so a call made through `nowhere` needs this loop, which
  // polls that one instead.
  for (int i = 0; i < 400 && !signIn.Done(); ++i) {
    nowhere.Poll();
    listener.Poll(0.005);
  }
  ASSERT_TRUE(signIn.Done());
  EXPECT_FALSE(signIn.Result());
  EXPECT_FALSE(services.SignIn->IsSignedIn());
}

}  // namespace
}  // namespace Gearvolt
