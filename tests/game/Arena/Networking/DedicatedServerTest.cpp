/*
 * Plays matches between a server that is no client and the players sent to it, on one in-memory
 * network. The server must listen first, because its port goes into each player's ticket answer;
 * the players then search, join and are advanced together with it. What a client sees is gathered
 * frame by frame, since much of it, such as the map, is gone again when the match is over.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/Arena/MatchFixture.h"

namespace Gearvolt {
namespace {

PeerOptions Player(const std::string& id) {
  PeerOptions options;
  options.PlayerId = id;
  options.FallbackSeconds = 3.0f;  // longer than the first poll's answer
  return options;
}

PeerOptions Server(std::vector<std::string> ids) {
  PeerOptions options;
  // The mode has to be the one the players search in, because approval refuses a record with
  // another mode.
  options.Assignment = MatchAssignment{GameMode::FFA, std::move(ids)};
  return options;
}

/// A server that is no client, and the players the matchmaker sends to it.
struct ServedMatch {
  ServedMatch() {
    // EXPECT, not ASSERT: the fatal form returns from its function and cannot be used in a
    // constructor.
    EXPECT_TRUE(Host.Network().StartServer());
    for (MatchPeer* player : {&Alice, &Bob}) {
      player->Tickets.Answer = ServerAssignment{AssignmentState::Found, "memory", Host.Network().ListenPort(), ""};
      player->Matchmaker().StartMatchmaking();
    }
  }
  void Frames(float seconds) { Play(seconds, Host, Alice, Bob); }

  MemoryNetwork Network;
  // The three peers take Network when they are built, so they must stay declared after it.
  MatchPeer Host{Network, Server({"alice", "bob"})};
  MatchPeer Alice{Network, Player("alice")};
  MatchPeer Bob{Network, Player("bob")};
};

/// What one client saw of the match, frame by frame.
struct Seen {
  // Holds changes only. It begins with 0, so an unstarted clock adds nothing, and a three-second
  // round reads 0, 3, 2, 1, 0.
  std::vector<int> Clock{0};
  bool Map = false;
  std::size_t Robots = 0;
  std::size_t Records = 0;
  bool WrapUp = false;
  bool Fight = false;

  // Flags stay set once seen and counts keep their highest value, so a later unload or a destroyed
  // robot does not erase what the client was shown.
  void Look(MatchPeer& player) {
    Fight = Fight || player.Game().IsGameStarted();
    const int shown = player.Game().ClockMinutes() * 60 + player.Game().ClockSeconds();
    if (shown != Clock.back()) Clock.push_back(shown);
    Map = Map || player.Scene.Scenes().Find("Depo") != nullptr;
    Robots = std::max(Robots, PlayerManager::AlivePlayers(player.Scene).size());
    Records = std::max(Records, player.Records().GetPlayerData().size());
    WrapUp = WrapUp || player.Game().IsWrappingUp();
  }
};

TEST(DedicatedServer, ItsClientsSeeTheMapTheRobotsTheClockAndGameOverThenItQuits) {
  ServedMatch match;
  match.Frames(1.5f);
  for (MatchPeer* player : {&match.Alice, &match.Bob}) {
    EXPECT_TRUE(player->Network().IsConnectedClient()) << "joined the assigned server";
    EXPECT_FALSE(player->Network().IsHost()) << "the connection kept the fall-back from hosting";
  }
  Seen alice, bob;
  // 1200 frames of a sixtieth make 20 seconds. Looking after each one keeps short-lived states and
  // single clock seconds from being missed.
  for (int i = 0; i < 60 * 20; ++i) {
    match.Frames(1.0f / 60.0f);
    alice.Look(match.Alice);
    bob.Look(match.Bob);
  }
  for (const Seen* seen : {&alice, &bob}) {
    EXPECT_TRUE(seen->Map) << "the map loaded on the client";
    EXPECT_EQ(seen->Robots, 6u) << "two players and four bots";
    EXPECT_EQ(seen->Records, 6u);
    EXPECT_EQ(seen->Clock, (std::vector<int>{0, 3, 2, 1, 0}));
    EXPECT_TRUE(seen->WrapUp) << "game over reached the client";
    EXPECT_TRUE(seen->Fight) << "the client counted down to the fight with the server";
  }
  // Returns counts trips back to the menu after a lost or refused connection; an ordinary end must
  // not take that path.
  EXPECT_EQ(match.Alice.Returns + match.Bob.Returns, 0) << "a match that ended is no lost connection";
  EXPECT_FALSE(match.Alice.Network().IsListening());
  EXPECT_FALSE(match.Bob.Network().IsListening());
  EXPECT_EQ(match.Alice.Scene.Scenes().Find("Depo"), nullptr) << "and unloaded it after";
  EXPECT_EQ(match.Host.Quits, 1) << "the server quits once its last client has left";
  EXPECT_FALSE(match.Host.Network().IsListening());
}

TEST(DedicatedServer, AdmitsOnlyTheAssignedPlayersAndNoneOnceTheMatchHasBegun) {
  ServedMatch match;
  MatchPeer carol(match.Network, Player("carol"));
  carol.Tickets.Answer = match.Alice.Tickets.Answer;
  // Without the fall-back a refused player does not open a local match, so the refusal and its
  // reason can still be read. The late player below is set up the same way.
  carol.Matchmaker().ChangeOnlyPvpMode(true);
  carol.Matchmaker().StartMatchmaking();
  Play(1.5f, match.Host, match.Alice, match.Bob, carol);
  EXPECT_FALSE(carol.Network().IsConnectedClient());
  EXPECT_EQ(carol.Network().DisconnectReason(), "this player was not sent here");
  // Just the two people: the bots have not been added yet.
  EXPECT_EQ(match.Host.Room().ConnectedPlayers.Count(), 2);

  // At most 30 seconds in steps of 0.05, ending as soon as the fight starts.
  for (int i = 0; i < 600 && !match.Host.Game().IsGameStarted(); ++i) match.Frames(0.05f);
  // Uses an id that is on the list, so the refusal cannot come from the assignment; the reason
  // text must name the begun match.
  MatchPeer late(match.Network, Player("bob"));
  late.Tickets.Answer = match.Alice.Tickets.Answer;
  late.Matchmaker().ChangeOnlyPvpMode(true);
  late.Matchmaker().StartMatchmaking();
  Play(1.5f, match.Host, match.Alice, match.Bob, late);
  EXPECT_FALSE(late.Network().IsConnectedClient());
  EXPECT_EQ(late.Network().DisconnectReason(), "the match has already begun");
}

}  // namespace
}  // namespace Gearvolt
