/*
 * Drives an HttpListener on a loopback port with raw TCP clients, so that broken, oversized and
 * unfinished requests can be sent byte for byte. Server and client share one thread: Exchange
 * polls the listener and reads the socket in turn until the expected text arrives.
 */
#include <gtest/gtest.h>

#include <boost/asio.hpp>

#include <string>

#include "devices/Http/HttpListener.h"

namespace Gearvolt {
namespace {

using boost::asio::ip::tcp;

/// A listener that echoes the path, and a raw client that writes bytes and reads what comes.
struct Wire : ::testing::Test {
  // The body repeats method and target, so waiting for "GET /a" proves that the body has come and
  // not just the headers.
  HttpListener listener{[](const HttpRequest& request) {
                          return HttpResponse{200, "text/plain", request.Method + " " + request.Target};
                        },
                        {.MaxBodyBytes = 1024, .IdleSeconds = 0.5}};
  boost::asio::io_context io;

  Wire() {
    std::string error;
    // Port 0 lets the system pick a free port, which Connect then asks for through Port().
    EXPECT_TRUE(listener.Listen("127.0.0.1", 0, error)) << error;
  }

  tcp::socket Connect() {
    tcp::socket socket(io);
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), listener.Port()});
    socket.non_blocking(true);
    return socket;
  }
  /// Serves and reads until `until` appears in what came back, or half a second passes.
  std::string Exchange(tcp::socket& socket, const std::string& bytes, const std::string& until = "\r\n\r\n") {
    if (!bytes.empty()) {
      // A write on a non-blocking socket can fail with would_block once the send buffer is full,
      // so the socket blocks for the write and is switched back for the reads.
      socket.non_blocking(false);
      boost::asio::write(socket, boost::asio::buffer(bytes));
      socket.non_blocking(true);
    }
    std::string got;
    for (int i = 0; i < 100 && got.find(until) == std::string::npos; ++i) {
      listener.Poll(0.005);
      char buffer[4096];
      boost::system::error_code error;
      const std::size_t n = socket.read_some(boost::asio::buffer(buffer), error);
      got.append(buffer, n);
      // would_block only means that nothing has come yet; another error, such as the peer closing,
      // ends the wait with what was read so far.
      if (error && error != boost::asio::error::would_block) break;
    }
    return got;
  }
};

TEST_F(Wire, AnswersRequestsOnOneConnectionAndRefusesBadOnes) {
  tcp::socket socket = Connect();
  EXPECT_NE(Exchange(socket, "GET /a HTTP/1.1\r\nHost: x\r\n\r\n", "GET /a").find("200 OK"), std::string::npos);
  EXPECT_NE(Exchange(socket, "GET /b HTTP/1.1\r\nHost: x\r\n\r\n", "GET /b").find("200 OK"), std::string::npos);

  tcp::socket garbage = Connect();
  EXPECT_NE(Exchange(garbage, "\x01\x02 nonsense\r\n\r\n").find("400 Bad Request"), std::string::npos);
  tcp::socket big = Connect();
  // 5000 bytes are announced and sent against the MaxBodyBytes of 1024 set above.
  const std::string oversized = "POST /f HTTP/1.1\r\nHost: x\r\nContent-Length: 5000\r\n\r\n" + std::string(5000, 'x');
  EXPECT_NE(Exchange(big, oversized).find("413"), std::string::npos);
  tcp::socket header = Connect();
  EXPECT_NE(Exchange(header, "GET / HTTP/1.1\r\nX: " + std::string(20000, 'y') + "\r\n\r\n").find("431"),
            std::string::npos);
}

TEST_F(Wire, AnIdleConnectionStallsNobodyAndIsDropped) {
  tcp::socket idle = Connect();
  Exchange(idle, "GET /half HTTP/1.1\r\nHo");  // never finishes its request
  tcp::socket other = Connect();
  EXPECT_NE(Exchange(other, "GET /c HTTP/1.1\r\nHost: x\r\n\r\n", "GET /c").find("200 OK"), std::string::npos);
  // Up to 200 polls of 0.01 seconds allow about two seconds, four times the idle limit of 0.5.
  for (int i = 0; i < 200 && listener.OpenConnections() > 1; ++i) listener.Poll(0.01);
  EXPECT_LE(listener.OpenConnections(), 1);  // the idle one timed out; the other may linger
}

}  // namespace
}  // namespace Gearvolt
