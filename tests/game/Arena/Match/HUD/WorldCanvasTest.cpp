/*
 * Tests the plates that hang over the robots: the kill count they show, their upright stance and
 * the way overlapping ones are moved apart. The first two need a real hosted match, which
 * PlatedMatch starts and plays up to the fight before it spawns plates into it. The spacing test
 * needs no match, since it works on plain screen positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Arena/Match/HUD/PlateSpacing.h"
#include "game/Arena/Match/HUD/UI_WorldCanvasHandler.h"
#include "tests/game/Arena/MatchFixture.h"

namespace Gearvolt {
namespace {

/// A phone hosting a team match, with plates that it can put over any robot id.
struct PlatedMatch {
  PlatedMatch() : Phone(Network, Options()) {
    Phone.Network().RegisterTemplate("Plate", [](SceneObject& root) {
      root.Add<NetworkObject>();
      root.Add<PlayerIdentity>();
      SceneObject& plate = root.GetWorld().Create("Overhead", &root.GetTransform());
      WorldCanvasDesign design;
      design._canvas = &plate;
      design._killCountTxt = &root.GetWorld().Create("KillLabel", &plate.GetTransform()).Add<Label>();
      // Added last, when the identity, the canvas and the label it is given already exist.
      root.Add<UI_WorldCanvasHandler>(design);
    });
    Phone.Scene.SetSeed(7);
    Phone.Maps().ChangeMap(Map::Island);
    Phone.Matchmaker().StartMatchmaking();
    // At most 900 frames, or 15 s, so a match that never starts ends in the error below and not in
    // an endless loop.
    for (int i = 0; i < 900 && !Phone.Game().IsGameStarted(); ++i) Play(1.0f / 60.0f, Phone);
    if (!Phone.Game().IsGameStarted()) throw std::runtime_error("the hosted match never started");
  }
  static PeerOptions Options() {
    PeerOptions options;
    options.RoundSeconds = 60;
    return options;
  }
  // The record goes in before Spawn, so the object already has its id when it spawns. The record
  // sets no kills: a count on the plate has to come from the match.
  UI_WorldCanvasHandler& PlateOver(int uniqueId) {
    NetworkObject& object = Phone.Network().Instantiate("Plate");
    PlayerData record;
    record.UniqueId = uniqueId;
    object.Object().Get<PlayerIdentity>()->InitPlayer(record);
    object.Spawn();
    return *object.Object().Get<UI_WorldCanvasHandler>();
  }
  static std::string KillsOn(const UI_WorldCanvasHandler& plate) { return plate._killCountTxt.Get()->Text; }
  int EnemyBot() {
    for (const PlayerData& record : Phone.Records().GetPlayerData()) {
      if (record.IsAI && record.Team == Teams::TeamB) return record.UniqueId;
    }
    throw std::runtime_error("no bot on the other side");
  }

  // Declared before Phone, which is built from it and is destroyed first.
  MemoryNetwork Network;
  MatchPeer Phone;
};

TEST(WorldCanvas, EachPlateCountsTheKillsOfItsOwnRobotOnly) {
  PlatedMatch match;
  const int enemy = match.EnemyBot();
  UI_WorldCanvasHandler& mine = match.PlateOver(0);
  UI_WorldCanvasHandler& theirs = match.PlateOver(enemy);
  Play(0.1f, match.Phone);
  EXPECT_EQ(mine.UniqueId(), 0);
  EXPECT_EQ(PlatedMatch::KillsOn(mine), "0");

  // The second argument is the id of the hitter, so this kill is credited to the host.
  match.Phone.RobotOf(enemy).TakeDamage(150, 0);
  Play(0.1f, match.Phone);
  EXPECT_EQ(PlatedMatch::KillsOn(mine), "1") << "the host's own plate follows its kills";
  EXPECT_EQ(PlatedMatch::KillsOn(theirs), "0") << "the victim's plate is not touched by another's kill";

  UI_WorldCanvasHandler& late = match.PlateOver(0);
  EXPECT_EQ(PlatedMatch::KillsOn(late), "1") << "a robot that comes back shows the kills it already has";
}

TEST(WorldCanvas, ThePlateStaysUprightWhateverTheRobotDoes) {
  PlatedMatch match;
  UI_WorldCanvasHandler& plate = match.PlateOver(0);
  // The plate is a child of the robot and would turn by the same 130 degrees if nothing turned it
  // back.
  plate.Object().GetTransform().SetEulerAngles({0.0f, 130.0f, 0.0f});
  Play(1.0f / 60.0f, match.Phone);
  const Quaternion seen = plate._canvas.Get()->GetTransform().Rotation();
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(seen, IdentityRotation)), 1.0f, 1e-5f);
}

TEST(PlateSpacing, ThePlateInFrontStaysAndEachBehindItRisesJustClearOfThoseItWouldCover) {
  const Vector2 plate{190.0f, 56.0f};
  const float step = plate.y + PlateSpacing::Gap;
  struct Case {
    const char* Name;
    std::vector<Vector2> Feet;
    std::vector<float> Lifts;
    float LastHangs = 0.0f;  // how far the last plate's bars hang under it
  };
  // Screen y grows downwards, so the larger y is in front, and a lift is taken off y. In the
  // fourth-plate case the second plate rises to 242. The last, at 299, clears the third by going
  // to 241.5, meets the second there and ends at 184, a lift of 115. In the last case the feet are
  // 70 apart, enough for the step of 58 but not with 22 of bars added: 80 - 70 = 10.
  for (const Case& c : {
           Case{"side by side", {{400, 300}, {600, 300}}, {0, 0}},
           Case{"one well above the other", {{400, 300}, {420, 200}}, {0, 0}},
           Case{"one just behind the other", {{400, 300}, {430, 290}}, {0, step - 10}},
           Case{"three in a heap", {{400, 300}, {410, 300}, {420, 299}}, {0, step, 2 * step - 1}},
           Case{"pushed by one onto another",
                {{400, 300}, {580, 299.9f}, {780, 299.5f}, {650, 299}},
                {0, 57.9f, 0, 115}},
           Case{"bars hanging under the one behind", {{400, 300}, {420, 230}}, {0, 10}, 22.0f},
       }) {
    SCOPED_TRACE(c.Name);
    std::vector<PlateSpot> spots;
    for (std::size_t i = 0; i < c.Feet.size(); ++i) spots.push_back({c.Feet[i], plate, 0.0f, static_cast<int>(i)});
    // Just the last plate gets hanging bars; the others keep 0.
    spots.back().Below = c.LastHangs;
    std::vector<float> lifts;
    std::vector<int> order;
    PlateSpacing::Lifts(spots, lifts, order);
    ASSERT_EQ(lifts.size(), c.Lifts.size());
    for (std::size_t i = 0; i < lifts.size(); ++i) EXPECT_NEAR(lifts[i], c.Lifts[i], 0.01f) << "plate " << i;
  }
}

}  // namespace
}  // namespace Gearvolt
