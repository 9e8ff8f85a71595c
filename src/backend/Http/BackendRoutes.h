#pragma once
/// The backend's HTTP face as plain functions: a request in, an answer out, with no socket.
/// Every route but sign-in, configuration and the form needs the player's own sign-in, given as
/// `Authorization: Bearer TOKEN` with `X-Player-Id: ID`.

#include <functional>
#include <string>

#include "backend/Backend.h"
#include "platform/Services/Http.h"

namespace Gearvolt {

/// One field of a form row, as the form route takes it.
struct FormField {
  std::string Name;
  std::string Value;
};
BOOST_DESCRIBE_STRUCT(FormField, (), (Name, Value))

struct FormRow {
  std::string Url;
  std::vector<FormField> Fields;
};
BOOST_DESCRIBE_STRUCT(FormRow, (), (Url, Fields))

struct SignInRequest {
  std::string Secret;
};
BOOST_DESCRIBE_STRUCT(SignInRequest, (), (Secret))

struct RenameRequest {
  std::string Name;
};
BOOST_DESCRIBE_STRUCT(RenameRequest, (), (Name))

struct RenameAnswer {
  std::string PlayerName;
};
BOOST_DESCRIBE_STRUCT(RenameAnswer, (), (PlayerName))

struct TicketAnswer {
  std::string TicketId;
};
BOOST_DESCRIBE_STRUCT(TicketAnswer, (), (TicketId))

class BackendRoutes {
 public:
  static constexpr std::size_t MaxBodyBytes = 16 * 1024;

  /// `clock` gives the backend's time in seconds.
  BackendRoutes(Backend& backend, std::function<double()> clock) : _backend(backend), _clock(std::move(clock)) {}

  [[nodiscard]] HttpResponse Answer(const HttpRequest& request);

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

  Backend& _backend;
  std::function<double()> _clock;
};

}  // namespace Gearvolt
