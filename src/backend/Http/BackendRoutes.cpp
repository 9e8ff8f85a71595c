/*
 * Maps a request to a backend call and the outcome to a JSON answer. Answer checks the body size,
 * brings the backend up to the clock and passes the path without its query to Route, which tries
 * the mounts, then the open routes, then those that need a player. The handlers that take a body
 * parse it first and answer 400 if that fails, so the backend is called only with a parsed record.
 */
#include "backend/Http/BackendRoutes.h"

#include "platform/Json/Json.h"

namespace Gearvolt {
namespace {

constexpr const char* TicketsPrefix = "/v1/tickets/";

template <class T>
HttpResponse Json200(const T& value) {
  return {200, "application/json", Json::Write(value)};
}

HttpResponse FromOutcomeError(const std::string& error) { return BackendRoutes::Error(400, error); }

// Without a '?' find returns npos and substr keeps the whole target; "/v1/events?a=1" becomes
// "/v1/events".
std::string PathOf(const std::string& target) { return target.substr(0, target.find('?')); }

}  // namespace

HttpResponse BackendRoutes::Error(int status, const std::string& why) {
  JsonValue body = JsonValue::Object();
  body.Add("error", JsonValue::String(why));
  return {status, "application/json", JsonText::Write(body)};
}

HttpResponse BackendRoutes::Answer(const HttpRequest& request) {
  // The limit itself still passes: 16384 bytes are handled and 16385 are refused. A refused
  // request does not update the backend.
  if (request.Body.size() > MaxBodyBytes) return Error(413, "request body too large");
  _backend.Update(_clock());
  return Route(request, PathOf(request.Target));
}

HttpResponse BackendRoutes::Route(const HttpRequest& request, const std::string& path) {
  const bool get = request.Method == "GET", post = request.Method == "POST", put = request.Method == "PUT";
  // Mounts come before the API and the first match wins, so a prefix such as "/v1/" would hide the
  // API's GET routes. The match is on the path, but Serve gets the whole request with its query.
  for (const Mounted& mount : _mounts) {
    if (get && path.rfind(mount.Prefix, 0) == 0) return mount.Serve(request);
  }
  if (path == "/health") return get ? HttpResponse{200, "application/json", R"({"ok":true})"} : Error(405, "GET only");
  if (path == "/v1/sign-in") return post ? SignIn(request) : Error(405, "POST only");
  if (path == "/v1/config/balancing") return get ? Configuration(_backend.Balancing()) : Error(405, "GET only");
  if (path == "/v1/config/offers") return get ? Configuration(_backend.Offers()) : Error(405, "GET only");
  if (path == "/v1/forms") return post ? SubmitForm(request) : Error(405, "POST only");

  // An unknown path gets 404 before the sign-in is looked at. On a known one the sign-in is
  // checked before the method, so a wrong method without a valid sign-in gives 401, not 405.
  const bool known = path == "/v1/players/me/name" || path == "/v1/events" || path == "/v1/tickets" ||
                     path.rfind(TicketsPrefix, 0) == 0;
  if (!known) return Error(404, "no such route");
  const Credentials sender{request.Header("x-player-id"), request.Header("authorization")};
  // The scheme is matched exactly, with its one space: "Bearer abc" gives the token "abc", while a
  // header without that prefix gives an empty token.
  const std::string bearer = "Bearer ";
  const Credentials credentials{
      sender.PlayerId, sender.Token.rfind(bearer, 0) == 0 ? sender.Token.substr(bearer.size()) : std::string()};
  const Outcome<Nothing> allowed = _backend.Players().Authorise(credentials);
  if (!allowed) return Error(401, allowed.Error());

  if (path == "/v1/players/me/name") return put ? Rename(request, credentials) : Error(405, "PUT only");
  if (path == "/v1/events") return post ? RecordEvent(request, credentials) : Error(405, "POST only");
  if (path == "/v1/tickets") return post ? CreateTicket(request, credentials) : Error(405, "POST only");
  // Only paths that start with the tickets prefix are left here, so cutting its length leaves the
  // ticket id: "/v1/tickets/7f" gives "7f".
  return get ? TicketStatusOf(path.substr(std::string(TicketsPrefix).size()), credentials) : Error(405, "GET only");
}

HttpResponse BackendRoutes::SignIn(const HttpRequest& request) {
  const JsonResult<SignInRequest> read = Json::Read<SignInRequest>(request.Body);
  if (!read) return Error(400, read.Error);
  const Outcome<Session> session = _backend.SignIn(read->Secret);
  return session ? Json200(session.Value()) : FromOutcomeError(session.Error());
}

HttpResponse BackendRoutes::Rename(const HttpRequest& request, const Credentials& sender) {
  const JsonResult<RenameRequest> read = Json::Read<RenameRequest>(request.Body);
  if (!read) return Error(400, read.Error);
  const Outcome<std::string> name = _backend.Rename(sender, read->Name);
  return name ? Json200(RenameAnswer{name.Value()}) : FromOutcomeError(name.Error());
}

HttpResponse BackendRoutes::Configuration(const ConfigValues& values) {
  return {200, "application/json", JsonText::Write(values.Root())};
}

HttpResponse BackendRoutes::RecordEvent(const HttpRequest& request, const Credentials& sender) {
  const JsonResult<AnalyticsEvent> read = Json::Read<AnalyticsEvent>(request.Body);
  if (!read) return Error(400, read.Error);
  const Outcome<Nothing> recorded = _backend.RecordEvent(sender, *read, _clock());
  return recorded ? HttpResponse{200, "application/json", "{}"} : FromOutcomeError(recorded.Error());
}

HttpResponse BackendRoutes::SubmitForm(const HttpRequest& request) {
  const JsonResult<FormRow> read = Json::Read<FormRow>(request.Body);
  if (!read) return Error(400, read.Error);
  // The body carries a list of name and value records, so repeated names survive the copy and keep
  // their order.
  FormFields fields;
  for (const FormField& field : read->Fields) fields.emplace_back(field.Name, field.Value);
  // Nothing that SubmitForm may return is looked at, so a form that parses is answered with 200.
  _backend.SubmitForm(read->Url, std::move(fields), _clock());
  return {200, "application/json", "{}"};
}

HttpResponse BackendRoutes::CreateTicket(const HttpRequest& request, const Credentials& sender) {
  const JsonResult<TicketRequest> read = Json::Read<TicketRequest>(request.Body);
  if (!read) return Error(400, read.Error);
  const Outcome<std::string> ticket = _backend.CreateTicket(sender, *read, _clock());
  return ticket ? Json200(TicketAnswer{ticket.Value()}) : FromOutcomeError(ticket.Error());
}

HttpResponse BackendRoutes::TicketStatusOf(const std::string& ticketId, const Credentials& sender) {
  const Outcome<TicketStatus> status = _backend.GetTicketStatus(sender, ticketId, _clock());
  // Unlike the other handlers, this one answers a backend failure with 404 whatever the reason, so
  // an unknown ticket and another player's ticket get the same status.
  return status ? Json200(status.Value()) : Error(404, status.Error());
}

}  // namespace Gearvolt
