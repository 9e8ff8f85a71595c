#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <vector>

#include "apps/Bench/UdpRelay.h"

namespace Gearvolt {
namespace {

sockaddr_in Address(const char* ip, int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, ip, &address.sin_addr);
  return address;
}

// Owns one descriptor and closes it on destruction, so it must not be copied: two owners would
// close the same number twice.
struct Socket {
  explicit Socket(const sockaddr_in& at) : Fd(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    Bound = bind(Fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
  }
  ~Socket() { close(Fd); }
  /// The next datagram's size, or -1 after `milliseconds`.
  ssize_t Receive(sockaddr_in* from = nullptr, int milliseconds = 1000) const {
    pollfd wait{Fd, POLLIN, 0};
    // Zero means the time ran out and a negative value means poll failed; both come back as -1.
    if (poll(&wait, 1, milliseconds) <= 0) return -1;
    char bytes[2048];
    socklen_t length = sizeof(sockaddr_in);
    return recvfrom(Fd, bytes, sizeof bytes, 0, reinterpret_cast<sockaddr*>(from), from ? &length : nullptr);
  }
  void Send(const sockaddr_in& to, std::size_t size) const {
    const std::vector<char> bytes(size, 'x');
    sendto(Fd, bytes.data(), size, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }
  int Fd;
  bool Bound = false;
};

// Each client is counted on its own, both ways, and the wire adds 28 bytes a datagram.
TEST(CountingRelay, CountsEachClientBothWaysWithHeaders) {
  // The process id spreads the ports so that tests run side by side seldom meet: id 12345 gives
  // 29000 + 645 = 29645.
  const int port = 29000 + static_cast<int>(getpid() % 900);
  Socket server(Address("127.0.0.2", port));
  ASSERT_TRUE(server.Bound);
  UdpRelay relay({.FirstPort = port, .LastPort = port});
  ASSERT_TRUE(relay.Ready());
  Socket alice(Address("127.0.0.1", 0)), bob(Address("127.0.0.1", 0));
  const sockaddr_in relayed = Address("127.0.0.1", port);

  // Alice sends 100 and 50 bytes and hears 300 back for each; Bob sends 10 and hears nothing.
  for (std::size_t size : {100u, 50u}) {
    alice.Send(relayed, size);
    sockaddr_in from{};
    ASSERT_EQ(server.Receive(&from), static_cast<ssize_t>(size));
    server.Send(from, 300);
    ASSERT_EQ(alice.Receive(), 300);
  }
  bob.Send(relayed, 10);
  ASSERT_EQ(server.Receive(), 10);

  const std::map<std::string, ClientTraffic> traffic = relay.Traffic();
  ASSERT_EQ(traffic.size(), 2u);
  long upOnWire = 0, downOnWire = 0;
  std::vector<long> ups;
  for (const auto& [client, counted] : traffic) {
    upOnWire += counted.UpOnWire();
    downOnWire += counted.DownOnWire();
    ups.push_back(counted.UpBytes);
  }
  // Three datagrams went up, so 160 bytes of payload become 244 on the wire; the two replies below
  // make 656.
  EXPECT_EQ(upOnWire, 150 + 2 * 28 + 10 + 28);
  EXPECT_EQ(downOnWire, 600 + 2 * 28);
  // The map is ordered by client key, not by who sent first, so the counts are sorted before they
  // are compared.
  std::sort(ups.begin(), ups.end());
  EXPECT_EQ(ups, (std::vector<long>{10, 150}));
}

// As a bad network, it holds every datagram back for the delay and drops its share of them.
TEST(CountingRelay, HoldsBackAndDropsAsABadNetworkWould) {
  const int port = 28000 + static_cast<int>(getpid() % 900);
  Socket server(Address("127.0.0.2", port));
  ASSERT_TRUE(server.Bound);
  UdpRelay late({.FirstPort = port, .LastPort = port, .DelaySeconds = 0.3});
  ASSERT_TRUE(late.Ready());
  Socket alice(Address("127.0.0.1", 0));
  alice.Send(Address("127.0.0.1", port), 20);
  EXPECT_EQ(server.Receive(nullptr, 150), -1) << "a held datagram came early";
  EXPECT_EQ(server.Receive(nullptr, 2000), 20);

  Socket listener(Address("127.0.0.2", port + 1));
  UdpRelay lossy({.FirstPort = port + 1, .LastPort = port + 1, .LossFraction = 0.3});
  ASSERT_TRUE(lossy.Ready());
  constexpr int sent = 200;
  for (int datagram = 0; datagram < sent; ++datagram) alice.Send(Address("127.0.0.1", port + 1), 10);
  // The count ends at the first full second without a datagram, the default wait of Receive.
  int arrived = 0;
  while (listener.Receive() == 10) ++arrived;
  EXPECT_EQ(arrived, lossy.Passed());
  EXPECT_EQ(lossy.Passed() + lossy.Dropped(), sent);
  // A share of 0.3 of 200 means about 60 lost; the limits of 33 and 100 leave wide room for
  // chance.
  EXPECT_GT(lossy.Dropped(), sent / 6);
  EXPECT_LT(lossy.Dropped(), sent / 2);
}

// Worked through: 500 - 100 bytes in 5 - 1 datagrams make 512 up, and 2000 - 800 in 9 - 4 make
// 1340 down.
TEST(CountingRelay, TrafficSinceSubtractsEveryCounter) {
  const ClientTraffic later{500, 5, 2000, 9}, earlier{100, 1, 800, 4};
  const ClientTraffic window = later.Since(earlier);
  EXPECT_EQ(window.UpOnWire(), 400 + 4 * 28);
  EXPECT_EQ(window.DownOnWire(), 1200 + 5 * 28);
}

}  // namespace
}  // namespace Gearvolt
