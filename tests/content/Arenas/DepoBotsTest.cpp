// Bot-only matches in the Depo yard, headless and seeded: every bot must get about, find
// enemies round the cover, and hurt them.
#include <gtest/gtest.h>

#include <deque>

#include "../../game/Arena/AIPlayer/BotDoubles.h"
#include "content/Arenas/DepoLayout.h"
#include "content/Scenes/SceneCatalog.h"
#include "game/Data/Events/MatchEvents.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {
namespace {

constexpr float Reach = 7.0f;
constexpr int Damage = 60;

// One bot's score, kept at that bot's index. Nearest starts huge so that the first measured
// distance replaces it.
struct Record {
  float Travelled = 0.0f;
  float Nearest = 1e9f;  // the closest it came to any enemy
  int Dealt = 0;
  int StuckSeconds = 0;  // the longest stretch with no enemy in reach and no way made
};

// One seeded match in the yard. The constructor loads the scene, spawns a bot at each spawn point
// and sizes the records; Play runs the frames, in which guns call Fire and Fire may call Respawn.
// The test reads the records afterwards.
class DepoMatch {
 public:
  explicit DepoMatch(std::uint64_t seed) {
    // Must come before the load and the spawns, so that a seed fixes their random draws as well as
    // those of the match.
    world.SetSeed(seed);
    SceneParts::RegisterArenas(world, GameServices{});
    world.Scenes().Load("Depo", LoadMode::Additive);
    for (int i = 0; i < 3; ++i) world.Frame(1.0f / 60.0f);
    int id = 1000;
    for (const Vector3& at : DepoLayout::SpawnPoints()) Spawn(id++, at);
    records.resize(bots.size());
  }

  // Keeps two earlier sets of positions: one from the frame before, for the distance travelled,
  // and one from the second before, for spotting stuck bots.
  void Play(float seconds) {
    std::vector<Vector3> lastSecond = Positions();
    std::vector<int> idle(bots.size(), 0);
    for (int frame = 1; frame <= static_cast<int>(seconds * 60.0f); ++frame) {
      std::vector<Vector3> before = Positions();
      world.Frame(1.0f / 60.0f);
      for (std::size_t i = 0; i < bots.size(); ++i) Note(i, before[i]);
      if (frame % 60 == 0) CheckProgress(lastSecond, idle);
    }
  }

  World world;
  // A deque keeps references to its elements valid while more are added at the back, which a
  // vector would not.
  std::deque<TestBot> bots;
  std::vector<Record> records;

 private:
  void Spawn(int id, Vector3 at) {
    TestBot& bot = bots.emplace_back(MakeBot(world, {.Id = id, .Team = Teams::TeamA, .At = at, .Reach = Reach}));
    bot.Detector->ClosestEnemy = [this](Transform& self, int own) { return Closest(self, own); };
    bot.Agent->Radius = 0.6f;
    // The gun remembers the bot's index, which also picks its entry in records.
    const std::size_t index = bots.size() - 1;
    bot.Gun->Fire = [this, index] { Fire(index); };
    StartBot(bot);
  }

  // Finds the nearest bot with another id, without regard to team, and falls back to the asker
  // itself when there is none.
  Transform* Closest(Transform& self, int own) {
    Transform* best = &self;
    float nearest = 999999.0f;
    for (TestBot& bot : bots) {
      const float distance = glm::distance(bot.Root->GetTransform().Position(), self.Position());
      if (bot.Health->Id != own && distance < nearest) {
        nearest = distance;
        best = &bot.Root->GetTransform();
      }
    }
    return best;
  }

  /// A hit needs reach and a clear line: the cover stops shots.
  void Fire(std::size_t shooter) {
    // The target is only a transform, so the bot it belongs to is looked up by address; no match,
    // or a match with the shooter, means no shot.
    TestBot& bot = bots[shooter];
    const Transform* target = bot.Detector->TargetEnemy();
    TestBot* victim = nullptr;
    for (TestBot& other : bots) {
      if (&other.Root->GetTransform() == target && &other != &bot) victim = &other;
    }
    if (!victim) return;
    const Vector3 from = bot.Root->GetTransform().Position() + Vector3{0, 1, 0};
    const Vector3 to = victim->Root->GetTransform().Position() + Vector3{0, 1, 0};
    // One unit more than the bots' own reach, so a target that steps back slightly, say to 7.5,
    // can still be hit.
    if (glm::distance(from, to) > Reach + 1.0f) return;
    // The ray ends at the victim, so a wall behind it does not matter, and triggers are passed
    // through.
    const auto blocked = PhysicsWorld::Of(world)->Raycast(from, glm::normalize(to - from), glm::distance(from, to),
                                                          LayerBit(0), TriggerQuery::Ignore);
    if (blocked) return;
    victim->Health->TakeDamage(Damage, bot.Health->Id);
    // Every landed shot adds the same 60, so five hits make 300.
    records[shooter].Dealt += Damage;
    if (victim->Health->Points <= 0) Respawn(*victim);
  }

  // Raises the death event before the bot is moved and healed, so listeners are told while its
  // points are still at zero or below.
  void Respawn(TestBot& victim) {
    GameplayEvents::OnSomeoneDead.Raise(victim.Health);
    const auto& spawns = DepoLayout::SpawnPoints();
    // The place comes from the world's own random source, which keeps respawns repeatable for a
    // seed.
    victim.Agent->Warp(spawns[world.Chance().NextBits() % spawns.size()]);
    victim.Health->Points = 1000;
  }

  std::vector<Vector3> Positions() const {
    std::vector<Vector3> at;
    for (const TestBot& bot : bots) at.push_back(bot.Root->GetTransform().Position());
    return at;
  }

  void Note(std::size_t i, Vector3 before) {
    const Vector3 now = bots[i].Root->GetTransform().Position();
    // A bot that walks 0.1 in a frame adds 0.1; a warp across the yard is 2 or more and adds
    // nothing.
    if (glm::distance(now, before) < 2.0f) records[i].Travelled += glm::distance(now, before);  // not a respawn
    for (std::size_t j = 0; j < bots.size(); ++j) {
      if (j != i)
        records[i].Nearest = std::min(records[i].Nearest, glm::distance(now, bots[j].Root->GetTransform().Position()));
    }
  }

  // Runs once every 60 frames. A bot that moved less than 0.25 in that time with no enemy in range
  // gains an idle second; any other result sets its run back to 0. The longest run is kept, so a
  // bot that gets free later still shows how long it was stuck.
  void CheckProgress(std::vector<Vector3>& lastSecond, std::vector<int>& idle) {
    const std::vector<Vector3> now = Positions();
    for (std::size_t i = 0; i < bots.size(); ++i) {
      const bool still = glm::distance(now[i], lastSecond[i]) < 0.25f && !bots[i].Detector->IsEnemyInRange();
      idle[i] = still ? idle[i] + 1 : 0;
      records[i].StuckSeconds = std::max(records[i].StuckSeconds, idle[i]);
    }
    // Moved forward only after all bots are judged, so each check covers just the latest second.
    lastSecond = now;
  }
};

TEST(DepoBotsTest, EveryBotGetsAboutFindsEnemiesAndHurtsThem) {
  // Each seed gets a fresh match, so no health, position or score carries over to the next.
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    DepoMatch match(seed);
    ASSERT_EQ(match.bots.size(), 6u);
    match.Play(30.0f);
    for (std::size_t i = 0; i < match.bots.size(); ++i) {
      const Record& r = match.records[i];
      SCOPED_TRACE("seed " + std::to_string(seed) + ", bot " + std::to_string(i));
      EXPECT_GT(r.Travelled, 15.0f);
      EXPECT_LT(r.Nearest, Reach);
      EXPECT_GT(r.Dealt, 0);
      // Runs of up to four seconds pass; a fifth idle second in a row fails.
      EXPECT_LT(r.StuckSeconds, 5);
    }
  }
}

}  // namespace
}  // namespace Gearvolt
