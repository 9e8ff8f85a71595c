/*
 * Sets the parser's limits and copies a parsed Beast message into the plain request that handlers
 * take, so the result outlives the parser.
 */
#include "devices/Http/BeastRequests.h"

#include <algorithm>

namespace Gearvolt {

void BeastRequests::Limit(Parser& parser, const HttpLimits& limits) {
  parser.header_limit(static_cast<std::uint32_t>(limits.MaxHeaderBytes));
  parser.body_limit(limits.MaxBodyBytes);
}

HttpRequest BeastRequests::Read(const Message& message) {
  HttpRequest request;
  request.Method = std::string(message.method_string());
  request.Target = std::string(message.target());
  for (const auto& field : message) {
    std::string name(field.name_string());
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // Names that differ only in case meet under one key, so a repeated header keeps its last
    // value.
    request.Headers[name] = std::string(field.value());
  }
  request.Body = message.body();
  return request;
}

}  // namespace Gearvolt
