/*
 * Drives the matchmaking queues with a clock that the test moves and a launcher that starts no
 * server. Joining creates a ticket; a launch is requested when a queue is full or when two players
 * have waited long enough, and the test then answers that launch and polls to see the assignment.
 * Polling does more than read: a ticket that nobody polls expires, which is why Wait polls for the
 * players before each Update.
 */
#include "backend/Matchmaking/MatchQueues.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Gearvolt {
namespace {

/// Records each launch and lets the test decide when and how the server answers.
class FakeLauncher final : public MatchServerLauncher {
 public:
  struct Launched {
    MatchRequest Request;
    Pending<ServerAddress> Answer;
  };
  Pending<ServerAddress> Launch(const MatchRequest& request) override {
    // The request is copied, so it can be examined after the call. The Pending kept here and the
    // one returned share one answer: resolving the kept one later is what the queues see.
    Launches.push_back({request, {}});
    return Launches.back().Answer;
  }
  std::vector<Launched> Launches;
};

/// Players in queues, each polling its ticket on an injected clock.
struct QueuesFixture {
  // Declared before Queues, which is constructed with a reference to it.
  FakeLauncher Launcher;
  MatchQueues Queues{Launcher, Random(3)};
  // Holds the latest ticket of each player. Joining again overwrites the entry, and erasing it
  // makes Wait stop polling for that player.
  std::map<std::string, std::string> Tickets;  // player to ticket
  double Now = 0.0;

  void Join(const std::string& player, const char* queue) {
    auto id = Queues.Create(player, {queue, {{player, JsonValue::Object()}}}, Now);
    // ASSERT leaves only Join, not the test that called it.
    ASSERT_TRUE(id) << id.Error();
    Tickets[player] = id.Value();
  }
  ServerAssignment Poll(const std::string& player) {
    auto status = Queues.Poll(player, Tickets.at(player), Now);
    EXPECT_TRUE(status) << status.Error();
    // A refused poll yields a default assignment, so the test can report the failure and go on.
    return status && status.Value().Assignment ? *status.Value().Assignment : ServerAssignment{};
  }
  /// Lets `seconds` pass in steps of one, every player polling as the game does.
  void Wait(double seconds) {
    // The end is fixed before the first step, and time moves in whole seconds, so a fraction is
    // rounded up: Wait(0.5) from 0 goes to 1. Polling comes before Update so that players who are
    // still there have been seen when expiry is judged.
    for (double end = Now + seconds; Now < end;) {
      Now += 1.0;
      for (const auto& ticket : Tickets) Poll(ticket.first);
      Queues.Update(Now);
    }
  }
};

TEST(MatchQueues, AFullQueueIsAssignedAtOnceWithItsModesPlaces) {
  const std::pair<const char*, int> modes[] = {{"FFA", 6}, {"TeamDeathmatch", 6}, {"Duello", 2}};
  for (const auto& [queue, places] : modes) {
    QueuesFixture fixture;
    // One player short of full, so nothing may launch yet. The next Join must launch by itself,
    // since no Update runs here.
    for (int i = 0; i < places - 1; ++i) fixture.Join(queue + std::to_string(i), queue);
    EXPECT_TRUE(fixture.Launcher.Launches.empty()) << queue;
    fixture.Join("last", queue);
    ASSERT_EQ(fixture.Launcher.Launches.size(), 1u) << queue;
    EXPECT_EQ(fixture.Launcher.Launches[0].Request.Queue, queue);
    EXPECT_EQ(static_cast<int>(fixture.Launcher.Launches[0].Request.Players.size()), places);
    EXPECT_EQ(fixture.Queues.Waiting(queue), 0);
  }
}

TEST(MatchQueues, TwoPlayersWhoHaveWaitedFourSecondsArePaired) {
  QueuesFixture fixture;
  fixture.Join("early", "FFA");
  // "early" joins at 0 s and "late" at 2 s. At 5 s they have waited 5 and 3 s, which is not
  // enough; at 6 s the later one reaches 4 s and both are matched, the longest waiting first. The
  // duellist sits in another queue and counts for neither.
  fixture.Wait(2.0);
  fixture.Join("late", "FFA");
  fixture.Join("duellist", "Duello");
  fixture.Wait(3.0);
  EXPECT_TRUE(fixture.Launcher.Launches.empty()) << "the second player has waited only 3 s";
  fixture.Wait(1.0);
  ASSERT_EQ(fixture.Launcher.Launches.size(), 1u);
  EXPECT_EQ(fixture.Launcher.Launches[0].Request.Players.size(), 2u);
  EXPECT_EQ(fixture.Launcher.Launches[0].Request.Players[0].Id, "early");
  EXPECT_EQ(fixture.Poll("early").State, AssignmentState::InProgress) << "until the server listens";
}

TEST(MatchQueues, ALonePlayerIsNeverAssigned) {
  QueuesFixture fixture;
  fixture.Join("alone", "TeamDeathmatch");
  fixture.Wait(120.0);
  EXPECT_TRUE(fixture.Launcher.Launches.empty());
  EXPECT_EQ(fixture.Poll("alone").State, AssignmentState::InProgress);
  EXPECT_EQ(fixture.Queues.Waiting("TeamDeathmatch"), 1);
}

TEST(MatchQueues, AnUnpolledTicketExpiresAndLeavesItsQueue) {
  QueuesFixture fixture;
  fixture.Join("gone", "Duello");
  const std::string ticket = fixture.Tickets["gone"];
  // Without its entry the ticket is no longer polled, and after 11 s it has left the queue. The
  // newcomer then waits from 11 s to 21 s, far beyond the four seconds for a pair, and still finds
  // nobody.
  fixture.Tickets.erase("gone");
  fixture.Wait(11.0);
  EXPECT_EQ(fixture.Queues.Waiting("Duello"), 0);
  fixture.Join("newcomer", "Duello");
  fixture.Wait(10.0);
  EXPECT_TRUE(fixture.Launcher.Launches.empty()) << "an expired ticket is nobody to play with";
  // Both answers are accepted: the ticket may be forgotten or still known as failed.
  const auto status = fixture.Queues.Poll("gone", ticket, fixture.Now);
  EXPECT_TRUE(!status || status.Value().Assignment->State == AssignmentState::Failed);
}

TEST(MatchQueues, NoTicketIsAssignedTwice) {
  QueuesFixture fixture;
  fixture.Join("p0", "FFA");
  fixture.Join("p1", "FFA");
  const std::string replaced = fixture.Tickets["p0"];
  fixture.Join("p0", "FFA");  // a second search replaces the waiting ticket, never joins it
  // Nine different players are now in play. The queue takes six, so p0 to p5 launch as soon as p5
  // joins, and p6 to p8 follow once they have waited four seconds. If the replaced ticket still
  // counted, p0 would turn up twice.
  for (int i = 2; i < 9; ++i) fixture.Join("p" + std::to_string(i), "FFA");
  fixture.Wait(5.0);
  EXPECT_EQ(fixture.Queues.Poll("p0", replaced, fixture.Now).Value().Assignment->State, AssignmentState::Failed);
  std::map<std::string, int> matches;
  for (const auto& launch : fixture.Launcher.Launches) {
    for (const auto& player : launch.Request.Players) ++matches[player.Id];
  }
  ASSERT_EQ(fixture.Launcher.Launches.size(), 2u);
  EXPECT_EQ(matches.size(), 9u);
  for (const auto& [player, count] : matches) EXPECT_EQ(count, 1) << player;
}

TEST(MatchQueues, AssignmentFollowsTheServersAnswer) {
  QueuesFixture fixture;
  // Each second Join fills a duel, so the launches are a with b and then c with d. One is answered
  // with an address and the other with an error, and both players of a pair must see the same
  // result.
  for (const char* player : {"a", "b", "c", "d"}) fixture.Join(player, "Duello");
  ASSERT_EQ(fixture.Launcher.Launches.size(), 2u);
  fixture.Launcher.Launches[0].Answer.Resolve({"127.0.0.1", 7777});
  fixture.Launcher.Launches[1].Answer.Fail("port in use");
  const ServerAssignment found = fixture.Poll("a");
  EXPECT_EQ(found.State, AssignmentState::Found);
  EXPECT_EQ(found.Ip, "127.0.0.1");
  EXPECT_EQ(found.Port, 7777);
  EXPECT_EQ(fixture.Poll("b").Port, 7777);
  const ServerAssignment failed = fixture.Poll("c");
  EXPECT_EQ(failed.State, AssignmentState::Failed);
  EXPECT_NE(failed.Message.find("port in use"), std::string::npos);
  EXPECT_EQ(fixture.Poll("d").State, AssignmentState::Failed);
}

TEST(MatchQueues, AServerThatNeverAnswersFailsItsTicketsForGood) {
  QueuesFixture fixture;
  fixture.Join("a", "Duello");
  fixture.Join("b", "Duello");
  fixture.Wait(31.0);
  EXPECT_EQ(fixture.Poll("a").State, AssignmentState::Failed);
  fixture.Launcher.Launches[0].Answer.Resolve({"127.0.0.1", 7777});
  EXPECT_EQ(fixture.Poll("b").State, AssignmentState::Failed) << "a late answer changes nothing";
}

TEST(MatchQueues, RefusesUnknownQueuesAndTicketsForOthers) {
  QueuesFixture fixture;
  // Refused in turn: a queue that does not exist, a ticket without players and a ticket that names
  // someone other than its sender.
  EXPECT_FALSE(fixture.Queues.Create("a", {"Chess", {{"a", JsonValue::Object()}}}, 0.0));
  EXPECT_FALSE(fixture.Queues.Create("a", {"FFA", {}}, 0.0));
  EXPECT_FALSE(fixture.Queues.Create("a", {"FFA", {{"b", JsonValue::Object()}}}, 0.0));
  fixture.Join("a", "FFA");
  EXPECT_FALSE(fixture.Queues.Poll("b", fixture.Tickets["a"], 0.0));
}

}  // namespace
}  // namespace Gearvolt
