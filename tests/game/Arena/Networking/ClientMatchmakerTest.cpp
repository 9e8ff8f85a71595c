/*
 * Drives a client's search for a match with scripted ticket answers and simulated time. A test
 * sets what the ticket service will reply, starts the search, advances the peers it names to Play,
 * then reads polls and network state. A peer left out of Play stands still, which is how a slow
 * server is imitated. The matchmaking events are shared by the whole process, so a test takes its
 * handlers off again before its counters go out of scope. The last tests look at what a search
 * sends out: the ticket, the analytics event and the telemetry row.
 */
#include <gtest/gtest.h>

#include "game/Arena/Networking/Client/GoogleSheetsHandler.h"
#include "game/Data/Events/MatchmakingEvents.h"
#include "tests/game/Arena/MatchFixture.h"

namespace Gearvolt {
namespace {

// With onlyPvp false, a search that finds no server in time opens a local match and the phone
// becomes its host; with true it goes on waiting.
PeerOptions OnlinePvp(bool onlyPvp) {
  PeerOptions options;
  options.OnlyPvp = onlyPvp;
  return options;
}

// The port matters only for Found, so the other states leave it at 0.
ServerAssignment Status(AssignmentState state, std::uint16_t port = 0) { return {state, "memory", port, ""}; }

TEST(ClientMatchmaker, OnlineOnlyWithAFailedAssignmentStaysInTheSearch) {
  MemoryNetwork network;
  MatchPeer phone(network, OnlinePvp(true));
  phone.Tickets.Answer = Status(AssignmentState::Failed);
  phone.Matchmaker().StartMatchmaking();
  // Five seconds would hold further polls at the two-second interval, so a count of one shows that
  // polling stopped.
  Play(5.0f, phone);
  EXPECT_FALSE(phone.Network().IsListening()) << "no local match without the fall-back";
  EXPECT_EQ(phone.Tickets.Polls, 1) << "a failed assignment ends the polling";
}

TEST(ClientMatchmaker, ATimedOutTicketIsPolledEveryTwoSecondsByOneLoop) {
  MemoryNetwork network;
  MatchPeer phone(network, OnlinePvp(true));
  phone.Tickets.Answer = Status(AssignmentState::Timeout);
  phone.Matchmaker().StartMatchmaking();
  Play(10.0f, phone);
  EXPECT_EQ(phone.Tickets.Polls, 6) << "at 0, 2, 4, 6, 8 and 10 seconds";
  // The new search polls at once and then every two seconds, six times in ten seconds. Were the
  // old loop still alive, it would add about five more and the count would be near 17.
  phone.Matchmaker().StartMatchmaking();
  Play(10.0f, phone);
  EXPECT_EQ(phone.Tickets.Polls, 12) << "a new search replaces the old loop rather than adding one";
}

TEST(ClientMatchmaker, AnAssignmentAfterTheLocalMatchBeganIsIgnored) {
  MemoryNetwork network;
  MatchPeer server(network);
  ASSERT_TRUE(server.Network().StartServer());
  MatchPeer phone(network, OnlinePvp(false));
  int found = 0;
  MatchmakingEvents::OnMatchFound.Add(&found, 1, [&found] { ++found; });
  phone.Matchmaker().StartMatchmaking();
  Play(1.2f, phone);
  // Comes before the ASSERT below, which leaves the test on failure; a handler still registered
  // would then refer to a dead counter.
  MatchmakingEvents::OnMatchFound.RemoveAll(&found);
  ASSERT_TRUE(phone.Network().IsHost());
  EXPECT_EQ(found, 1) << "the search ends when the local match opens";
  // Hands over by hand an answer that arrives too late. It names a server that really listens, so
  // the empty record list there means the phone did not try to join, not that it could not.
  phone.Matchmaker().TicketAssigned(Status(AssignmentState::Found, server.Network().ListenPort()));
  Play(0.5f, server, phone);
  EXPECT_TRUE(phone.Network().IsHost());
  EXPECT_TRUE(server.Room().ConnectedPlayers.Records().empty());
}

TEST(ClientMatchmaker, AServerStillWelcomingAtTheTimeOutIsJoinedAndOnlyAFailedOrHungJoinHostsInstead) {
  enum class Then { Welcomes, GoesAway, NeverAnswers };
  for (const Then then : {Then::Welcomes, Then::GoesAway, Then::NeverAnswers}) {
    SCOPED_TRACE(static_cast<int>(then));
    // Network and peers are new for each outcome, so nothing carries over from the one before.
    MemoryNetwork network;
    MatchPeer server(network);
    ASSERT_TRUE(server.Network().StartServer());
    MatchPeer phone(network, OnlinePvp(false));
    phone.Tickets.Answer = Status(AssignmentState::Found, server.Network().ListenPort());
    phone.Matchmaker().StartMatchmaking();
    Play(1.5f, phone);  // the server is busy, and has not answered when the wait is over
    EXPECT_FALSE(phone.Network().IsServer()) << "no local match while the server may still answer";
    if (then == Then::Welcomes) {
      Play(0.5f, server, phone);
      EXPECT_TRUE(phone.Network().IsConnectedClient() && !phone.Network().IsHost());
      EXPECT_EQ(server.Network().ConnectedClientIds().size(), 1u);
      // Runs a second past the grace period, so a timer left over from the join would have had its
      // chance to open a local match.
      Play(ClientMatchmaker::JoinGrace + 1.0f, server, phone);
      EXPECT_FALSE(phone.Network().IsHost()) << "and none later";
      continue;
    }
    if (then == Then::GoesAway) server.Network().Shutdown();
    // A server that shuts down makes the join fail, and the phone hosts within 0.2 seconds. One
    // that stays silent is given up only after the whole JoinGrace.
    Play(then == Then::GoesAway ? 0.2f : ClientMatchmaker::JoinGrace, phone);
    EXPECT_TRUE(phone.Network().IsHost()) << "the bots' match, once the server is given up";
    // The silent server gets its first turn here and may now handle the old request, but the phone
    // has already left.
    Play(0.5f, server, phone);
    EXPECT_TRUE(server.Network().ConnectedClientIds().empty()) << "a late welcome finds no one";
  }
}

TEST(ClientMatchmaker, RefusedEnergyStartsNoSearch) {
  MemoryNetwork network;
  MatchPeer phone(network);
  ClientMatchmaker& search = phone.Matchmaker();
  // The energy is asked for before anything else happens: on false there is no begin event, no
  // ticket and no local match.
  search.SpendMatchEnergy = [] { return false; };
  int begun = 0;
  MatchmakingEvents::OnFindingMatchBegin.Add(&begun, 1, [&begun] { ++begun; });
  search.StartMatchmaking();
  Play(2.0f, phone);
  MatchmakingEvents::OnFindingMatchBegin.RemoveAll(&begun);
  EXPECT_EQ(begun, 0);
  EXPECT_TRUE(phone.Tickets.Tickets.empty());
  EXPECT_FALSE(phone.Network().IsListening());
}

TEST(ClientMatchmaker, TheTicketNamesTheQueueAndPlatformAndOutOfRangeValuesFallBack) {
  struct Case {
    Map Chosen;
    MatchmakingPlatform Platform;
    const char* Queue;
    const char* PlatformName;
  };
  MemoryNetwork network;
  MatchPeer phone(network, OnlinePvp(true));
  // The queue follows from the chosen map, so ChangeMap has to come before BuildTicket. Platform 9
  // lies outside the enum and becomes Mobile, just as queue 7 becomes FFA below.
  for (const Case& c : {Case{Map::Depo, MatchmakingPlatform::Windows, "FFA", "Windows"},
                        Case{Map::Island, MatchmakingPlatform::Xbox, "TeamDeathmatch", "Xbox"},
                        Case{Map::Sumo, static_cast<MatchmakingPlatform>(9), "Duello", "Mobile"}}) {
    phone.Maps().ChangeMap(c.Chosen);
    phone.Matchmaker()._platform = c.Platform;
    const TicketRequest ticket = phone.Matchmaker().BuildTicket();
    EXPECT_EQ(ticket.Queue, c.Queue);
    // Must be an ASSERT, because the next line indexes the first player.
    ASSERT_EQ(ticket.Players.size(), 1u);
    EXPECT_EQ(ticket.Players[0].CustomData.Find("Platform")->AsString(), c.PlatformName);
  }
  EXPECT_EQ(ClientMatchmaker::QueueName(static_cast<MatchmakingQueue>(7)), "FFA");
}

/// Keeps what it is told once collection has started.
class FakeAnalytics final : public Analytics {
 public:
  std::vector<std::string> Names;
  Pending<> StartDataCollection() override {
    _started = true;
    return Pending<>::Resolved();
  }
  Pending<> Record(AnalyticsEvent event) override {
    // An event recorded before collection has started fails and is not kept, so Names also shows
    // that the matchmaker starts collection first.
    if (!_started) return Pending<>::Failed("not collecting");
    Names.push_back(std::move(event.Name));
    return Pending<>::Resolved();
  }

 private:
  bool _started = false;
};

TEST(ClientMatchmaker, EachSearchNamesTheLoadoutsWeaponInOneAnalyticsEvent) {
  MemoryNetwork network;
  MatchPeer phone(network, OnlinePvp(true));
  FakeAnalytics analytics;
  phone.Matchmaker().GameAnalytics = &analytics;
  phone.Matchmaker().StartMatchmaking();
  // Starting again at once still counts as a search of its own, hence two equal events.
  phone.Matchmaker().StartMatchmaking();
  Play(0.5f, phone);
  EXPECT_EQ(analytics.Names, (std::vector<std::string>{"Weapon Cannon", "Weapon Cannon"}));
}

TEST(SearchTelemetry, OneRowPerSearchMarksTheSearchedMode) {
  struct Case {
    GameMode Mode;
    const char* Depo;
    const char* Duello;
    const char* Hurdalik;
  };
  // At most one column is "1". TeamDeathmatch marks the Hurdalik column, and mode 5, which is no
  // known mode, leaves all three at "0".
  for (const Case& c : {Case{GameMode::FFA, "1", "0", "0"}, Case{GameMode::Duello, "0", "1", "0"},
                        Case{GameMode::TeamDeathmatch, "0", "0", "1"}, Case{static_cast<GameMode>(5), "0", "0", "0"}}) {
    const FormFields fields = GoogleSheetsData::For("Ada#1234", c.Mode).Fields();
    const FormFields expected{{"entry.1686099444", "Ada#1234"},
                              {"entry.1363201341", c.Depo},
                              {"entry.266786415", c.Duello},
                              {"entry.744547976", c.Hurdalik}};
    EXPECT_EQ(fields, expected);
  }
}

}  // namespace
}  // namespace Gearvolt
