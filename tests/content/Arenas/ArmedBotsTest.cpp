// Bots with the real cannon and minigun on a hosting phone, in the yard: their brains press the
// weapons, the shots fly, and every bot hits someone.
#include <gtest/gtest.h>

#include <map>

#include "content/Arenas/BotBrain.h"
#include "content/Arenas/DepoArena.h"
#include "content/Arenas/DepoLayout.h"
#include "game/Arena/AIPlayer/AI_EnemyDetector.h"
#include "game/Arena/AIPlayer/AI_StateManager.h"
#include "game/Arena/AIPlayer/AI_WeaponController.h"
#include "platform/Navigation/NavAgent.h"
#include "tests/game/Arena/Combat/Weapons/CombatFixture.h"

namespace Gearvolt {
namespace {

/// The weapons' test robot, its guns on a turret that the brain turns, and the brain itself.
void BuildArmedBot(SceneObject& root, const BalancingAssets& assets) {
  // The robot comes first because its guns must already be children of the root before the loop
  // below can move them to the turret.
  BuildArmedRobot(root, assets);
  SceneObject& turret = root.GetWorld().Create("Turret", &root.GetTransform());
  for (const char* gun : {"Cannon", "Minigun"}) {
    // Walks a copy of the child list, since SetParent takes children out of the original while the
    // loop runs.
    for (Transform* child : std::vector<Transform*>(root.GetTransform().Children())) {
      if (child->Object().Name == gun) child->SetParent(&turret.GetTransform(), false);
    }
  }
  BotBrain::AddTo(root, turret);
}

TEST(ArmedBotsTest, BotsPressRealWeaponsAndEveryOneHitsSomebody) {
  Battle battle(true);
  // Registered before any Spawn, which builds its robots from this template.
  battle.Server->Manager.RegisterTemplate("Robot",
                                          [&battle](SceneObject& root) { BuildArmedBot(root, battle.Server->Assets); });
  DepoArena::Build(battle.Server->Scene);
  battle.Run(0.1f);
  std::vector<SceneObject*> bots;
  for (int i = 0; i < 4; ++i) {
    PlayerData record;
    record.UniqueId = 1000 + i;
    record.IsAI = true;
    record.Team = Teams::TeamA;
    // Even numbers get the minigun and odd ones the cannon, two bots of each.
    record.Weapon = i % 2 ? WeaponType::Cannon : WeaponType::Minigun;
    const NetworkObjectId id = battle.Spawn(record, DepoLayout::SpawnPoints()[static_cast<std::size_t>(i)]);
    bots.push_back(&battle.Server->Manager.FindObject(id)->Object());
  }
  for (SceneObject* bot : bots) {
    StandInRobot& robot = *bot->Get<StandInRobot>();
    // Checked before the next line dereferences it.
    ASSERT_NE(robot.BotWeapon, nullptr) << "the weapon was not set up for a bot";
    BotBrain::ArmWith(*bot, *robot.BotWeapon, robot.BotReach);
    // Replaces the detector's search with one over these four bots, ignoring teams, since all of
    // them are on TeamA. It refers to the local list, so that list must stay in place while the
    // battle runs.
    bot->GetInChildren<AI_EnemyDetector>(true)->ClosestEnemy = [&bots](Transform& self, int) {
      Transform* best = &self;
      for (SceneObject* other : bots) {
        Transform& at = other->GetTransform();
        // While best is still self, the first other bot is taken whatever its distance: the
        // distance to self is 0, and nobody could beat it.
        if (&at != &self && (best == &self || glm::distance(at.Position(), self.Position()) <
                                                  glm::distance(best->Position(), self.Position()))) {
          best = &at;
        }
      }
      return best;
    };
    BotBrain::Start(*bot, robot.Record().Weapon, 5.0f);
    // Switched on last, once its search is in place and the brain has been armed and started.
    bot->GetInChildren<AI_EnemyDetector>(true)->Object().SetActive(true);
  }
  battle.Run(20.0f);

  std::map<int, int> hitsBy;
  for (SceneObject* bot : bots) {
    // Hits are kept by the robot that was struck, with the amount first and the shooter's id
    // second, so the sums by shooter need the lists of all bots.
    for (const auto& hit : bot->Get<StandInRobot>()->Hits) hitsBy[hit.second] += hit.first;
  }
  for (SceneObject* bot : bots) {
    const int id = bot->Get<StandInRobot>()->UniqueId();
    // A shooter absent from the map is added here with 0, which fails the check as it should.
    EXPECT_GT(hitsBy[id], 0) << "bot " << id << " hit nobody";
  }
}

}  // namespace
}  // namespace Gearvolt
