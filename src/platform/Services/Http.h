#pragma once
/// HTTP messages as plain data: what the backend's routes answer, what a listener hands them,
/// and what the game's services send through an HTTP client.

#include <map>
#include <string>

#include "platform/Core/Pending.h"

namespace Gearvolt {

struct HttpRequest {
  std::string Method = "GET";
  /// The path with its query, as sent: "/v1/tickets/abc".
  std::string Target = "/";
  /// Names in lower case.
  std::map<std::string, std::string> Headers;
  std::string Body;

  /// The header's value, or empty.
  [[nodiscard]] std::string Header(const std::string& lowerCaseName) const {
    const auto found = Headers.find(lowerCaseName);
    return found == Headers.end() ? std::string() : found->second;
  }
};

struct HttpResponse {
  int Status = 200;
  std::string ContentType = "application/json";
  std::string Body;
};

/// Sends requests to one server; answers come on the main thread. A request that never reached
/// the server, or got no answer, fails; any answer, whatever its status, succeeds.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  /// `request.Target` is taken relative to the client's base address.
  virtual Pending<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace Gearvolt
