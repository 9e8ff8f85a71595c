// Bot-only matches in each arena, headless and seeded: every bot must get about, meet an enemy
// round the cover and hurt it, never stand stuck, and never leave the floor.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "content/Arenas/DepoLayout.h"
#include "content/Arenas/IslandLayout.h"
#include "content/Arenas/SumoLayout.h"
#include "content/Scenes/SceneCatalog.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/SceneLoader.h"
#include "tests/game/Arena/AIPlayer/BotDoubles.h"

namespace Gearvolt {
namespace {

constexpr float Reach = 7.0f;
constexpr int Damage = 60;

// What one bot did over a match. It sits at the same index as its bot, and the test reads it only
// after Play has returned.
struct Tally {
  float Travelled = 0.0f;
  float Nearest = 1e9f;  // the closest it came to any enemy
  int Dealt = 0;
  int StuckSeconds = 0;  // the longest stretch with no enemy in reach and no way made
};

struct ArenaCase {
  const char* Scene;
  std::vector<Vector3> Spawns;
  float MinTravel;  // Sumo's ring is small: its two bots meet before they have gone far
  int Seeds;
};

// Turns a scene's name into its spawn points and limits. Any name other than Depo or Sumo falls
// through to Island, whose two team lists are joined into one.
ArenaCase Case(const std::string& scene) {
  if (scene == "Depo") return {"Depo", DepoLayout::SpawnPoints(), 15.0f, 6};
  if (scene == "Sumo") return {"Sumo", {SumoLayout::TeamASpawnPoint(), SumoLayout::TeamBSpawnPoint()}, 5.0f, 4};
  std::vector<Vector3> island = IslandLayout::TeamASpawnPoints();
  island.insert(island.end(), IslandLayout::TeamBSpawnPoints().begin(), IslandLayout::TeamBSpawnPoints().end());
  return {"Island", island, 15.0f, 4};
}

// Loads one arena into its own world, puts a bot on each spawn point and keeps score while frames
// run. The constructor readies everything, Play then advances time, and the bots' guns call back
// into Fire during a frame. Those callbacks hold this object's address, so a match must stay where
// it was built.
class BotMatch {
 public:
  BotMatch(const ArenaCase& arena, std::uint64_t seed) : _spawns(arena.Spawns) {
    // The seed is set before the scene loads and the bots spawn, so that whatever they draw from
    // the world's chance follows from it.
    world.SetSeed(seed);
    SceneParts::RegisterArenas(world, GameServices{});
    world.Scenes().Load(arena.Scene, LoadMode::Additive);
    for (int i = 0; i < 3; ++i) world.Frame(1.0f / 60.0f);
    int id = 1000;
    for (const Vector3& at : _spawns) Spawn(id++, at);
    // Fire and Note index this by bot, so it must have its full size before the first frame of
    // Play.
    tallies.resize(bots.size());
  }

  // Steps the world at 60 frames a second, noting movement after each frame and progress once a
  // second: 30 seconds are 1800 frames and 30 progress checks.
  void Play(float seconds) {
    std::vector<Vector3> lastSecond = Positions();
    std::vector<int> idle(bots.size(), 0);
    for (int frame = 1; frame <= static_cast<int>(seconds * 60.0f); ++frame) {
      const std::vector<Vector3> before = Positions();
      world.Frame(1.0f / 60.0f);
      for (std::size_t i = 0; i < bots.size(); ++i) Note(i, before[i]);
      if (frame % 60 == 0) CheckProgress(lastSecond, idle);
    }
  }

  // Declared before the bots, so it is destroyed after them and their pointers into it do not
  // outlive it.
  World world;
  std::deque<TestBot> bots;
  std::vector<Tally> tallies;

 private:
  void Spawn(int id, Vector3 at) {
    // All bots carry the same team; Closest tells them apart by id alone, which makes everyone an
    // enemy of everyone else.
    TestBot& bot = bots.emplace_back(MakeBot(world, {.Id = id, .Team = Teams::TeamA, .At = at, .Reach = Reach}));
    bot.Detector->ClosestEnemy = [this](Transform& self, int own) { return Closest(self, own); };
    bot.Agent->Radius = 0.6f;
    const std::size_t index = bots.size() - 1;
    bot.Gun->Fire = [this, index] { Fire(index); };
    StartBot(bot);
  }

  // Gives back the asker's own transform when there is nobody else, so the result is never null.
  Transform* Closest(Transform& self, int own) {
    Transform* best = &self;
    float nearest = 1e9f;
    for (TestBot& bot : bots) {
      const float distance = glm::distance(bot.Root->GetTransform().Position(), self.Position());
      if (bot.Health->Id != own && distance < nearest) {
        nearest = distance;
        best = &bot.Root->GetTransform();
      }
    }
    return best;
  }

  /// A hit needs reach and a clear line: cover stops shots.
  void Fire(std::size_t shooter) {
    TestBot& bot = bots[shooter];
    const Transform* target = bot.Detector->TargetEnemy();
    TestBot* victim = nullptr;
    for (TestBot& other : bots) {
      // A bot whose target is itself, the answer of Closest when it finds nobody, gets no victim
      // here and the shot is dropped.
      if (&other.Root->GetTransform() == target && &other != &bot) victim = &other;
    }
    if (!victim) return;
    // Both ends are raised by one unit so that the line runs above the floor, not along it.
    const Vector3 from = bot.Root->GetTransform().Position() + Vector3{0, 1, 0};
    const Vector3 to = victim->Root->GetTransform().Position() + Vector3{0, 1, 0};
    if (glm::distance(from, to) > Reach + 1.0f) return;
    if (PhysicsWorld::Of(world)->Raycast(from, glm::normalize(to - from), glm::distance(from, to), LayerBit(0),
                                         TriggerQuery::Ignore))
      return;
    victim->Health->TakeDamage(Damage, bot.Health->Id);
    // Counts the full 60 for each shot that lands, whatever health the victim had left.
    tallies[shooter].Dealt += Damage;
    if (victim->Health->Points <= 0) Respawn(*victim);
  }

  // Announces the death first, then moves the victim to a spawn point drawn from the world's
  // seeded chance and refills its health, so the number of bots stays the same throughout the
  // match.
  void Respawn(TestBot& victim) {
    GameplayEvents::OnSomeoneDead.Raise(victim.Health);
    victim.Agent->Warp(_spawns[world.Chance().NextBits() % _spawns.size()]);
    victim.Health->Points = 1000;
  }

  std::vector<Vector3> Positions() const {
    std::vector<Vector3> at;
    for (const TestBot& bot : bots) at.push_back(bot.Root->GetTransform().Position());
    return at;
  }

  void Note(std::size_t i, Vector3 before) {
    const Vector3 now = bots[i].Root->GetTransform().Position();
    // Two units in one frame would be 120 a second, so a step that long is taken for a warp and
    // left out of the distance.
    if (glm::distance(now, before) < 2.0f) tallies[i].Travelled += glm::distance(now, before);  // not a respawn
    for (std::size_t j = 0; j < bots.size(); ++j) {
      if (j != i)
        tallies[i].Nearest = std::min(tallies[i].Nearest, glm::distance(now, bots[j].Root->GetTransform().Position()));
    }
  }

  // Compares each bot with where it stood a second ago. Standing still counts only with no enemy
  // in range, as a bot in a fight may hold its ground. Seconds judged still, still, moving, still
  // take idle through 1, 2, 0, 1 and leave StuckSeconds at 2.
  void CheckProgress(std::vector<Vector3>& lastSecond, std::vector<int>& idle) {
    const std::vector<Vector3> now = Positions();
    for (std::size_t i = 0; i < bots.size(); ++i) {
      const bool still = glm::distance(now[i], lastSecond[i]) < 0.25f && !bots[i].Detector->IsEnemyInRange();
      idle[i] = still ? idle[i] + 1 : 0;
      tallies[i].StuckSeconds = std::max(tallies[i].StuckSeconds, idle[i]);
    }
    lastSecond = now;
  }

  std::vector<Vector3> _spawns;
};

class ArenaBotsTest : public testing::TestWithParam<std::string> {};

TEST_P(ArenaBotsTest, EveryBotGetsAboutFindsAnEnemyAndHurtsIt) {
  const ArenaCase arena = Case(GetParam());
  for (int seed = 1; seed <= arena.Seeds; ++seed) {
    BotMatch match(arena, static_cast<std::uint64_t>(seed));
    ASSERT_EQ(match.bots.size(), arena.Spawns.size());
    match.Play(30.0f);
    for (std::size_t i = 0; i < match.bots.size(); ++i) {
      const Tally& t = match.tallies[i];
      SCOPED_TRACE("seed " + std::to_string(seed) + ", bot " + std::to_string(i));
      // The limits hold for each bot under each seed, not on average, so one idle bot in one match
      // fails the test.
      EXPECT_GT(t.Travelled, arena.MinTravel);
      EXPECT_LT(t.Nearest, Reach);
      EXPECT_GT(t.Dealt, 0);
      EXPECT_LT(t.StuckSeconds, 5);
      EXPECT_GT(match.bots[i].Root->GetTransform().Position().y, -0.5f) << "a bot never leaves the floor";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenaBotsTest, testing::Values("Depo", "Island", "Sumo"),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace Gearvolt
