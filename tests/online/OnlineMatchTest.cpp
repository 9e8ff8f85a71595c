/*
 * Plays whole online matches between two real drive clients and a real backend, and compares what
 * each player's screen tells with the other's. The players, the backend and its match servers run
 * as processes of their own in real time, so a test polls in short waits with an upper limit
 * instead of expecting a state at once. The match tests start the backend, then join both players,
 * then search with both, in that order. Small helpers turn widget texts into rows and numbers for
 * the checks. Further tests kill a server, a player or the backend in mid-match, and the last one
 * speaks raw HTTP to the backend's port.
 */
#include <arpa/inet.h>
#include <sys/socket.h>

#include <chrono>

#include "OnlineFixture.h"

namespace Gearvolt {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// A constant, not a preprocessor block round the tests, so that they still compile in a sanitised
// build. Only the WholeMatch tests ask for it; the others run in either build.
constexpr bool FullSpeed = false;
#else
constexpr bool FullSpeed = true;
#endif

/// The other human in a player's match.
std::optional<SeenRobot> Opponent(Player& player) {
  for (const SeenRobot& robot : player.Robots()) {
    // With two humans in the match, whoever is neither a bot nor the player's own robot is the
    // other one. The result is empty while that robot is not listed, so callers poll.
    if (!robot.Bot && !robot.Local) return robot;
  }
  return std::nullopt;
}

/// One row of the result table as a player reads it.
std::vector<std::string> Table(Player& player) {
  const std::vector<std::string> names = player.Texts("Name");
  const std::vector<std::string> kills = player.Texts("Kills");
  const std::vector<std::string> deaths = player.Texts("Deaths");
  std::vector<std::string> rows;
  // Stops at six rows because the "Kills" texts go on with the player's own line, which
  // ExpectedPrize reads. The size checks keep the index in range when the three lists differ in
  // length.
  for (std::size_t i = 0; i < 6 && i < names.size() && i < kills.size() && i < deaths.size(); ++i) {
    rows.push_back(names[i] + " " + kills[i] + " " + deaths[i]);
  }
  return rows;
}

int Number(const std::string& text) {
  // Skips any leading words or signs and reads the first run of digits: "+60" gives 60. A text
  // without digits gives -1, which no count can equal.
  const std::size_t digit = text.find_first_of("0123456789");
  return digit == std::string::npos ? -1 : std::atoi(text.c_str() + digit);
}

/// What a player's prize must be: its place in the table and its kills, as the shipped balance pays.
int ExpectedPrize(Player& player) {
  const std::vector<std::string> ranks = player.Texts("Rank");
  const std::vector<std::string> kills = player.Texts("Kills");
  // The player's own line comes after the six rows of the table, so it is the last of at least
  // seven texts. With fewer, back() would read a table row or nothing at all.
  if (ranks.size() < 7 || kills.size() < 7) return -1;
  const int rank = Number(ranks.back());
  // Second place with three kills pays 50 + 60 + 10 * 3 = 140; fourth place with none pays just
  // the 50.
  const int placement = rank == 1 ? 100 : rank == 2 ? 60 : rank == 3 ? 30 : 0;
  return 50 + placement + 10 * Number(kills.back());
}

// The parameter goes to StartBackend as `badNetwork`, so each TEST_P runs once directly and once
// through the relay.
class WholeMatch : public OnlineMatch, public ::testing::WithParamInterface<bool> {};

TEST_P(WholeMatch, TwoPlayersAreMatchedSeeEachOtherMoveAndEndWithTheSameTable) {
  if (!FullSpeed) GTEST_SKIP() << "a sanitised build plays a few frames a second: too slow to fight in real time";
  StartBackend(45, GetParam());
  Player& alice = Join();
  Player& bob = Join();
  ASSERT_TRUE(alice.WaitFor("CoinLabel", 30.0));
  // Read before the match as the base for the last coin check, which expects exactly this plus the
  // prize.
  const int coins = Number(alice.Widget("CoinLabel")->Text);
  ASSERT_TRUE(SearchTogether()) << Backend->Errors();
  ASSERT_EQ(MatchServers().size(), 1u) << "one server for the match";
  // A bot may have beaten one of them to it: wait for both to be back.
  std::optional<SeenRobot> aliceSeen, bobSeen;
  // Up to 60 waits of a quarter second, about 15 seconds. Me() is part of the condition because
  // the checks below dereference it.
  for (int i = 0; i < 60 && !(aliceSeen && bobSeen && alice.Me() && bob.Me()); ++i) {
    alice.Wait(0.25);
    aliceSeen = Opponent(bob);
    bobSeen = Opponent(alice);
  }
  ASSERT_TRUE(aliceSeen && bobSeen) << "each sees the other";
  // Both peers know a robot by the same id; the drive below relies on this when it looks up
  // Alice's robot on Bob's side.
  EXPECT_EQ(aliceSeen->Id, alice.Me()->Id);
  EXPECT_EQ(bobSeen->Id, bob.Me()->Id);

  // Alice drives, trying another way whenever a wall or a portal takes her; Bob watches her robot.
  // Robots drive at about 5 m/s: a jump shows as a step at four times that speed or more. A portal moves
  // a robot in one snap by design; that way is left for another.
  float moved = 0.0f, seenMoved = 0.0f, fastest = 0.0f;
  int stalls = 0;
  const float ways[][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  for (int attempt = 0; attempt < 8; ++attempt) {  // twice round: a portal may have moved her on
    const auto& way = ways[attempt % 4];
    const SeenRobot start = *alice.Me();
    std::optional<SeenRobot> last = bob.Robot(start.Id);
    SeenRobot own = start;
    alice.Steer(way[0], way[1]);
    // Each way starts its figures afresh, so the checks after the loop judge only the last way
    // tried.
    seenMoved = fastest = 0.0f;
    stalls = 0;
    bool snapped = false;
    auto then = std::chrono::steady_clock::now();
    // Twenty samples of a tenth of a second are about two seconds, or some 10 m at full speed. If
    // Bob does not see her at the start, no sample is taken.
    for (int sample = 0; sample < 20 && last; ++sample) {
      bob.Wait(0.1);
      const std::optional<SeenRobot> seen = bob.Robot(start.Id);
      const std::optional<SeenRobot> mine = alice.Me();
      const auto now = std::chrono::steady_clock::now();
      if (!seen || !mine) break;
      const float step = std::hypot(seen->X - last->X, seen->Z - last->Z);
      const float ownStep = std::hypot(mine->X - own.X, mine->Z - own.Z);
      // At 5 m/s a sample covers about half a metre, so 4 m in one is a snap. Leaving before the
      // sums below keeps it out of `fastest`.
      if (ownStep > 4.0f) {
        snapped = true;
        break;
      }
      seenMoved += step;
      // Divides by the measured time, since the questions to both clients add to the tenth of a
      // second: 0.6 m in 0.12 s is 5 m/s.
      fastest = std::max(fastest, step / std::chrono::duration<float>(now - then).count());
      // Still on Bob's screen while Alice's own robot goes on.
      stalls += sample >= 3 && step < 0.02f && ownStep > 0.1f ? 1 : 0;
      // Both positions and the time move on together, so the next steps and speed cover the same
      // interval.
      last = seen;
      own = *mine;
      then = now;
    }
    alice.Steer(0, 0);
    if (snapped) {
      bob.Wait(1.0);  // Bob sees the snap a delay later, before the next way is watched
      continue;
    }
    const SeenRobot end = *alice.Me();
    // The straight distance from start to end; driving against a wall leaves it small, and the
    // next way is tried.
    moved = std::hypot(end.X - start.X, end.Z - start.Z);
    if (moved > 3.0f) break;
  }
  ASSERT_GT(moved, 3.0f) << "Alice could drive somewhere";
  // Bob's view lags, so the last stretch of her drive may fall outside the samples: for 10 m
  // driven, more than 6 m seen is enough.
  EXPECT_GT(seenMoved, moved * 0.6f) << "Bob saw her move";
  EXPECT_LT(fastest, 20.0f) << "without jumps";
  EXPECT_LE(stalls, 6) << "and without stalls";

  ASSERT_TRUE(alice.WaitFor("ResultLabel", 90.0));
  ASSERT_TRUE(bob.WaitFor("ResultLabel", 10.0));
  const std::vector<std::string> table = Table(alice);
  EXPECT_EQ(table.size(), 6u);
  EXPECT_EQ(table, Table(bob)) << "one match, one table";
  // Worked out before the claim, because it reads the result screen that the claim leaves.
  const int prize = ExpectedPrize(alice);
  EXPECT_EQ(Number(alice.Widget("PrizeLabel")->Text), prize);
  EXPECT_EQ(Number(bob.Widget("PrizeLabel")->Text), ExpectedPrize(bob));
  ASSERT_TRUE(alice.Tap("ClaimButton"));
  ASSERT_TRUE(alice.WaitFor("BattleButton", 15.0));
  alice.Wait(3.0);
  EXPECT_EQ(Number(alice.Widget("CoinLabel")->Text), coins + prize) << "her own prize, kept";

  bool serverLeft = false;
  // At most 120 waits of a quarter second, about 30 seconds; Alice's client serves only as the
  // timer.
  for (int i = 0; i < 120 && !serverLeft; ++i) {
    serverLeft = MatchServers().empty();
    if (!serverLeft) alice.Wait(0.25);
  }
  EXPECT_TRUE(serverLeft) << "the match server exits once its match is over";
}

/// Renames the player through the profile panel, as a player does before a first match.
bool Rename(Player& player, const std::string& name) {
  // Every step needs the panel or field that the step before opened, so the first failure ends the
  // renaming.
  if (!player.WaitFor("ProfileCard", 30.0) || !player.Tap("ProfileCard")) return false;
  if (!player.WaitFor("NicknameField", 5.0) || !player.Tap("NicknameField")) return false;
  player.Ask("type " + name);
  if (!player.Tap("ApplyNameButton")) return false;
  player.Wait(0.5);
  return player.Tap("CloseProfilePanelButton");
}

/// The names of what the player's screen shows, for a failure's message.
std::string Shown(Player& player) {
  std::string names;
  for (const SeenWidget& widget : player.Screen()) names += widget.Name + " ";
  return names;
}

/// The player's kill feed, line by line, for a failure's message.
std::string Feed(Player& player) {
  const std::vector<std::string> killers = player.Texts("KillerName");
  const std::vector<std::string> deads = player.Texts("DeadName");
  std::string lines;
  for (std::size_t i = 0; i < killers.size() && i < deads.size(); ++i) lines += killers[i] + " > " + deads[i] + "; ";
  return lines;
}

/// The kills that a player's result table gives the row of `name`.
int KillsOf(Player& player, const std::string& name) {
  const std::vector<std::string> names = player.Texts("Name");
  const std::vector<std::string> kills = player.Texts("Kills");
  // A name without a row gives -1, so a check for at least one kill fails on it too.
  for (std::size_t i = 0; i < names.size() && i < kills.size(); ++i) {
    if (names[i] == name) return Number(kills[i]);
  }
  return -1;
}

TEST_P(WholeMatch, PlayersOnADedicatedServerKillEachOtherAndBothScreensTellIt) {
  if (!FullSpeed) GTEST_SKIP() << "a sanitised build plays a few frames a second: too slow to hunt in real time";
  StartBackend(100, GetParam());
  Player& alice = Join();
  Player& bob = Join();
  // The names are set before the search because the kill feed and the table are searched by them
  // later.
  ASSERT_TRUE(Rename(alice, "Alice"));
  ASSERT_TRUE(Rename(bob, "Bob"));
  ASSERT_TRUE(SearchTogether()) << Backend->Errors();
  ASSERT_TRUE(Hunt(alice, bob, 60.0)) << "Alice kills Bob";
  // At least one, not exactly one: she may have wrecked bots on the way to Bob.
  EXPECT_GE(Number(alice.Widget("KillCountLabel")->Text), 1) << "and her screen counts it";
  for (Player* player : {&alice, &bob}) EXPECT_TRUE(player->FeedShows("Alice", "Bob")) << Feed(*player);
  ASSERT_TRUE(Hunt(bob, alice, 60.0)) << "Bob kills Alice";
  EXPECT_GE(Number(bob.Widget("KillCountLabel")->Text), 1);
  for (Player* player : {&alice, &bob}) EXPECT_TRUE(player->FeedShows("Bob", "Alice")) << Feed(*player);

  ASSERT_TRUE(alice.WaitFor("ResultLabel", 90.0)) << Shown(alice);
  ASSERT_TRUE(bob.WaitFor("ResultLabel", 10.0)) << Shown(bob);
  for (Player* player : {&alice, &bob}) {
    EXPECT_GE(KillsOf(*player, "Alice"), 1) << "both tables count Alice's kill";
    EXPECT_GE(KillsOf(*player, "Bob"), 1) << "and Bob's";
    EXPECT_EQ(Number(player->Widget("PrizeLabel")->Text), ExpectedPrize(*player)) << "the kills pay";
  }
}

INSTANTIATE_TEST_SUITE_P(Network, WholeMatch, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& network) {
                           // Becomes the last part of the test's name, so a failure tells which
                           // network it ran on.
                           return network.param ? "DelayedAndLossy" : "Loopback";
                         });

TEST_F(OnlineMatch, KillingTheServerSendsEveryPlayerBackToTheMenuWithTheirSaves) {
  StartBackend(60);
  Player& alice = Join();
  Player& bob = Join();
  ASSERT_TRUE(alice.WaitFor("CoinLabel", 30.0));
  const std::string coins = alice.Widget("CoinLabel")->Text;
  ASSERT_TRUE(SearchTogether()) << Backend->Errors();
  const std::vector<pid_t> servers = MatchServers();
  ASSERT_EQ(servers.size(), 1u);
  // SIGKILL cannot be caught, so the server has no chance to say goodbye and the clients must
  // notice the loss themselves.
  kill(servers.front(), SIGKILL);
  for (Player* player : {&alice, &bob}) {
    ASSERT_TRUE(player->WaitFor("ConnectionMessage", 12.0)) << "the lost connection is told";
    EXPECT_EQ(player->Widget("ConnectionMessage")->Text, "CONNECTION LOST");
  }
  for (Player* player : {&alice, &bob}) EXPECT_TRUE(player->WaitFor("BattleButton", 10.0)) << "back in the menu";
  alice.Wait(1.0);
  EXPECT_EQ(alice.Widget("CoinLabel")->Text, coins);
  EXPECT_FALSE(Backend->Ended()) << "the backend carries on";
}

TEST_F(OnlineMatch, APlayerWhoDiesLeavesTheOtherPlayingToTheEnd) {
  StartBackend(40);
  Player& alice = Join();
  Player& bob = Join();
  ASSERT_TRUE(SearchTogether()) << Backend->Errors();
  // Taken while Bob's client still runs; once killed it can no longer be asked.
  const int bobId = bob.Me()->Id;
  bob.Process().Signal(SIGKILL);
  bool gone = false;
  for (int i = 0; i < 40 && !gone; ++i) {
    gone = !alice.Robot(bobId);
    if (!gone) alice.Wait(0.25);
  }
  ASSERT_TRUE(gone) << "Bob's robot leaves with him";
  const std::string clock = alice.Widget("ClockLabel")->Text;
  // Seven more seconds give the robot time to reappear and the clock time to change.
  alice.Wait(7.0);
  EXPECT_FALSE(alice.Robot(bobId)) << "and never comes back";
  EXPECT_NE(alice.Widget("ClockLabel")->Text, clock) << "while the clock runs on";
  EXPECT_FALSE(alice.Widget("ConnectionMessage"));
  ASSERT_TRUE(alice.WaitFor("ResultLabel", 60.0)) << "Alice plays to the end";
  bool serverLeft = false;
  for (int i = 0; i < 120 && !serverLeft; ++i) {
    serverLeft = MatchServers().empty();
    if (!serverLeft) alice.Wait(0.25);
  }
  EXPECT_TRUE(serverLeft);
}

TEST_F(OnlineMatch, KillingTheBackendLeavesTheMatchPlayingToItsEnd) {
  StartBackend(30);
  Player& alice = Join();
  Player& bob = Join();
  ASSERT_TRUE(SearchTogether()) << Backend->Errors();
  const std::vector<pid_t> servers = MatchServers();
  ASSERT_EQ(servers.size(), 1u);
  Backend->Signal(SIGKILL);
  Backend->Wait();
  for (Player* player : {&alice, &bob}) {
    EXPECT_TRUE(player->WaitFor("ResultLabel", 60.0)) << "the match needs no backend";
    EXPECT_FALSE(player->Widget("ConnectionMessage"));
  }
  bool serverLeft = false;
  for (int i = 0; i < 120 && !serverLeft; ++i) {
    // Signal 0 delivers nothing and only tests whether the process exists. The id was saved
    // earlier, since the backend whose servers MatchServers lists is dead by now.
    serverLeft = kill(servers.front(), 0) != 0;
    if (!serverLeft) alice.Wait(0.25);
  }
  EXPECT_TRUE(serverLeft) << "its server still leaves when the match is over";
}

/// Sends `request` on a fresh connection and returns the status line of the answer.
std::string StatusLine(int port, const std::string& request) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  // Without this limit a silent backend would block recv for good; after five seconds the answer
  // stays empty and fails the comparison.
  timeval limit{5, 0};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  std::string answer;
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    // MSG_NOSIGNAL turns a write to a connection the backend has already closed into an error
    // instead of a SIGPIPE that would end the test program.
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    char buffer[256];
    const ssize_t n = recv(socket, buffer, sizeof buffer, 0);
    if (n > 0) answer.assign(buffer, static_cast<std::size_t>(n));
  }
  close(socket);
  // Cuts at the first line end; without one, find gives npos and the whole answer is returned.
  return answer.substr(0, answer.find("\r\n"));
}

TEST_F(OnlineMatch, TheBackendRefusesBadRequestsWhileIdleConnectionsStallNobody) {
  StartBackend(60);
  // The last colon is the one before the port, not the one after the scheme.
  const int port = std::atoi(Url.substr(Url.rfind(':') + 1).c_str());
  std::vector<int> idle;
  for (int i = 0; i < 8; ++i) {
    // These connections send nothing and stay open until every case has been answered, so a
    // backend that waited on one of them would show as an empty status line.
    idle.push_back(::socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connect(idle.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  struct Case {
    std::string Request;
    std::string Status;
  } cases[] = {
      {"GET /health HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 200 OK"},
      {"this is no http at all\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"POST /v1/sign-in HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n", "HTTP/1.1 413 Payload Too Large"},
      {"GET /health HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(10000, 'a') + "\r\n\r\n",
       "HTTP/1.1 431 Request Header Fields Too Large"},
      {"POST /v1/sign-in HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\n{oops", "HTTP/1.1 400 Bad Request"},
  };
  // The 413 case announces 100000 bytes but sends none, so the refusal has to come from the header
  // alone. "{oops" is exactly the five bytes announced, so there the content is refused, not the
  // length. Forty characters keep the long header out of the message.
  for (const Case& c : cases) EXPECT_EQ(StatusLine(port, c.Request), c.Status) << c.Request.substr(0, 40);
  for (int socket : idle) close(socket);
}

}  // namespace
}  // namespace Gearvolt
