/*
 * Serves WebSocket peers from a single-threaded io_context that runs only inside Poll, Flush and
 * Close, so handlers never run alongside the caller and no locks are needed. Accepted sockets
 * become WebSocketPeer objects, which push what happens to them into the hub's event queue; Poll
 * hands those out one at a time. Pending handlers own the peers and the map only watches them, so
 * a connection is destroyed once no operation on it is left.
 */
#include "devices/Transport/WebSocketServerTransport.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <deque>
#include <map>

#include "platform/Core/Log.h"

namespace Gearvolt {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

std::chrono::milliseconds Milliseconds(double seconds) {
  return std::chrono::milliseconds(static_cast<long>(seconds * 1000.0));
}

}  // namespace

/// What the connections report to, and the limits they keep.
struct WebSocketHub {
  std::deque<TransportEvent> Events;
  std::size_t MaxPacketSize = 64 * 1024;
  // Counts living peer objects, including those still in their handshake.
  int Open = 0;
};

/// One browser: the handshake, then a read loop and a queue of packets written one at a time.
class WebSocketPeer : public std::enable_shared_from_this<WebSocketPeer> {
 public:
  WebSocketPeer(tcp::socket socket, WebSocketHub& hub, PeerId id) : _socket(std::move(socket)), _hub(hub), _id(id) {
    ++_hub.Open;
  }
  ~WebSocketPeer() { --_hub.Open; }

  // Kept apart from the constructor because shared_from_this works only once a shared_ptr owns the
  // object.
  void Start() {
    websocket::stream_base::timeout timeout{};
    timeout.handshake_timeout = Milliseconds(WebSocketServerTransport::TimeoutSeconds);
    timeout.idle_timeout = Milliseconds(WebSocketServerTransport::TimeoutSeconds);
    // Pings go out on a quiet connection, so an idle browser that still answers is kept and a dead
    // one times out.
    timeout.keep_alive_pings = true;
    _socket.set_option(timeout);
    // The limit is taken once, here; a later change to the hub does not reach this connection's
    // reads.
    _socket.read_message_max(_hub.MaxPacketSize);
    _socket.binary(true);
    _socket.async_accept([self = shared_from_this()](beast::error_code error) { self->OnAccepted(error); });
  }

  void Send(std::span<const std::uint8_t> packet) {
    if (!_open || _closing) return;
    // Bytes not yet written, the one in flight included: packets of 100 and 50 make 150, and 50
    // once the first is written.
    _waiting += packet.size();
    if (_waiting > WebSocketServerTransport::MaxWaitingBytes) {
      Log::Warning("Network: a browser peer left {} bytes unread; cutting it off", _waiting);
      // The packet is not queued. Closing the socket makes the pending read fail, and that reports
      // the disconnection through Lost.
      return Drop();
    }
    _queue.emplace_back(packet.begin(), packet.end());
    // A size of 1 means that nothing was being written. Beast allows one write at a time, so
    // otherwise OnWritten starts the next.
    if (_queue.size() == 1) WriteNext();
  }

  /// Closes once what is queued has gone.
  void Leave() {
    _closing = true;
    if (_queue.empty()) CloseNow();
  }

  void Drop() {
    beast::error_code ignored;
    beast::get_lowest_layer(_socket).socket().close(ignored);
  }

  [[nodiscard]] bool Idle() const { return _queue.empty(); }

 private:
  void OnAccepted(beast::error_code error) {
    // With `_open` still false, Lost raises no event, so a failed handshake is never reported.
    if (error) return Lost();
    _open = true;
    _hub.Events.push_back({TransportEvent::Kind::Connected, _id, {}});
    Read();
  }

  void Read() {
    _socket.async_read(_buffer,
                       [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
  }

  void OnRead(beast::error_code error) {
    if (error) return Lost();
    // Text messages are read and discarded; only binary ones become events.
    if (_socket.got_binary()) {
      const auto bytes = _buffer.cdata();
      const auto* data = static_cast<const std::uint8_t*>(bytes.data());
      _hub.Events.push_back({TransportEvent::Kind::Received, _id, {data, data + bytes.size()}});
    }
    // The next read appends to the buffer, so without this it would begin with the old message.
    _buffer.consume(_buffer.size());
    Read();
  }

  void WriteNext() {
    // The write refers to these bytes without copying them, so the packet stays at the front until
    // OnWritten. Adding to the back of a deque does not move it.
    const std::vector<std::uint8_t>& next = _queue.front();
    _socket.async_write(asio::buffer(next),
                        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnWritten(error); });
  }

  void OnWritten(beast::error_code error) {
    if (error) return Lost();
    _waiting -= _queue.front().size();
    _queue.pop_front();
    if (!_queue.empty()) return WriteNext();
    // Finishes a Leave that found packets still queued.
    if (_closing) CloseNow();
  }

  void CloseNow() {
    // Without a finished handshake there is no WebSocket session to close politely.
    if (!_open) return Drop();
    _socket.async_close(websocket::close_code::normal,
                        [self = shared_from_this()](beast::error_code) { self->Drop(); });
  }

  /// Reports the end once, whatever ended it.
  void Lost() {
    // A closed socket can fail both the pending read and the pending write, and each calls this.
    if (_gone) return;
    _gone = true;
    if (_open) _hub.Events.push_back({TransportEvent::Kind::Disconnected, _id, {}});
    _open = false;
    Drop();
  }

  websocket::stream<beast::tcp_stream> _socket;
  WebSocketHub& _hub;
  PeerId _id;
  beast::flat_buffer _buffer;
  std::deque<std::vector<std::uint8_t>> _queue;
  std::size_t _waiting = 0;
  bool _open = false;
  bool _closing = false;
  bool _gone = false;
};

struct WebSocketServerTransport::Impl {
  void Accept() {
    acceptor->async_accept([this](beast::error_code error, tcp::socket socket) {
      // Closing the acceptor aborts the wait, which ends the loop. After other errors it goes on
      // accepting.
      if (error == asio::error::operation_aborted) return;
      if (!error) Admit(std::move(socket));
      Accept();
    });
  }

  void Admit(tcp::socket socket) {
    // Peers whose handshake failed raise no event for Poll to erase them by, so they are cleared
    // here lest they use up places.
    std::erase_if(peers, [](const auto& entry) { return entry.second.expired(); });
    if (static_cast<int>(peers.size()) >= maxPeers) {
      beast::error_code ignored;
      socket.close(ignored);
      return;
    }
    const PeerId id = nextPeer++;
    auto peer = std::make_shared<WebSocketPeer>(std::move(socket), hub, id);
    peers[id] = peer;
    peer->Start();
  }

  std::shared_ptr<WebSocketPeer> Find(PeerId id) {
    auto found = peers.find(id);
    return found == peers.end() ? nullptr : found->second.lock();
  }

  // Torn down from the bottom: the acceptor, then the context with every connection in it.
  WebSocketHub hub;
  // Destroying the context destroys the handlers and with them the last peers, whose destructors
  // still count down in the hub. The hub must therefore be declared before it.
  asio::io_context io{1};
  std::optional<tcp::acceptor> acceptor;
  std::map<PeerId, std::weak_ptr<WebSocketPeer>> peers;
  PeerId nextPeer = 1;
  int maxPeers = 0;
};

WebSocketServerTransport::WebSocketServerTransport() : _impl(std::make_unique<Impl>()) {}

WebSocketServerTransport::~WebSocketServerTransport() { Close(); }

bool WebSocketServerTransport::Listen(const std::string& address, std::uint16_t port, int maxPeers) {
  if (_impl->acceptor) return false;
  beast::error_code code;
  // Accepts only a numeric IP address; host names are not looked up.
  const asio::ip::address host = asio::ip::make_address(address, code);
  if (code) return false;
  tcp::acceptor& acceptor = _impl->acceptor.emplace(_impl->io);
  const tcp::endpoint endpoint{host, port};
  // Each call returns its error code, so the chain stops at the first failure. The acceptor is
  // then reset, as a leftover one would make the next Listen refuse.
  if (acceptor.open(endpoint.protocol(), code) || acceptor.set_option(asio::socket_base::reuse_address(true), code) ||
      acceptor.bind(endpoint, code) || acceptor.listen(asio::socket_base::max_listen_connections, code)) {
    _impl->acceptor.reset();
    return false;
  }
  _impl->maxPeers = maxPeers;
  _impl->Accept();
  return true;
}

std::uint16_t WebSocketServerTransport::ListenPort() const {
  return _impl->acceptor ? _impl->acceptor->local_endpoint().port() : 0;
}

// The delivery kind is ignored, since everything travels over TCP, reliably and in order.
void WebSocketServerTransport::Send(PeerId peer, std::span<const std::uint8_t> packet, Delivery) {
  if (packet.size() > _impl->hub.MaxPacketSize) return;
  if (auto found = _impl->Find(peer)) found->Send(packet);
}

bool WebSocketServerTransport::Poll(TransportEvent& event) {
  // A context that has run out of work stays stopped, and poll would then do nothing until
  // restarted.
  _impl->io.restart();
  _impl->io.poll();
  auto& events = _impl->hub.Events;
  if (events.empty()) return false;
  event = std::move(events.front());
  events.pop_front();
  if (event.Type == TransportEvent::Kind::Disconnected) _impl->peers.erase(event.Peer);
  return true;
}

void WebSocketServerTransport::Disconnect(PeerId peer) {
  if (auto found = _impl->Find(peer)) found->Leave();
}

// Runs handlers that are ready, without waiting. Events they raise stay queued for Poll.
void WebSocketServerTransport::Flush() {
  _impl->io.restart();
  _impl->io.poll();
}

void WebSocketServerTransport::Close() {
  if (!_impl->acceptor && _impl->peers.empty()) return;
  if (_impl->acceptor) {
    beast::error_code ignored;
    _impl->acceptor->close(ignored);
  }
  for (auto& [id, weak] : _impl->peers)
    if (auto peer = weak.lock()) peer->Leave();
  // Let what is queued go out, for a bounded time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CloseWaitMilliseconds);
  _impl->io.restart();
  // Open falls to zero when the last peer object is destroyed, which ends the wait early.
  while (_impl->hub.Open > 0 && std::chrono::steady_clock::now() < deadline) {
    _impl->io.run_for(std::chrono::milliseconds(10));
  }
  auto fresh = std::make_unique<Impl>();
  // All else starts over: numbering returns to 1 and undelivered events are lost.
  fresh->hub.MaxPacketSize = _impl->hub.MaxPacketSize;
  _impl = std::move(fresh);  // every connection ends with the old context; no event is raised
}

std::size_t WebSocketServerTransport::MaxPacketSize() const { return _impl->hub.MaxPacketSize; }

void WebSocketServerTransport::SetMaxPacketSize(std::size_t bytes) { _impl->hub.MaxPacketSize = bytes; }

int WebSocketServerTransport::OpenConnections() const { return _impl->hub.Open; }

}  // namespace Gearvolt
