/*
 * Runs the server on one Asio context that advances inside Poll. Accept hands each new socket to
 * an HttpConnection, which then goes round Read, OnRead and Write until Close; the handler is
 * called synchronously in between, so a slow one holds up the other connections. Pending callbacks
 * hold the shared pointers that keep a connection alive, and the connection refers to the handler,
 * limits and counter inside Impl.
 */
#include "devices/Http/HttpListener.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>

#include "devices/Http/BeastRequests.h"
#include "platform/Core/Log.h"

namespace Gearvolt {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

http::response<http::string_body> ToBeast(const HttpResponse& answer, unsigned version, bool keepAlive) {
  http::response<http::string_body> message{static_cast<http::status>(answer.Status), version};
  message.set(http::field::server, "gearvolt");
  message.set(http::field::content_type, answer.ContentType);
  message.keep_alive(keepAlive);
  message.body() = answer.Body;
  // Sets Content-Length from the body, so it has to follow the body's assignment.
  message.prepare_payload();
  return message;
}

/// The answer to a request the parser could not take: too large, or not HTTP.
HttpResponse Refusal(const beast::error_code& error) {
  if (error == http::error::body_limit) return {413, "text/plain", "request body too large\n"};
  if (error == http::error::header_limit) return {431, "text/plain", "request header too large\n"};
  return {400, "text/plain", "malformed request\n"};
}

}  // namespace

/// One client connection: read a request, answer it, and again until it closes or idles.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  // Counts itself in the listener's `open` for its whole lifetime, so the limit covers connections
  // that are closing too.
  HttpConnection(tcp::socket socket, const HttpListener::Handler& handler, const HttpLimits& limits, int& open)
      : _stream(std::move(socket)), _handler(handler), _limits(limits), _open(open) {
    ++_open;
  }
  ~HttpConnection() { --_open; }

  void Read() {
    // A Beast parser takes one message only, so each request gets a fresh one. `_buffer` stays, as
    // it may already hold the start of the next request.
    _parser.emplace();
    BeastRequests::Limit(*_parser, _limits);
    Arm();
    http::async_read(_stream, _buffer, *_parser,
                     [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
  }

 private:
  void Arm() { _stream.expires_after(std::chrono::milliseconds(static_cast<long>(_limits.IdleSeconds * 1000))); }

  void OnRead(beast::error_code error) {
    if (error == http::error::end_of_stream || error == beast::error::timeout || error == asio::error::eof) {
      return Close();
    }
    // 11 is Beast's number for HTTP/1.1. After a bad request the start of the next one is unknown,
    // so the connection is not kept.
    if (error) return Write(ToBeast(Refusal(error), 11, false));
    const http::request<http::string_body>& message = _parser->get();
    Write(ToBeast(_handler(BeastRequests::Read(message)), message.version(), message.keep_alive()));
  }

  void Write(http::response<http::string_body> answer) {
    // async_write returns before the bytes are sent, so the callback shares ownership of the
    // message until then.
    auto held = std::make_shared<http::response<http::string_body>>(std::move(answer));
    Arm();
    http::async_write(_stream, *held, [self = shared_from_this(), held](beast::error_code error, std::size_t) {
      if (error || !held->keep_alive()) return self->Close();
      self->Read();
    });
  }

  void Close() {
    beast::error_code ignored;
    // Only the sending side is shut here; the socket itself closes when the last callback lets go
    // of the connection.
    _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

  beast::tcp_stream _stream;
  beast::flat_buffer _buffer;
  std::optional<http::request_parser<http::string_body>> _parser;
  const HttpListener::Handler& _handler;
  const HttpLimits& _limits;
  int& _open;
};

struct HttpListener::Impl {
  Impl(Handler served, HttpLimits given) : handler(std::move(served)), limits(given) {}

  void Accept() {
    acceptor->async_accept([this](beast::error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (!error) {
        // With a limit of 512 the 513th socket is dropped unanswered, and closes as this callback
        // ends.
        if (open >= limits.MaxConnections) {
          Log::Warning("http: {} connections open; refusing another", open);
        } else {
          std::make_shared<HttpConnection>(std::move(socket), handler, limits, open)->Read();
        }
      }
      // Accepting goes on after a failed or refused connection; only the abort that comes from
      // closing the acceptor ends the chain.
      Accept();
    });
  }

  // Torn down from the bottom: the acceptor, then the connections with the context, then what
  // they were using.
  Handler handler;
  HttpLimits limits;
  int open = 0;
  asio::io_context io{1};
  std::optional<tcp::acceptor> acceptor;
};

HttpListener::HttpListener(Handler handler, HttpLimits limits)
    : _impl(std::make_unique<Impl>(std::move(handler), limits)) {}

HttpListener::~HttpListener() = default;

bool HttpListener::Listen(const std::string& host, std::uint16_t port, std::string& error) {
  beast::error_code code;
  const asio::ip::address address = asio::ip::make_address(host, code);
  if (code) {
    error = "not an address: " + host;
    return false;
  }
  tcp::acceptor& acceptor = _impl->acceptor.emplace(_impl->io);
  const tcp::endpoint endpoint{address, port};
  // Each step runs only if the one before gave no error, so `code` keeps the first failure.
  if (acceptor.open(endpoint.protocol(), code) || acceptor.set_option(asio::socket_base::reuse_address(true), code) ||
      acceptor.bind(endpoint, code) || acceptor.listen(asio::socket_base::max_listen_connections, code)) {
    error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + code.message();
    _impl->acceptor.reset();
    return false;
  }
  _impl->Accept();
  return true;
}

// Asks the socket itself, so after listening on port 0 it gives the port the system chose.
std::uint16_t HttpListener::Port() const { return _impl->acceptor ? _impl->acceptor->local_endpoint().port() : 0; }

void HttpListener::Poll(double seconds) {
  // A context that ran out of work stays stopped, and run_for would then return at once without
  // this.
  _impl->io.restart();
  _impl->io.run_for(std::chrono::milliseconds(static_cast<long>(std::max(seconds, 0.0) * 1000)));
}

int HttpListener::OpenConnections() const { return _impl->open; }

}  // namespace Gearvolt
