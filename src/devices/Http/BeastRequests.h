#pragma once
/// Requests as the listener reads them from Beast's parser, for the sources that parse HTTP
/// themselves as it does; everything else sees only HttpRequest. Beast stays out of the
/// listener's own header.

#include <boost/beast/http.hpp>

#include "devices/Http/HttpListener.h"

namespace Gearvolt {

/// A static class.
class BeastRequests {
 public:
  BeastRequests() = delete;
  using Message = boost::beast::http::request<boost::beast::http::string_body>;
  using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

  /// Holds `parser` to the listener's limits on a request's header and body.
  static void Limit(Parser& parser, const HttpLimits& limits);
  /// The request with its header names in lower case.
  static HttpRequest Read(const Message& message);
};

}  // namespace Gearvolt
