/*
 * Passes UDP datagrams between clients and a server and counts them for each client. One thread
 * polls the public sockets and one upstream socket per client; FromClient() creates a route on a
 * client's first datagram, and FromServer() sends replies back along it. Only that thread changes
 * the routes, and it takes the lock to add or count, while Traffic() takes the same lock to copy
 * the counts for other threads.
 */
#include "apps/Bench/CountingRelay.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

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
  // Non-blocking, because the receive loops below read until the socket is empty and rely on an
  // error to stop.
  const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) return -1;
  if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(socket);
    return -1;
  }
  return socket;
}

}  // namespace

CountingRelay::CountingRelay(std::string publicAddress, std::string serverAddress, int firstPort, int lastPort)
    : _serverAddress(std::move(serverAddress)) {
  _ready = true;
  for (int port = firstPort; port <= lastPort; ++port) {
    const int socket = BoundSocket(Address(publicAddress, port));
    // One port that cannot be bound marks the relay as not ready, but the others still work.
    if (socket < 0) _ready = false;
    if (socket >= 0) _publicSockets[port] = socket;
  }
  // Started last, when the public sockets are complete. They don't change afterwards, so the
  // thread reads them without a lock.
  _thread = std::thread([this] { Run(); });
}

CountingRelay::~CountingRelay() {
  // The thread must be gone before the sockets are closed, since it may still be using them. It
  // sees the flag within about 50 ms when idle.
  _stopping = true;
  _thread.join();
  for (const auto& [port, socket] : _publicSockets) ::close(socket);
  for (const auto& [key, route] : _routes) ::close(route.Upstream);
}

std::map<std::string, ClientTraffic> CountingRelay::Traffic() const {
  std::lock_guard<std::mutex> lock(_counting);
  std::map<std::string, ClientTraffic> traffic;
  for (const auto& [key, route] : _routes) traffic[key] = route.Counted;
  return traffic;
}

void CountingRelay::Run() {
  std::vector<pollfd> watched;
  // Runs parallel to the watched list, so the same index names a socket and its owner. Both are
  // rebuilt each turn, so a route added during the walk is watched from the next one.
  std::vector<std::pair<int, Route*>> owners;  // a public port, or the route of an upstream socket
  while (!_stopping) {
    watched.clear();
    owners.clear();
    for (const auto& [port, socket] : _publicSockets) {
      watched.push_back({socket, POLLIN, 0});
      owners.emplace_back(port, nullptr);
    }
    for (auto& [key, route] : _routes) {
      watched.push_back({route.Upstream, POLLIN, 0});
      owners.emplace_back(0, &route);
    }
    // The timeout lets the loop look at the stop flag even without traffic.
    if (::poll(watched.data(), watched.size(), 50) <= 0) continue;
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

void CountingRelay::FromClient(int publicSocket, int port) {
  // Larger than any UDP payload, so no datagram is cut short.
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
      // Each client gets its own upstream socket on a port the system picks. The server thus sees
      // the clients as separate addresses, and the socket a reply arrives on tells whose it is.
      Route route{.Upstream = BoundSocket(Address("0.0.0.0", 0)), .Public = publicSocket, .Client = from};
      if (route.Upstream < 0) return;
      found = _routes.emplace(key, route).first;
    }
    Route& route = found->second;
    // The server is reached on the same port number the client used: what comes in on 7801 goes to
    // the server's 7801.
    const sockaddr_in server = Address(_serverAddress, port);
    ::sendto(route.Upstream, bytes, static_cast<std::size_t>(size), 0, reinterpret_cast<const sockaddr*>(&server),
             sizeof server);
    // Counts the payload as received, without the IP and UDP headers.
    route.Counted.UpBytes += size;
    ++route.Counted.UpDatagrams;
  }
}

// Replies leave through the public socket the client first wrote to, so they come from the address
// it knows. The lock is taken only for counting, after the send.
void CountingRelay::FromServer(Route& route) {
  std::uint8_t bytes[65536];
  for (;;) {
    const ssize_t size = ::recv(route.Upstream, bytes, sizeof bytes, 0);
    if (size < 0) return;
    ::sendto(route.Public, bytes, static_cast<std::size_t>(size), 0, reinterpret_cast<const sockaddr*>(&route.Client),
             sizeof route.Client);
    std::lock_guard<std::mutex> lock(_counting);
    route.Counted.DownBytes += size;
    ++route.Counted.DownDatagrams;
  }
}

}  // namespace Gearvolt
