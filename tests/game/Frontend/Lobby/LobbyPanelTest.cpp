/*
 * Drives a lobby panel with raised clicks and matchmaking events and checks what it shows. The
 * fixture builds the panel over scene objects of its own and counts the search requests, and the
 * tests then step the world at 60 frames a second. A tap only asks for a match; the matchmaking
 * events decide when the searching view comes and goes.
 */
#include "game/Frontend/Lobby/LobbyPanel.h"

#include <gtest/gtest.h>

#include "game/Data/Events/LobbyEvents.h"
#include "game/Data/Events/MatchmakingEvents.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

class LobbyPanelTest : public ::testing::Test {
 protected:
  LobbyPanelTest() {
    LobbyEvents::OnFindMatch.Add(this, 1, [this] { ++searches; });
    world.BuildWhole([this] {
      lobby = &world.Create("Lobby");
      search = &world.Create("Search", &lobby->GetTransform()).Add<Button>();
      close = &world.Create("Close", &lobby->GetTransform()).Add<Button>();
      resources = &world.Create("Resources");
      // Starts hidden, so finding it active after a close proves that the panel showed it. The
      // searching view gets no such call: the panel itself must have hidden it by the end of the
      // first frame.
      resources->SetActive(false);
      searching = &world.Create("Searching", &lobby->GetTransform());
      clock = &world.Create("Clock", &searching->GetTransform()).Add<Label>();
      panel = &lobby->Add<LobbyPanel>(LobbyPanelParts{*search, *close, *resources, *searching, *clock});
    });
    world.Frame(1.0f / 60.0f);
  }
  // The event outlives the fixture and the listener captures this, so it must go, by the same
  // owner and key it was added with.
  void TearDown() override { LobbyEvents::OnFindMatch.Remove(this, 1); }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f) world.Frame(1.0f / 60.0f);
  }

  World world;
  int searches = 0;
  SceneObject* lobby = nullptr;
  Button* search = nullptr;
  Button* close = nullptr;
  SceneObject* resources = nullptr;
  SceneObject* searching = nullptr;
  Label* clock = nullptr;
  LobbyPanel* panel = nullptr;
};

TEST_F(LobbyPanelTest, TheSearchShowsOnlyOnceTheMatchmakingBeginsIt) {
  EXPECT_FALSE(searching->ActiveSelf());
  search->Clicked.Raise();
  EXPECT_EQ(searches, 1);
  EXPECT_FALSE(panel->IsSearching()) << "refused for want of energy, say";
  search->Clicked.Raise();
  MatchmakingEvents::OnFindingMatchBegin.Raise();
  EXPECT_EQ(searches, 2);
  EXPECT_TRUE(searching->ActiveSelf());
  EXPECT_FALSE(search->Object().ActiveSelf());
  EXPECT_FALSE(close->Object().ActiveSelf());
  // 65.5 seconds read as 1:05, and the spare half second keeps frame rounding from tipping the
  // clock to a neighbouring second.
  Run(65.5f);
  EXPECT_EQ(clock->Text, "1:05");
  MatchmakingEvents::OnFindingMatchCanceled.Raise();
  EXPECT_FALSE(searching->ActiveSelf());
  EXPECT_TRUE(search->Object().ActiveSelf());
}

TEST_F(LobbyPanelTest, ClosingBringsTheMenuCountersBack) {
  close->Clicked.Raise();
  EXPECT_FALSE(lobby->ActiveSelf());
  EXPECT_TRUE(resources->ActiveSelf());
  EXPECT_EQ(searches, 0);
}

}  // namespace
}  // namespace Gearvolt
