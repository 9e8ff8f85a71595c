/*
 * Checks the HTTP routes by handing requests straight to BackendRoutes and looking at the status
 * and body that come back. The fixture builds a store, a backend and the routes over it, and
 * SignedIn turns a sign-in answer into the headers that later requests carry. GoogleTest makes a
 * new fixture for each test, so the log counts cover only the requests of that test.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "backend/Http/BackendRoutes.h"
#include "platform/Json/Json.h"
#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {
namespace {

/// A backend with a two-key configuration and no match servers, answering through its routes.
struct Routes : ::testing::Test {
  // The order of the members matters: the backend is given the store and launcher, and the routes
  // are given the backend, so each must be built before what uses it.
  KeyValueStore store{std::make_unique<MemoryStoreBackend>()};
  NoMatchServers launcher;
  // The routes read the time through a callable that returns this member, so a test could move the
  // clock by assigning to it.
  double now = 0.0;
  Backend backend{{.Configuration = {ConfigValues::Parse(R"({"DefaultCoin":500,"AppVersion":3})", "balancing").Value(),
                                     ConfigValues::Parse(R"({"DailyCoin":100})", "offers").Value()}},
                  store,
                  launcher,
                  Random(7)};
  BackendRoutes routes{backend, [this] { return now; }};

  HttpResponse Send(std::string method, std::string target, std::string body = {},
                    std::map<std::string, std::string> headers = {}) {
    return routes.Answer({std::move(method), std::move(target), std::move(headers), std::move(body)});
  }
  std::map<std::string, std::string> SignedIn(const char* secret = "a-device-secret-of-some-length") {
    // The doubled braces are fmt's escape for single ones, so the body is {"Secret":"..."}. The
    // secret is inserted as it stands and must not contain a quote or backslash.
    const HttpResponse answer = Send("POST", "/v1/sign-in", fmt::format(R"({{"Secret":"{}"}})", secret));
    EXPECT_EQ(answer.Status, 200) << answer.Body;
    const JsonResult<Session> session = Json::Read<Session>(answer.Body);
    // A signed request needs both headers, and both must come from the same sign-in.
    return {{"authorization", "Bearer " + session->Token}, {"x-player-id", session->Player.PlayerId}};
  }
};

TEST_F(Routes, EachRouteAnswersItsMethodAndRefusesOthers) {
  const std::map<std::string, std::string> player = SignedIn();
  struct Case {
    const char* Method;
    const char* Target;
    const char* Body;
    bool Signed;
    int Status;
  };
  // The rows run in order against one backend. A wrong method gives 405 even with a valid sign-in,
  // a query string does not disturb the match, and a body that is not JSON gives 400 just as a
  // refused secret does. One event row and one form row succeed, which is what the log counts
  // after the loop rely on; the form is logged although its Url is empty.
  const Case cases[] = {
      {"GET", "/health", "", false, 200},
      {"GET", "/v1/config/balancing?x=1", "", false, 200},
      {"POST", "/v1/config/balancing", "", false, 405},
      {"GET", "/v1/sign-in", "", false, 405},
      {"POST", "/v1/sign-in", "not json", false, 400},
      {"POST", "/v1/sign-in", R"({"Secret":"short"})", false, 400},
      {"PUT", "/v1/players/me/name", R"({"Name":"Zoe"})", false, 401},
      {"PUT", "/v1/players/me/name", R"({"Name":"Zoe"})", true, 200},
      {"POST", "/v1/players/me/name", R"({"Name":"Zoe"})", true, 405},
      {"POST", "/v1/events", R"({"Name":"login","Parameters":{}})", false, 401},
      {"POST", "/v1/events", R"({"Name":"login","Parameters":{}})", true, 200},
      {"POST", "/v1/forms", R"({"Url":"","Fields":[{"Name":"entry.1","Value":"Zoe"}]})", false, 200},
      {"GET", "/v1/tickets/nope", "", true, 404},
      {"GET", "/v1/elsewhere", "", true, 404},
  };
  for (const Case& c : cases) {
    const HttpResponse answer =
        Send(c.Method, c.Target, c.Body, c.Signed ? player : std::map<std::string, std::string>{});
    EXPECT_EQ(answer.Status, c.Status) << c.Method << " " << c.Target << ": " << answer.Body;
  }
  // One byte over the limit is enough for 413, and the form count below shows that nothing was
  // logged for it.
  EXPECT_EQ(Send("POST", "/v1/forms", std::string(BackendRoutes::MaxBodyBytes + 1, ' ')).Status, 413);
  // Compared as text, so the keys must come back in the order in which the fixture gave them.
  EXPECT_EQ(Send("GET", "/v1/config/balancing").Body, R"({"DefaultCoin":500,"AppVersion":3})");
  EXPECT_EQ(backend.Log().Events().size(), 1u);
  EXPECT_EQ(backend.Log().Forms().size(), 1u);
}

TEST_F(Routes, APlayerActsOnlyWithItsOwnSignIn) {
  // Not const, because operator[] needs a map it may change and the token is replaced further
  // down.
  std::map<std::string, std::string> zoe = SignedIn("zoe's-device-secret-0000");
  const std::map<std::string, std::string> max = SignedIn("max's-device-secret-0000");
  const HttpResponse ticket = Send(
      "POST", "/v1/tickets", fmt::format(R"({{"Queue":"FFA","Players":[{{"Id":"{}"}}]}})", zoe["x-player-id"]), zoe);
  ASSERT_EQ(ticket.Status, 200) << ticket.Body;
  const std::string id = Json::Read<TicketAnswer>(ticket.Body)->TicketId;
  EXPECT_EQ(Send("GET", "/v1/tickets/" + id, "", zoe).Status, 200);
  EXPECT_NE(Send("GET", "/v1/tickets/" + id, "", max).Status, 200);  // not max's ticket

  // A copy, so that zoe's own headers stay valid until the token is replaced. The two cases then
  // break one header each: first a real token with the wrong id, then the right id with a false
  // token.
  std::map<std::string, std::string> forged = zoe;
  forged["x-player-id"] = max.at("x-player-id");  // zoe's token, max's name
  EXPECT_EQ(Send("PUT", "/v1/players/me/name", R"({"Name":"Impostor"})", forged).Status, 401);
  zoe["authorization"] = "Bearer nonsense";
  EXPECT_EQ(Send("POST", "/v1/events", R"({"Name":"x","Parameters":{}})", zoe).Status, 401);
}

}  // namespace
}  // namespace Gearvolt
