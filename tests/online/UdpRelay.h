#pragma once
// A bad network between match clients and their server: a UDP relay that holds every datagram
// back for a while and drops some, on a thread of its own. Clients reach it on the public address
// and port; it passes each datagram on to the same port of the server's own address.

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace Gearvolt {

struct RelaySettings {
  std::string PublicAddress = "127.0.0.1";
  std::string ServerAddress = "127.0.0.2";
  int FirstPort = 0;
  int LastPort = 0;
  /// Each way.
  double DelaySeconds = 0.1;
  double LossFraction = 0.05;
};

class UdpRelay {
 public:
  explicit UdpRelay(RelaySettings settings);
  ~UdpRelay();
  UdpRelay(const UdpRelay&) = delete;
  UdpRelay& operator=(const UdpRelay&) = delete;

  /// Whether every public port was bound.
  [[nodiscard]] bool Ready() const { return _ready; }
  [[nodiscard]] long Passed() const { return _passed; }
  [[nodiscard]] long Dropped() const { return _dropped; }

 private:
  struct Route {
    int Public = -1;    // the socket the client talks to
    int Upstream = -1;  // a socket of this client's own towards the server
    sockaddr_in Client{};
  };
  struct Held {
    double Due = 0.0;
    int Socket = -1;
    sockaddr_in To{};
    std::vector<std::uint8_t> Bytes;
    bool operator>(const Held& other) const { return Due > other.Due; }
  };

  void Run();
  void FromClient(int publicSocket, int port);
  void FromServer(const Route& route);
  void Hold(int socket, const sockaddr_in& to, const std::uint8_t* bytes, std::size_t size);
  void SendDue();
  [[nodiscard]] double Now() const;

  RelaySettings _settings;
  std::map<int, int> _publicSockets;     // port to socket
  std::map<std::string, Route> _routes;  // by client address and port
  std::priority_queue<Held, std::vector<Held>, std::greater<>> _held;
  std::mt19937 _chance{20260120};
  std::atomic<bool> _stopping{false};
  std::atomic<long> _passed{0};
  std::atomic<long> _dropped{0};
  bool _ready = false;
  std::thread _thread;
};

}  // namespace Gearvolt
