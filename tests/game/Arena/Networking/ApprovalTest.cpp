/*
 * Puts connection requests straight to the session's approval check and examines the answers; no
 * client peer takes part. A test starts from an acceptable record, changes what it is about, and
 * sends it as bytes through Ask. Approved players stay in the server's room for the rest of the
 * test, so a later request is judged against those before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/Data/Extensions.h"
#include "tests/game/Arena/MatchFixture.h"

namespace Gearvolt {
namespace {

// A record that the assigned server approves as it stands. Weapon and lower body are left at their
// defaults, which must therefore be something other than None.
PlayerData Joiner(const std::string& id) {
  PlayerData record;
  record.DisplayName = id + "#1234";
  record.PlayerId = id;
  record.HeadLevel = record.WeaponLevel = record.LowerBodyLevel = 1;
  record.GameMode = GameMode::TeamDeathmatch;
  return record;
}

/// The answer to one connection request with these bytes.
ConnectionResponse Ask(NetworkPlayerManager& session, ClientId client, const std::vector<std::uint8_t>& bytes) {
  ConnectionResponse response;
  session.ApproveCheck({client, bytes}, response);
  return response;
}

// Goes through the bytes, so the record is judged as the server reads it back, not as it was built
// here.
ConnectionResponse Ask(NetworkPlayerManager& session, ClientId client, const PlayerData& record) {
  return Ask(session, client, ByteExtensions::Serialize(record));
}

// Network must stay declared before Peer: members are built in that order, and Peer's constructor
// is handed the network.
struct Server {
  explicit Server(std::optional<MatchAssignment> assignment) : Peer(Network, Options(std::move(assignment))) {}
  static PeerOptions Options(std::optional<MatchAssignment> assignment) {
    PeerOptions options;
    options.Assignment = std::move(assignment);
    return options;
  }
  NetworkPlayerManager& Session() { return *Peer.Room().Session; }
  MemoryNetwork Network;
  MatchPeer Peer;
};

TEST(ConnectionApproval, RefusesAnyRecordThatCannotPlayHere) {
  struct Case {
    const char* What;
    std::function<void(PlayerData&)> Spoil;
  };
  // Each entry spoils one field of a good record, so a refusal can be put down to that field
  // alone.
  const std::vector<Case> cases{
      {"head level 0", [](PlayerData& r) { r.HeadLevel = 0; }},
      {"weapon level past the tables", [](PlayerData& r) { r.WeaponLevel = 21; }},
      {"no weapon", [](PlayerData& r) { r.Weapon = WeaponType::None; }},
      {"no lower body", [](PlayerData& r) { r.Lowerbody = LowerBodyType::None; }},
      {"a name of 40 characters", [](PlayerData& r) { r.DisplayName = std::string(40, 'x'); }},
      {"another mode", [](PlayerData& r) { r.GameMode = GameMode::Duello; }},
      {"a player not sent here", [](PlayerData& r) { r.PlayerId = "mallory"; }},
  };
  Server server(MatchAssignment{GameMode::TeamDeathmatch, {"alice", "bob"}});
  for (const Case& c : cases) {
    // A fresh record each time keeps one case's damage out of the next.
    PlayerData record = Joiner("alice");
    c.Spoil(record);
    const ConnectionResponse response = Ask(server.Session(), 1, record);
    EXPECT_FALSE(response.Approved) << c.What;
    EXPECT_FALSE(response.Reason.empty()) << c.What;
  }
  EXPECT_FALSE(Ask(server.Session(), 1, std::vector<std::uint8_t>{0x7B, 0x00, 0x7B}).Approved) << "not a record";
  EXPECT_FALSE(Ask(server.Session(), 1, std::vector<std::uint8_t>(5000, 0x20)).Approved) << "too large";
  // Seven spoiled records and two bad byte strings were refused, and none may leave an entry
  // behind.
  EXPECT_EQ(server.Peer.Room().ConnectedPlayers.Count(), 0);
}

TEST(ConnectionApproval, AdmitsEachAssignedPlayerOnceUnderItsClientId) {
  Server server(MatchAssignment{GameMode::TeamDeathmatch, {"alice", "bob"}});
  PlayerData alice = Joiner("alice");
  // Claims a client may send about itself. The stored copy must have IsAI cleared, and it is
  // looked up by client id 1, not by 4242.
  alice.IsAI = true;
  alice.UniqueId = 4242;
  EXPECT_TRUE(Ask(server.Session(), 1, alice).Approved);
  EXPECT_FALSE(Ask(server.Session(), 2, Joiner("alice")).Approved) << "the same player again";
  EXPECT_FALSE(Ask(server.Session(), 1, Joiner("bob")).Approved) << "a client id already here";
  // Bob's refusal under id 1 did not use up his place, so he gets in under a free id.
  EXPECT_TRUE(Ask(server.Session(), 3, Joiner("bob")).Approved);
  const PlayerData* stored = server.Peer.Room().ConnectedPlayers.Find(1);
  ASSERT_NE(stored, nullptr);
  EXPECT_FALSE(stored->IsAI);
  EXPECT_EQ(stored->PlayerId, "alice");
  EXPECT_EQ(server.Peer.Room().ConnectedPlayers.Count(), 2);
}

TEST(ConnectionApproval, AServerStartedByHandAdmitsAnyoneUntilItsMatchBegins) {
  // With no assignment there is neither a player list nor a set mode to hold a record against, so
  // a stranger and a Duello player both pass.
  Server server(std::nullopt);
  EXPECT_TRUE(Ask(server.Session(), 1, Joiner("mallory")).Approved);
  PlayerData duel = Joiner("trent");
  duel.GameMode = GameMode::Duello;
  EXPECT_TRUE(Ask(server.Session(), 2, duel).Approved);
  server.Session().StartGameOnServer();
  EXPECT_FALSE(Ask(server.Session(), 3, Joiner("late")).Approved);
}

}  // namespace
}  // namespace Gearvolt
