// Bushes online: who vanishes, for whom, and who may say so.
#include <gtest/gtest.h>

#include "FeaturePeers.h"

namespace Gearvolt {
namespace {

// Sets the hook in the constructor, before a test can spawn anything, so that robots spawned later
// carry the parts that Shown and Visibility look up.
struct BushMatch {
  explicit BushMatch(bool host, int clients = 1) : Match(host, clients) { *Match.Extra = AddFeatureParts; }
  Arena Match;
};

TEST(BushVisibilityTest, ABotDrivingIntoABushVanishesForAClientAloneAndComesBackWhenItLeaves) {
  BushMatch online(false);
  Arena& arena = online.Match;
  // The bush stands in the server's scene alone, so whatever the client hides it must have learned
  // over the network. Its box is 3 m wide round x = 10 and reaches from 8.5 to 11.5, clear of both
  // spawn points.
  MakeTestBush(arena.Server->Scene, {10.0f, 0.0f, 0.0f}, 1);
  const NetworkObjectId hider = arena.Spawn(Record(1000, Teams::TeamB), ServerClientId, {0, 0, 0});
  const NetworkObjectId other = arena.Spawn(Record(1001, Teams::TeamB), ServerClientId, {0, 0, 5});
  RobotPeer& client = *arena.Clients.front();
  // The move is made on the server's copy. The frames that follow give the trigger time to fire
  // and the new state time to reach the client.
  arena.Server->RobotObject(hider).GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  arena.Run(6);
  EXPECT_FALSE(Shown(client, hider));
  EXPECT_TRUE(Shown(client, other)) << "one bot in a bush hides that bot alone";
  arena.Server->RobotObject(hider).GetTransform().SetPosition({0.0f, 0.0f, -6.0f});
  arena.Run(6);
  EXPECT_TRUE(Shown(client, hider));
}

TEST(BushVisibilityTest, ARobotInOverlappingBushesStaysHiddenUntilItHasLeftThemAll) {
  BushMatch online(false);
  Arena& arena = online.Match;
  const NetworkObjectId bot = arena.Spawn(Record(1000, Teams::TeamB));
  RobotPeer& client = *arena.Clients.front();
  auto& bridge = arena.Server->Part<InteractHandler>(bot);
  // Two entries and then two exits, called on the server without a real bush. The robot is in 1,
  // 2, 1 and 0 bushes after the steps, and only 0 may draw it again. A plain hidden flag would
  // fail at the third step, where one bush still covers it.
  const struct {
    void (InteractHandler::*Step)();
    bool Shown;
  } steps[] = {{&InteractHandler::Invisible, false},
               {&InteractHandler::Invisible, false},
               {&InteractHandler::Visible, false},
               {&InteractHandler::Visible, true}};
  for (const auto& step : steps) {
    (bridge.*step.Step)();
    arena.Run(3);
    EXPECT_EQ(Shown(client, bot), step.Shown) << "after " << Visibility(client, bot).HiderObjectCount() << " bushes";
  }
}

TEST(BushVisibilityTest, AClientCannotHideOrShowARobot) {
  BushMatch online(false, 2);
  Arena& arena = online.Match;
  RobotPeer& cheat = *arena.Clients[0];
  const auto cheatId = static_cast<int>(cheat.Manager.LocalClientId());
  const NetworkObjectId own = arena.Spawn(Record(cheatId), cheat.Manager.LocalClientId());
  const NetworkObjectId bot = arena.Spawn(Record(1000, Teams::TeamB));
  // The request is tried on the client's own robot and on a bot, so owning a robot must not help
  // either.
  for (NetworkObjectId robot : {own, bot}) cheat.Part<InteractHandler>(robot).VisibilityServerRpc(false);
  arena.Run(6);
  // Judged on the second client, which made no request. The count is checked beside the drawing,
  // because a changed count could upset later entries and exits even while the body is still
  // drawn.
  for (NetworkObjectId robot : {own, bot}) {
    EXPECT_TRUE(Shown(*arena.Clients[1], robot));
    EXPECT_EQ(Visibility(*arena.Clients[1], robot).HiderObjectCount(), 0);
  }
}

TEST(BushVisibilityTest, APlayerNeverLosesSightOfTheirOwnRobotButItsEnemiesDo) {
  // The host has a player too, so what the server's own peer draws matters here as much as what
  // the client draws.
  BushMatch hosted(true);
  Arena& arena = hosted.Match;
  RobotPeer& player = *arena.Clients.front();
  const ClientId playerId = player.Manager.LocalClientId();
  const NetworkObjectId mine = arena.Spawn(Record(static_cast<int>(playerId)), playerId);
  // In a bush of its own, out of the player's reach: a bot hiding beside the player would show.
  const NetworkObjectId hostBot = arena.Spawn(Record(1000, Teams::TeamB), ServerClientId, {0, 0, 10});
  for (NetworkObjectId robot : {mine, hostBot}) arena.Server->Part<InteractHandler>(robot).Invisible();
  arena.Run(4);
  EXPECT_TRUE(Shown(player, mine));
  // The owner's copy does know that it hides. It is the drawing that makes an exception for the
  // owner, not the state.
  EXPECT_TRUE(Visibility(player, mine).IsHiding());
  EXPECT_FALSE(Shown(*arena.Server, mine)) << "the host sees another player's robot vanish";
  EXPECT_FALSE(Shown(*arena.Server, hostBot)) << "a bot run by the host still hides from the host's player";
  EXPECT_FALSE(Shown(player, hostBot));
}

TEST(BushVisibilityTest, AHiderSeesTheHiddenRobotsNearItUntilEitherMovesOn) {
  BushMatch online(false);
  Arena& arena = online.Match;
  RobotPeer& player = *arena.Clients.front();
  const ClientId playerId = player.Manager.LocalClientId();
  const NetworkObjectId mine = arena.Spawn(Record(static_cast<int>(playerId)), playerId);
  const NetworkObjectId lurker = arena.Spawn(Record(1000, Teams::TeamB));
  arena.Server->Part<InteractHandler>(lurker).Invisible();
  arena.Run(3);
  CharacterVisibilityHandler& own = Visibility(player, mine);
  // Reach is reported by hand on the player's own copy, while the player is not yet hiding, so
  // nearness alone is tested before nearness and hiding together.
  own.ReachEnter(Visibility(player, lurker));
  EXPECT_FALSE(Shown(player, lurker)) << "from outside a bush, a hidden robot stays hidden however near";
  arena.Server->Part<InteractHandler>(mine).Invisible();
  arena.Run(3);
  EXPECT_TRUE(Shown(player, lurker)) << "hiding beside it shows it";
  arena.Server->Part<InteractHandler>(mine).Visible();
  arena.Run(3);
  EXPECT_FALSE(Shown(player, lurker)) << "leaving the bush loses it again";
  arena.Server->Part<InteractHandler>(mine).Invisible();
  arena.Run(3);
  ASSERT_TRUE(Shown(player, lurker));
  // No frame runs between this call and the check, so losing reach has to take effect at once.
  own.ReachExit(Visibility(player, lurker));
  EXPECT_FALSE(Shown(player, lurker)) << "moving out of reach loses it too";
  // Here the player stays hidden and in reach while the other robot leaves its bush and hides
  // again. The second hiding must take account of a player who is already beside it.
  own.ReachEnter(Visibility(player, lurker));
  arena.Server->Part<InteractHandler>(lurker).Visible();
  arena.Run(3);
  arena.Server->Part<InteractHandler>(lurker).Invisible();
  arena.Run(3);
  EXPECT_TRUE(Shown(player, lurker)) << "a robot that hides beside the hiding player stays in sight";
}

}  // namespace
}  // namespace Gearvolt
