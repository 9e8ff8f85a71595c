#pragma once
/// The backend's HTTP face as plain functions: a request in, an answer out, with no socket.
/// Every route but sign-in, configuration and the form needs the player's own sign-in, given as
/// `Authorization: Bearer TOKEN` with `X-Player-Id: ID`.

#include <functional>
#include <string>
#include <vector>

#include "backend/Backend.h"
#include "platform/Services/Http.h"
#include "platform/Services/ServiceRecords.h"

namespace Gearvolt {

class BackendRoutes {
 public:
  static constexpr std::size_t MaxBodyBytes = 16 * 1024;

  /// `clock` gives the backend's time in seconds.
  BackendRoutes(Backend& backend, std::function<double()> clock) : _backend(backend), _clock(std::move(clock)) {}

  [[nodiscard]] HttpResponse Answer(const HttpRequest& request);

  /// Answers every GET below `prefix` (such as "/play/") with `serve`, beside the API.
  void Mount(std::string prefix, std::function<HttpResponse(const HttpRequest&)> serve) {
    _mounts.push_back({std::move(prefix), std::move(serve)});
  }

  /// An answer with `{"error": why}`.
  static HttpResponse Error(int status, const std::string& why);

 private:
  HttpResponse Route(const HttpRequest& request, const std::string& path);
  HttpResponse SignIn(const HttpRequest& request);
  HttpResponse Rename(const HttpRequest& request, const Credentials& sender);
  HttpResponse Configuration(const ConfigValues& values);
  HttpResponse RecordEvent(const HttpRequest& request, const Credentials& sender);
  HttpResponse SubmitForm(const HttpRequest& request);
  HttpResponse CreateTicket(const HttpRequest& request, const Credentials& sender);
  HttpResponse TicketStatusOf(const std::string& ticketId, const Credentials& sender);

  struct Mounted {
    std::string Prefix;
    std::function<HttpResponse(const HttpRequest&)> Serve;
  };

  Backend& _backend;
  std::function<double()> _clock;
  std::vector<Mounted> _mounts;
};

}  // namespace Gearvolt
