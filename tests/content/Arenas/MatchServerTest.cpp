/*
 * Plays a two-second free-for-all in one process between a dedicated server and a player's
 * managers, joined by an in-memory network. The server starts first, because the ticket handed to
 * the player's matchmaker carries the port it listens on. Both worlds then advance in turn, a
 * frame at a time, while the test watches the player's side for the round clock and the wrap-up.
 * The server's quit callback counts into its own peer, which is checked at the end.
 */
#include <gtest/gtest.h>

#include "content/Arenas/MatchScene.h"
#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/Map/MapBase.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"
#include "game/Arena/Networking/Client/ClientMatchmaker.h"
#include "game/Arena/Networking/NetworkSession.h"
#include "game/Data/Scriptable/Utilities/GameManager_SO.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {
namespace {

/// A peer of the shipped wiring: the menu's managers, or a dedicated server's.
struct Peer {
  Peer(MemoryNetwork& network, bool server) {
    Services.NewTransport = [&network] { return std::make_unique<MemoryTransport>(network); };
    Scene.Scenes().Register("Depo", [](World& world) {
      MapFFADesign depo;
      depo._depoSpawnPoints = {{0, 0, 0}, {4, 0, 0}};
      world.Create("DepoMap").Add<Map_FFA>(depo);
    });
    if (server) {
      // The id in the assignment is the one the test gives its player record.
      MatchServer::Build(Scene, Services, {MatchAssignment{GameMode::FFA, {"ada"}}, [this] { ++Quits; }});
    } else {
      SceneParts::AddMatch(Scene, Services);
    }
    Round.RoundTimeSecond = 2;
    Room().Game->_gameManagerSO = &Round;
    Network().SetConnectionData("memory", 0);
  }
  MatchRoom& Room() { return MatchRoom::Of(Scene); }
  NetworkManager& Network() { return *Scene.FindAll<NetworkSession>().front()->Manager(); }

  World Scene;
  GameServices Services;
  GameManager_SO Round;
  int Quits = 0;
};

TEST(MatchServer, TheShippedServerAndTheMenusManagersPlayOneMatchTogether) {
  MemoryNetwork network;
  Peer server(network, true);
  Peer phone(network, false);
  ASSERT_TRUE(server.Network().StartServer());
  PlayerData ada;
  ada.DisplayName = "Ada#1234";
  ada.PlayerId = "ada";
  ada.HeadLevel = ada.WeaponLevel = ada.LowerBodyLevel = 1;
  phone.Room().Matchmaker->LocalLoadout = [ada] { return ada; };
  // Longer than the 16 s the loop below plays, so this wait cannot run out during the test.
  phone.Room().Matchmaker->_matchmakingTimeForLocalGame = 60.0f;
  phone.Room().Matchmaker->StartMatchmaking();
  phone.Room().Matchmaker->TicketAssigned({AssignmentState::Found, "memory", server.Network().ListenPort(), ""});
  bool heardClock = false;
  bool wrapped = false;
  for (int i = 0; i < 60 * 16; ++i) {
    server.Scene.Frame(1.0f / 60.0f);
    phone.Scene.Frame(1.0f / 60.0f);
    // Both states pass, so they are latched when seen; reading them after the loop would be too
    // late for the clock.
    heardClock = heardClock || phone.Room().Game->ClockSeconds() == 2;
    wrapped = wrapped || phone.Room().Game->IsWrappingUp();
  }
  EXPECT_TRUE(heardClock);
  EXPECT_TRUE(wrapped);
  EXPECT_EQ(server.Quits, 1) << "the server quits after its only player has gone";
}

}  // namespace
}  // namespace Gearvolt
