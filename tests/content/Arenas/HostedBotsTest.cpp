// Bots on real robots in a hosted match in the yard: the server's brains find and hurt each
// other, a client sees them move, and a client's copy of a bot never thinks for itself.
#include <gtest/gtest.h>

#include <map>

#include "content/Arenas/BotBrain.h"
#include "content/Arenas/DepoArena.h"
#include "content/Arenas/DepoLayout.h"
#include "game/Arena/Match/PlayerManager.h"
#include "tests/game/Arena/AIPlayer/BotDoubles.h"
#include "tests/game/Arena/Character/RobotFixture.h"

namespace Gearvolt {
namespace {

/// Small, so that nobody dies in the time the test looks.
constexpr int Damage = 3;
/// Hits landed, by the shooter's unique id.
std::map<int, int> hitsBy;

/// Gives every robot its brain, a trigger box and a gun that hurts the brain's target.
void BotParts(SceneObject& root) {
  SceneObject& turret = root.GetTransform().Children().front()->Object();
  const BotBrainParts parts = BotBrain::AddTo(root, turret);
  root.Add<BoxCollider>({.Size = {1.2f, 1.6f, 1.2f}, .Center = {0, 0.8f, 0}, .IsTrigger = true});
  auto& identity = *root.Get<NetworkIdentity>();
  identity._aiEnemyDetector = parts.Eyes;
  identity.StartBot = [&root](const PlayerData& record, float speed) { BotBrain::Start(root, record.Weapon, speed); };
  auto& gun = turret.Add<TestGun>();
  AI_EnemyDetector* detector = parts.Detector;
  gun.Fire = [detector, &identity] {
    const Transform* target = detector->TargetEnemy();
    IDamageable* victim = target ? AI_EnemyDetector::DamageableOn(target->Object()) : nullptr;
    if (!victim || !identity.IsServer()) return;
    const int before = victim->Health();
    victim->TakeDamage(Damage, identity.GetUniqueID());
    if (victim->Health() < before) ++hitsBy[identity.GetUniqueID()];
  };
  parts.Trigger->InitWeapon(&gun);
}

TEST(HostedBotsTest, ServerBrainsFightWhileClientsOnlyWatch) {
  hitsBy.clear();
  Arena arena(true, 1);
  arena.Links->AddPlayer = [](PlayerHealthHandler& health) { PlayerManager::AddPlayer(health); };
  *arena.Extra = BotParts;
  DepoArena::Build(arena.Server->Scene);
  arena.Run(2);
  std::vector<NetworkObjectId> bots;
  std::vector<Vector3> starts;
  for (int i = 0; i < 3; ++i) {
    starts.push_back(DepoLayout::SpawnPoints()[static_cast<std::size_t>(i) * 2]);
    bots.push_back(arena.Spawn(Record(1000 + i, Teams::TeamA), ServerClientId, starts.back()));
  }
  arena.RunSeconds(20.0f);

  RobotPeer& client = *arena.Clients.front();
  for (std::size_t i = 0; i < bots.size(); ++i) {
    const NetworkObjectId id = bots[i];
    SceneObject& served = arena.Server->RobotObject(id);
    const auto* gun = served.GetInChildren<TestGun>();
    EXPECT_GT(gun->Presses, 0) << "bot " << id << " never fired";
    EXPECT_GT(hitsBy[arena.Server->Identity(id).GetUniqueID()], 0) << "bot " << id << " hurt nobody";
    EXPECT_GT(glm::distance(served.GetTransform().Position(), starts[i]), 2.0f) << "bot " << id << " stayed home";
    // The client's copy follows the server's and has no brain running.
    SceneObject& seen = client.RobotObject(id);
    EXPECT_LT(glm::distance(seen.GetTransform().Position(), served.GetTransform().Position()), 1.5f);
    auto* brain = seen.Get<AI_StateManager>();
    EXPECT_FALSE(brain->IsGameStarted());
    brain->SetEnabled(true);  // even switched on, a copy it does not own stays without a state
    EXPECT_EQ(brain->Current(), nullptr);
    EXPECT_EQ(seen.GetInChildren<TestGun>(true)->Presses, 0);
  }
}

}  // namespace
}  // namespace Gearvolt

namespace Gearvolt {
namespace {

TEST(BotBrainTest, StartingABotGivesItsSpeedAndTheMeleeScatterOnlyToSwingWeapons) {
  for (WeaponType weapon : {WeaponType::Minigun, WeaponType::Cannon, WeaponType::Baseball, WeaponType::Boxer,
                            WeaponType::MultipleMissiles, WeaponType::Lightning}) {
    World world;
    SceneObject& root = world.Create("Robot");
    const BotBrainParts parts = BotBrain::AddTo(root, world.Create("Turret", &root.GetTransform()));
    EXPECT_FALSE(parts.Brain->Enabled());
    EXPECT_FALSE(parts.Eyes->ActiveSelf());
    const float ranged = parts.Brain->GetMultiplyer();
    BotBrain::Start(root, weapon, 6.5f);
    const bool melee = weapon == WeaponType::Baseball || weapon == WeaponType::Boxer;
    EXPECT_FLOAT_EQ(parts.Brain->GetMultiplyer(), melee ? parts.Brain->_meleeWeaponEnemyDistance : ranged);
    EXPECT_TRUE(parts.Brain->Enabled());
    EXPECT_FLOAT_EQ(parts.Agent->Speed, 6.5f);
  }
}

}  // namespace
}  // namespace Gearvolt
