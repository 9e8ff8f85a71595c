/*
 * Relays UDP both ways on one thread that polls the public sockets and one upstream socket per
 * client. What arrives goes through Hold, which drops it or queues it with a due time, and SendDue
 * sends what is due and tells the loop how long the next poll may sleep. A client's own upstream
 * socket gives it a port of its own towards the server, so an answer's socket names its client.
 * The routes and their counts are shared with callers of Traffic under a lock, while the queue
 * belongs to the thread alone.
 */
#include "apps/Bench/UdpRelay.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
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

std::string KeyOf(const sockaddr_in& address) {
  char ip[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address.sin_addr, ip, sizeof ip);
  return std::string(ip) + ":" + std::to_string(ntohs(address.sin_port));
}

int BoundSocket(const sockaddr_in& address) {
  // The sockets must not block: the readers below loop until a receive fails, which is how they
  // learn that a socket is empty.
  const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) return -1;
  if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(socket);
    return -1;
  }
  return socket;
}

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

UdpRelay::UdpRelay(RelaySettings settings) : _settings(std::move(settings)) {
  _ready = true;
  for (int port = _settings.FirstPort; port <= _settings.LastPort; ++port) {
    const int socket = BoundSocket(Address(_settings.PublicAddress, port));
    // One port that can't be bound clears the ready flag, yet the other ports stay bound and the
    // thread still starts.
    if (socket < 0) _ready = false;
    if (socket >= 0) _publicSockets[port] = socket;
  }
  // Started last, as Run reads the map of public sockets without a lock and it must be complete by
  // then.
  _thread = std::thread([this] { Run(); });
}

UdpRelay::~UdpRelay() {
  // The loop sees the flag after a poll of at most 50 ms. The sockets are closed only after the
  // join, since the thread uses them until it ends.
  _stopping = true;
  _thread.join();
  for (const auto& [port, socket] : _publicSockets) ::close(socket);
  for (const auto& [key, route] : _routes) ::close(route.Upstream);
}

std::map<std::string, ClientTraffic> UdpRelay::Traffic() const {
  // The relay thread may be adding a route or counting at this moment, so the copy is made under
  // the lock.
  std::lock_guard<std::mutex> lock(_counting);
  std::map<std::string, ClientTraffic> traffic;
  for (const auto& [key, route] : _routes) traffic[key] = route.Counted;
  return traffic;
}

void UdpRelay::Run() {
  std::vector<pollfd> watched;
  std::vector<std::pair<int, Route*>> owners;  // a public port, or the route of an upstream socket
  // SendDue sits in the loop's step so that it also runs after the continue below, when poll times
  // out with nothing to read.
  for (int wait = 50; !_stopping; wait = SendDue(50)) {
    watched.clear();
    owners.clear();
    for (const auto& [port, socket] : _publicSockets) {
      watched.push_back({socket, POLLIN, 0});
      owners.emplace_back(port, nullptr);
    }
    // Both lists are rebuilt each pass, index for index, as FromClient may have added a route.
    // Adding to a std::map moves no element, so the Route pointers stay good during the pass.
    for (auto& [key, route] : _routes) {
      watched.push_back({route.Upstream, POLLIN, 0});
      owners.emplace_back(0, &route);
    }
    if (::poll(watched.data(), watched.size(), wait) <= 0) continue;
    for (std::size_t index = 0; index < watched.size(); ++index) {
      if (!(watched[index].revents & POLLIN)) continue;
      if (owners[index].second) {
        FromServer(*owners[index].second);
      } else {
        FromClient(watched[index].fd, owners[index].first);
      }
    }
  }
}

void UdpRelay::FromClient(int publicSocket, int port) {
  std::uint8_t bytes[65536];
  sockaddr_in from{};
  socklen_t length = sizeof from;
  for (;;) {
    const ssize_t size = ::recvfrom(publicSocket, bytes, sizeof bytes, 0, reinterpret_cast<sockaddr*>(&from), &length);
    if (size < 0) return;
    const std::string key = KeyOf(from);
    std::lock_guard<std::mutex> lock(_counting);
    auto found = _routes.find(key);
    if (found == _routes.end()) {
      // Port 0 lets the system pick a free port for the new client's upstream socket.
      Route route{.Upstream = BoundSocket(Address("0.0.0.0", 0)), .Public = publicSocket, .Client = from};
      if (route.Upstream < 0) return;
      found = _routes.emplace(key, route).first;
    }
    Route& route = found->second;
    Hold(route.Upstream, Address(_settings.ServerAddress, port), bytes, static_cast<std::size_t>(size));
    route.Counted.UpBytes += size;
    ++route.Counted.UpDatagrams;
  }
}

void UdpRelay::FromServer(Route& route) {
  std::uint8_t bytes[65536];
  for (;;) {
    const ssize_t size = ::recv(route.Upstream, bytes, sizeof bytes, 0);
    if (size < 0) return;
    // The answer leaves by the public socket the client first wrote to, so it comes from an
    // address the client knows.
    Hold(route.Public, route.Client, bytes, static_cast<std::size_t>(size));
    std::lock_guard<std::mutex> lock(_counting);
    route.Counted.DownBytes += size;
    ++route.Counted.DownDatagrams;
  }
}

void UdpRelay::Hold(int socket, const sockaddr_in& to, const std::uint8_t* bytes, std::size_t size) {
  // The draw is at least 0 and below 1: a fraction of 0 drops nothing, 0.1 about one in ten, and 1
  // everything.
  if (std::uniform_real_distribution<double>(0.0, 1.0)(_chance) < _settings.LossFraction) {
    ++_dropped;
    return;
  }
  // The bytes are copied because the caller reads the next datagram into the same buffer.
  _held.push_back({Now() + _settings.DelaySeconds, socket, to, std::vector<std::uint8_t>(bytes, bytes + size)});
}

int UdpRelay::SendDue(int longest) {
  const double now = Now();
  for (; !_held.empty() && _held.front().Due <= now; _held.pop_front()) {
    const Held& held = _held.front();
    ::sendto(held.Socket, held.Bytes.data(), held.Bytes.size(), 0, reinterpret_cast<const sockaddr*>(&held.To),
             sizeof held.To);
    ++_passed;
  }
  if (_held.empty()) return longest;
  // Rounded up so that poll doesn't wake just before the datagram is due: 12.3 ms becomes 13, and
  // 200 ms is cut to `longest`, 50 in Run.
  return std::clamp(static_cast<int>(std::ceil((_held.front().Due - now) * 1000.0)), 0, longest);
}

}  // namespace Gearvolt
