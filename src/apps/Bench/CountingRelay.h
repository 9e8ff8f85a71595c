#pragma once
/// Stands between match clients and their server and counts what passes. Clients reach it on
/// the public address; it passes each datagram unchanged to the same port of the server's own
/// address, and counts each client's datagrams and payload bytes both ways, on a thread of its
/// own. A datagram on the wire also carries 28 bytes of IPv4 and UDP headers.

#include <netinet/in.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Gearvolt {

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

class CountingRelay {
 public:
  CountingRelay(std::string publicAddress, std::string serverAddress, int firstPort, int lastPort);
  ~CountingRelay();
  CountingRelay(const CountingRelay&) = delete;
  CountingRelay& operator=(const CountingRelay&) = delete;

  /// Whether every public port was bound.
  [[nodiscard]] bool Ready() const { return _ready; }
  /// Each client's traffic so far, by its address and port.
  [[nodiscard]] std::map<std::string, ClientTraffic> Traffic() const;

 private:
  struct Route {
    int Upstream = -1;  // a socket of this client's own towards the server
    int Public = -1;
    sockaddr_in Client{};
    ClientTraffic Counted{};
  };

  void Run();
  void FromClient(int publicSocket, int port);
  void FromServer(Route& route);

  std::string _serverAddress;
  std::map<int, int> _publicSockets;     // port to socket
  std::map<std::string, Route> _routes;  // by client address and port
  mutable std::mutex _counting;
  std::atomic<bool> _stopping{false};
  bool _ready = false;
  std::thread _thread;
};

}  // namespace Gearvolt
