#pragma once
/// A small HTTP/1.1 server on one thread: it takes connections, reads one request at a time from
/// each, hands it to the handler and writes the answer. Requests that are malformed or too big
/// get a 4xx answer and the connection closes; an idle connection is dropped, so none can stall
/// the others.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Services/Http.h"

namespace Gearvolt {

struct HttpLimits {
  std::size_t MaxHeaderBytes = 8 * 1024;
  std::size_t MaxBodyBytes = 16 * 1024;
  /// A connection with nothing arriving or leaving for this long is closed.
  double IdleSeconds = 10.0;
  int MaxConnections = 512;
};

class HttpListener {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  explicit HttpListener(Handler handler, HttpLimits limits = {});
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  /// Binds `host:port` (port 0: any free one); false with the reason in `error`.
  bool Listen(const std::string& host, std::uint16_t port, std::string& error);
  [[nodiscard]] std::uint16_t Port() const;
  /// Serves whatever is ready, waiting at most `seconds` for something to happen.
  void Poll(double seconds);
  [[nodiscard]] int OpenConnections() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Gearvolt
