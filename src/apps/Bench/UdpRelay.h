#pragma once
/// Stands between match clients and their server, on a thread of its own: clients reach it on
/// the public address, and it passes each datagram on to the same port of the server's own
/// address. It counts each client's datagrams and payload bytes both ways, and can play a bad
/// network, holding every datagram back a while and dropping some.

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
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
  double DelaySeconds = 0.0;
  double LossFraction = 0.0;
};

/// One client's traffic through the relay, as payload bytes and datagrams.
struct ClientTraffic {
  long UpBytes = 0, UpDatagrams = 0;
  long DownBytes = 0, DownDatagrams = 0;

  static constexpr int HeaderBytes = 20 + 8;  // IPv4 without options, then UDP
  [[nodiscard]] long UpOnWire() const { return UpBytes + UpDatagrams * HeaderBytes; }
  [[nodiscard]] long DownOnWire() const { return DownBytes + DownDatagrams * HeaderBytes; }
  [[nodiscard]] ClientTraffic Since(const ClientTraffic& earlier) const {
    return {UpBytes - earlier.UpBytes, UpDatagrams - earlier.UpDatagrams, DownBytes - earlier.DownBytes,
            DownDatagrams - earlier.DownDatagrams};
  }
};

class UdpRelay {
 public:
  explicit UdpRelay(RelaySettings settings);
  ~UdpRelay();
  UdpRelay(const UdpRelay&) = delete;
  UdpRelay& operator=(const UdpRelay&) = delete;

  /// Whether every public port was bound.
  [[nodiscard]] bool Ready() const { return _ready; }
  /// Datagrams sent on, and dropped, both ways.
  [[nodiscard]] long Passed() const { return _passed; }
  [[nodiscard]] long Dropped() const { return _dropped; }
  /// Each client's traffic so far, dropped datagrams included, by its address and port.
  [[nodiscard]] std::map<std::string, ClientTraffic> Traffic() const;

 private:
  struct Route {
    int Upstream = -1;  // a socket of this client's own towards the server
    int Public = -1;
    sockaddr_in Client{};
    ClientTraffic Counted{};
  };
  struct Held {
    double Due = 0.0;
    int Socket = -1;
    sockaddr_in To{};
    std::vector<std::uint8_t> Bytes;
  };

  void Run();
  void FromClient(int publicSocket, int port);
  void FromServer(Route& route);
  void Hold(int socket, const sockaddr_in& to, const std::uint8_t* bytes, std::size_t size);
  /// Sends what is due; the milliseconds until the next held datagram is, at most `longest`.
  int SendDue(int longest);

  RelaySettings _settings;
  std::map<int, int> _publicSockets;     // port to socket
  std::map<std::string, Route> _routes;  // by client address and port
  std::deque<Held> _held;                // in the order they are due, as the delay is one
  std::mt19937 _chance{20260120};
  mutable std::mutex _counting;
  std::atomic<bool> _stopping{false};
  std::atomic<long> _passed{0};
  std::atomic<long> _dropped{0};
  bool _ready = false;
  std::thread _thread;
};

}  // namespace Gearvolt
