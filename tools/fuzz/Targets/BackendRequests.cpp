// The backend's HTTP face: the input is the bytes a client sends on one connection, parsed by
// the same parser and limits as the listener, each request answered by the backend's routes.
// One player has signed in beforehand with a fixed seed, so inputs can carry a real token.
// Every answer must be a real status, and an answer that says it is JSON must be JSON.
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include <memory>

#include "backend/Backend.h"
#include "backend/Http/BackendRoutes.h"
#include "devices/Http/BeastRequests.h"
#include "tools/fuzz/Kit/FuzzTarget.h"

using namespace Gearvolt;

namespace {

struct Stage {
  std::unique_ptr<KeyValueStore> Accounts = KeyValueStore::InMemory();
  NoMatchServers Launcher;
  Backend Core{
      {.Configuration = ConfigFolder::Read(ConfigFolder::DefaultPath()).Value()}, *Accounts, Launcher, Random(1)};
  double Now = 0.0;
  BackendRoutes Routes{Core, [this] { return Now += 0.25; }};

  Stage() { Core.SignIn("fuzz-device-secret-0001"); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Stage stage;
  const HttpLimits limits;
  boost::asio::const_buffer rest(data, size);
  for (int request = 0; request < 16 && rest.size() > 0; ++request) {
    BeastRequests::Parser parser;
    BeastRequests::Limit(parser, limits);
    parser.eager(true);
    boost::beast::error_code error;
    const std::size_t used = parser.put(rest, error);
    if (error || !parser.is_done()) return 0;  // the listener answers 400 and closes
    rest += used;
    stage.Core.Update(stage.Now);
    const HttpResponse answer = stage.Routes.Answer(BeastRequests::Read(parser.get()));
    FuzzTarget::Require(answer.Status >= 200 && answer.Status <= 599, "an answer with a status that is none");
    if (answer.ContentType == "application/json") {
      FuzzTarget::Require(nlohmann::json::accept(answer.Body), "an answer said to be JSON is not");
    }
  }
  return 0;
}
