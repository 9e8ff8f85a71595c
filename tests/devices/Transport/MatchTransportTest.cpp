// The match server's wire with real clients on loopback: a desktop over ENet and browsers over
// WebSocket (a client thread each), meeting on one port number.

#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "devices/Transport/MatchTransport.h"

namespace Gearvolt {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = boost::asio::ip::tcp;
using Bytes = std::vector<std::uint8_t>;
using Browser = websocket::stream<beast::tcp_stream>;

/// Polls the server until `done` holds or two seconds pass, gathering every event.
struct Server {
  MatchTransport Wire;
  std::vector<TransportEvent> Events;

  // Port 0 lets the system pick a free port, so tests do not compete for a fixed one; clients ask
  // `ListenPort` for it.
  explicit Server(int maxPeers = 4) { EXPECT_TRUE(Wire.Listen("127.0.0.1", 0, maxPeers)); }

  bool PollUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
      // Takes everything that is waiting before asking `done`, so the condition sees all events
      // that have arrived so far.
      for (TransportEvent event; Wire.Poll(event);) Events.push_back(event);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  [[nodiscard]] int Count(TransportEvent::Kind kind) const {
    return static_cast<int>(std::count_if(Events.begin(), Events.end(), [&](const auto& e) { return e.Type == kind; }));
  }
  // Finds the first event with exactly this payload, or null. The pointer leads into `Events`,
  // which may move when more events are added, so use it before polling again.
  [[nodiscard]] const TransportEvent* Got(const Bytes& data) const {
    auto found = std::find_if(Events.begin(), Events.end(), [&](const auto& e) { return e.Data == data; });
    return found == Events.end() ? nullptr : &*found;
  }
};

/// Runs a browser's script on a thread of its own; the server polls meanwhile.
std::future<std::string> Browse(std::uint16_t port, std::function<std::string(Browser&)> script) {
  // The browser's calls block, so they need a thread of their own while the test thread keeps
  // polling; on a single thread the handshake would wait for a server that never gets its turn.
  return std::async(std::launch::async, [port, script = std::move(script)] {
    boost::asio::io_context io;
    Browser socket(io);
    try {
      beast::get_lowest_layer(socket).expires_after(std::chrono::seconds(2));
      beast::get_lowest_layer(socket).connect({boost::asio::ip::make_address("127.0.0.1"), port});
      socket.handshake("127.0.0.1", "/");
      // Packets are binary messages, while a WebSocket stream sends text unless told otherwise.
      socket.binary(true);
      return script(socket);
    } catch (const std::exception& error) {
      // Failures become a result instead of an exception from `get`. A refused handshake thus
      // reads "failed: ...", which differs from anything a script returns.
      return std::string("failed: ") + error.what();
    }
  });
}

std::string ReadOne(Browser& socket) {
  beast::flat_buffer buffer;
  socket.read(buffer);
  return beast::buffers_to_string(buffer.data());
}

bool Finished(const std::future<std::string>& browser) {
  // A wait of zero only looks and never blocks. Ask before calling `get`, which leaves the future
  // without a state.
  return browser.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TEST(MatchTransport, ADesktopAndABrowserPlayOnOnePortNumber) {
  Server server;
  EnetTransport desktop;
  ASSERT_TRUE(desktop.Connect("127.0.0.1", server.Wire.ListenPort()));
  auto browser = Browse(server.Wire.ListenPort(), [](Browser& socket) {
    socket.write(boost::asio::buffer(std::string("from the phone")));
    std::string reply = ReadOne(socket);
    socket.close(websocket::close_code::normal);
    return reply;
  });
  ASSERT_TRUE(server.PollUntil([&] {
    TransportEvent event;
    // The desktop has no thread of its own, so it is polled from inside the server's condition;
    // both ends then advance together on the test thread.
    while (desktop.Poll(event)) {
      if (event.Type == TransportEvent::Kind::Connected) {
        const Bytes hello{'d', 'e', 's', 'k'};
        desktop.Send(event.Peer, hello, Delivery::Unreliable);
        // Sends the greeting out now instead of leaving it for a later poll.
        desktop.Flush();
      }
    }
    return server.Got(Bytes{'d', 'e', 's', 'k'}) &&
           server.Got(Bytes(std::begin("from the phone"), std::end("from the phone") - 1));
  }));
  const PeerId fromDesktop = server.Got(Bytes{'d', 'e', 's', 'k'})->Peer;
  const PeerId fromPhone = server.Got(Bytes(std::begin("from the phone"), std::end("from the phone") - 1))->Peer;
  // The two peers come from different kinds of connection but share one set of ids, so the ids
  // must not collide.
  EXPECT_NE(fromDesktop, fromPhone);
  EXPECT_EQ(server.Count(TransportEvent::Kind::Connected), 2);

  const Bytes reply{'o', 'k'};
  server.Wire.Send(fromPhone, reply, Delivery::Unreliable);
  // Waits for both, since the browser can be finished before the server has noticed that it
  // closed.
  ASSERT_TRUE(
      server.PollUntil([&] { return Finished(browser) && server.Count(TransportEvent::Kind::Disconnected) == 1; }));
  EXPECT_EQ(browser.get(), "ok");
  EXPECT_EQ(server.Events.back().Peer, fromPhone);  // the desktop stays
}

TEST(MatchTransport, ABrowserKeepsTheLimitsOfTheWire) {
  Server server;
  // Set before the browser connects, so the limit already holds for its first message.
  server.Wire.SetMaxPacketSize(64);
  auto browser = Browse(server.Wire.ListenPort(), [](Browser& socket) {
    // A text message must be dropped without ending the connection, or the "small" packet after it
    // would not arrive.
    socket.text(true);
    socket.write(boost::asio::buffer(std::string("text is not a packet")));
    socket.binary(true);
    socket.write(boost::asio::buffer(std::string("small")));
    socket.write(boost::asio::buffer(std::string(65, 'x')));  // over the limit: the server hangs up
    beast::error_code error;
    beast::flat_buffer buffer;
    // With an error code the read returns instead of throwing, so a hang-up becomes the answer
    // "closed".
    socket.read(buffer, error);
    return error ? std::string("closed") : std::string("still open");
  });
  ASSERT_TRUE(
      server.PollUntil([&] { return Finished(browser) && server.Count(TransportEvent::Kind::Disconnected) == 1; }));
  EXPECT_EQ(browser.get(), "closed");
  // Of the three messages only "small" counts: the text and the 65 bytes produce no received
  // event.
  EXPECT_EQ(server.Count(TransportEvent::Kind::Received), 1);
  EXPECT_TRUE(server.Got(Bytes{'s', 'm', 'a', 'l', 'l'}));
}

TEST(MatchTransport, StrangersHoldNoPlaceAndPeersBeyondTheLimitAreTurnedAway) {
  // Room for one peer, so a stranger that took the place would keep the first browser out.
  Server server(1);
  // Bytes that are no WebSocket handshake never become a peer, nor keep the one place.
  boost::asio::io_context io;
  tcp::socket stranger(io);
  stranger.connect({boost::asio::ip::make_address("127.0.0.1"), server.Wire.ListenPort()});
  // A plain web request without the upgrade headers, so it is not a WebSocket handshake.
  boost::asio::write(stranger, boost::asio::buffer(std::string("GET / HTTP/1.1\r\nHost: x\r\n\r\n")));
  const auto shortly = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  // The condition is just a timer: 300 milliseconds of polling give a wrong admission the chance
  // to show itself.
  server.PollUntil([&] { return std::chrono::steady_clock::now() > shortly; });
  EXPECT_EQ(server.Count(TransportEvent::Kind::Connected), 0);

  // Stays connected because it waits for a message, and so holds the only place while the second
  // one tries.
  auto first = Browse(server.Wire.ListenPort(), [](Browser& socket) { return ReadOne(socket); });
  ASSERT_TRUE(server.PollUntil([&] { return server.Count(TransportEvent::Kind::Connected) == 1; }));
  // The script runs only after a successful handshake, so "admitted" would mean that the limit was
  // passed.
  auto second = Browse(server.Wire.ListenPort(), [](Browser&) { return std::string("admitted"); });
  ASSERT_TRUE(server.PollUntil([&] { return Finished(second); }));
  EXPECT_NE(second.get(), "admitted");

  // The stranger raised no connection, so the front event belongs to the first browser. Its "bye"
  // also shows that turning the second one away did not disturb it.
  server.Wire.Send(server.Events.front().Peer, Bytes{'b', 'y', 'e'}, Delivery::Reliable);
  ASSERT_TRUE(server.PollUntil([&] { return Finished(first); }));
  EXPECT_EQ(first.get(), "bye");
}

}  // namespace
}  // namespace Gearvolt
