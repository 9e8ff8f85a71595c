/*
 * Forwards UDP datagrams both ways between clients and a server, sending each one late and losing
 * some at random. The constructor binds the public sockets and then starts one thread; from there
 * on that thread alone reads the sockets, fills the routes and the queue, and sends, so none of
 * these has a lock. Each pass polls, takes what has arrived through FromClient and FromServer into
 * Hold, then lets SendDue send what is due.
 */
#include "UdpRelay.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>

namespace Gearvolt {
namespace {

sockaddr_in Address(const std::string& ip, int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, ip.c_str(), &address.sin_addr);
  return address;
}

int BoundSocket(const sockaddr_in& at) {
  // Non-blocking, because the read loops run until a read fails; a blocking socket would hang the
  // relay thread there.
  const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) return -1;
  if (bind(socket, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
    close(socket);
    return -1;
  }
  return socket;
}

}  // namespace

UdpRelay::UdpRelay(RelaySettings settings) : _settings(std::move(settings)) {
  _ready = true;
  for (int port = _settings.FirstPort; port <= _settings.LastPort; ++port) {
    const int socket = BoundSocket(Address(_settings.PublicAddress, port));
    _ready = _ready && socket >= 0;
    if (socket >= 0) _publicSockets[port] = socket;
  }
  _thread = std::thread([this] { Run(); });
}

UdpRelay::~UdpRelay() {
  _stopping = true;
  // Joined before any close, since the thread uses these sockets until Run returns. Datagrams
  // still held are discarded.
  _thread.join();
  for (const auto& [port, socket] : _publicSockets) close(socket);
  for (const auto& [key, route] : _routes) close(route.Upstream);
}

double UdpRelay::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void UdpRelay::Run() {
  while (!_stopping) {
    std::vector<pollfd> waits;
    std::vector<int> ports;
    for (const auto& [port, socket] : _publicSockets) {
      waits.push_back({socket, POLLIN, 0});
      ports.push_back(port);
    }
    std::vector<const Route*> routes;
    // Pointers into _routes stay good while FromClient inserts, as std::map never moves its
    // elements. A new route is first polled on the next pass.
    for (const auto& [key, route] : _routes) {
      waits.push_back({route.Upstream, POLLIN, 0});
      routes.push_back(&route);
    }
    // The 2 ms timeout lets held datagrams go out, and a stop be noticed, while nothing arrives.
    poll(waits.data(), waits.size(), 2);
    for (std::size_t i = 0; i < waits.size(); ++i) {
      if (!(waits[i].revents & POLLIN)) continue;
      // Public sockets come first in waits: with 2 ports, index 2 is routes[0].
      if (i < ports.size()) {
        FromClient(waits[i].fd, ports[i]);
      } else {
        FromServer(*routes[i - ports.size()]);
      }
    }
    SendDue();
  }
}

void UdpRelay::FromClient(int publicSocket, int port) {
  std::uint8_t bytes[65536];
  for (;;) {
    sockaddr_in from{};
    socklen_t length = sizeof from;
    const ssize_t n = recvfrom(publicSocket, bytes, sizeof bytes, 0, reinterpret_cast<sockaddr*>(&from), &length);
    if (n < 0) return;
    const std::string key = std::to_string(from.sin_addr.s_addr) + ":" + std::to_string(from.sin_port);
    Route& route = _routes[key];
    if (route.Upstream < 0) {
      route.Public = publicSocket;
      route.Client = from;
      // Port 0 lets the system pick a free port, so the server sees a separate source port for
      // this route and its replies come back on this socket.
      route.Upstream = BoundSocket(Address(_settings.PublicAddress, 0));
      const sockaddr_in server = Address(_settings.ServerAddress, port);
      connect(route.Upstream, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    }
    // The empty address has no AF_INET family, which tells SendDue to use send() on the connected
    // socket.
    Hold(route.Upstream, {}, bytes, static_cast<std::size_t>(n));
  }
}

void UdpRelay::FromServer(const Route& route) {
  std::uint8_t bytes[65536];
  for (;;) {
    const ssize_t n = recv(route.Upstream, bytes, sizeof bytes, 0);
    if (n < 0) return;
    Hold(route.Public, route.Client, bytes, static_cast<std::size_t>(n));
  }
}

void UdpRelay::Hold(int socket, const sockaddr_in& to, const std::uint8_t* bytes, std::size_t size) {
  if (std::uniform_real_distribution<double>(0.0, 1.0)(_chance) < _settings.LossFraction) {
    ++_dropped;
    return;
  }
  _held.push(Held{Now() + _settings.DelaySeconds, socket, to, std::vector<std::uint8_t>(bytes, bytes + size)});
}

void UdpRelay::SendDue() {
  const double now = Now();
  while (!_held.empty() && _held.top().Due <= now) {
    const Held& held = _held.top();
    if (held.To.sin_family == AF_INET) {
      sendto(held.Socket, held.Bytes.data(), held.Bytes.size(), 0, reinterpret_cast<const sockaddr*>(&held.To),
             sizeof held.To);
    } else {
      send(held.Socket, held.Bytes.data(), held.Bytes.size(), 0);
    }
    ++_passed;
    // Popped last, since held refers to the queue's top element.
    _held.pop();
  }
}

}  // namespace Gearvolt
