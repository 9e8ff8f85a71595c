// What each of the mortar, the lightning, the bat and the glove does beyond a plain hit: the
// salvo's shape and the tap's choice, the lightning's odd charge count and team rule, and the
// swings' one-at-a-time pace and power-ups.
#include <gtest/gtest.h>

#include <tuple>

#include "ArsenalFixture.h"

namespace Gearvolt {
namespace {

/// A host whose bot shooter stands at the origin facing +Z.
struct HostedShooter {
  // Battle is a host without clients, so the server owns the bot and no call has to cross the
  // network. The mode goes into the record before the spawn because team rules are read from
  // there.
  explicit HostedShooter(WeaponType weapon, GameMode mode = GameMode::FFA) : Battle(true) {
    PlayerData record = ArmedBot(1000, weapon, Teams::TeamA);
    record.GameMode = mode;
    Shooter = Battle.Spawn(record, {0.0f, 0.0f, 0.0f});
  }
  StandInRobot& Robot(NetworkObjectId id) { return ArsenalRobot(*Battle.Server, id); }
  template <class W>
  W& Weapon() {
    return ArsenalWeapon<W>(*Battle.Server, Shooter);
  }
  // The added robots are bots with a cannon that no test presses, so they serve as targets only.
  NetworkObjectId Add(int id, Teams team, Vector3 at) {
    return Battle.Spawn(ArmedBot(id, WeaponType::Cannon, team), at);
  }

  ArsenalBattle Battle;
  NetworkObjectId Shooter = 0;
};

TEST(MortarRules, ASalvoFallsRightLeftRightUnderItsTarget) {
  HostedShooter host(WeaponType::MultipleMissiles);
  SceneObject& high = host.Battle.Server->Scene.Create("HighTarget");
  // A bare object 20 units up serves as the target, so the expected heights are measured from the
  // target and not from the floor.
  high.GetTransform().SetPosition({6.0f, 20.0f, 6.0f});
  host.Weapon<Mortar>().SetBotTarget(&high);
  host.Weapon<Mortar>().OnFingerDown();
  host.Weapon<Mortar>().OnFingerDown();  // a second press while aiming does nothing
  // Long enough for the whole salvo, yet short of the 1.9 s a test missile lives, so all three are
  // still there to be measured.
  host.Battle.Run(1.7f);
  const std::vector<Projectile*> missiles = host.Battle.Server->Scene.FindAll<Projectile>();
  ASSERT_EQ(missiles.size(), 3u);
  // Compared by index, which relies on FindAll returning the missiles in the order they were made.
  const float drops[] = {Mortar::RightDrop, Mortar::LeftDrop, Mortar::RightDrop};
  for (std::size_t i = 0; i < missiles.size(); ++i) {
    const Vector3 at = missiles[i]->GetTransform().Position();
    EXPECT_NEAR(at.x, 6.0f, 1e-3f);
    EXPECT_NEAR(at.y, 20.0f - drops[i], 1e-3f);
    // Only z may stray, by up to half a unit; x and y must match the target and the drop closely.
    EXPECT_NEAR(at.z, 6.0f, 0.5f + 1e-3f);
  }
  // A salvo of three missiles costs one charge: 3 becomes 2.
  EXPECT_EQ(host.Weapon<Mortar>().ProjectileCount, 2);
}

TEST(MortarRules, TheTapAimsAtTheNearestEnemyInReachAndOtherwiseWhereTheMarkerRests) {
  struct Case {
    GameMode Mode;
    Vector3 Expected;
  };
  const Vector3 mate{0.0f, 0.0f, 3.0f};
  const Vector3 enemy{0.0f, 0.0f, 6.0f};
  const Case cases[] = {
      {GameMode::FFA, mate},  // any robot: the nearest is a team-mate
      {GameMode::TeamDeathmatch, enemy},
  };
  for (const Case& c : cases) {
    ArsenalBattle battle(true);
    // Id 0 makes the host the owner, so the tap is tested on a human's robot.
    PlayerData record = ArmedHuman(0, WeaponType::MultipleMissiles, Teams::TeamA);
    record.GameMode = c.Mode;
    const NetworkObjectId shooter = battle.Spawn(record, Vector3(0.0f));
    std::vector<IDamageable*> alive;
    // The farther enemy is listed before the mate, so a search that took the first entry instead
    // of the nearest would fail in free-for-all. The third robot, 40 away, must not be chosen in
    // either mode.
    for (auto [id, team, at] : {std::tuple{1001, Teams::TeamB, enemy}, std::tuple{1002, Teams::TeamA, mate},
                                std::tuple{1003, Teams::TeamB, Vector3{0.0f, 0.0f, 40.0f}}}) {
      alive.push_back(&ArsenalRobot(*battle.Server, battle.Spawn(ArmedBot(id, WeaponType::Cannon, team), at)));
    }
    Mortar& mortar = ArsenalWeapon<Mortar>(*battle.Server, shooter);
    // Replaces the mortar's list of living robots with a fixed one. The pointers stay good because
    // battle outlives every call made here.
    mortar._alivePlayers = [alive] { return alive; };
    mortar.OnFingerDown();
    mortar.OnAutoAimTriggered();
    EXPECT_NEAR(glm::distance(mortar.SalvoTarget(), c.Expected), 0.0f, 1e-3f) << static_cast<int>(c.Mode);
  }
}

TEST(MortarRules, WithNobodyInReachTheTapFiresAtTheMarkersRestingPlace) {
  ArsenalBattle battle(true);
  const NetworkObjectId shooter = battle.Spawn(ArmedHuman(0, WeaponType::MultipleMissiles), Vector3(0.0f));
  const NetworkObjectId far = battle.Spawn(ArmedBot(1001, WeaponType::Cannon, Teams::TeamB), {0.0f, 0.0f, 40.0f});
  Mortar& mortar = ArsenalWeapon<Mortar>(*battle.Server, shooter);
  IDamageable* farAway = &ArsenalRobot(*battle.Server, far);
  mortar._alivePlayers = [farAway] { return std::vector<IDamageable*>{farAway}; };
  Transform* marker = ArsenalRobot(*battle.Server, shooter).GetTransform().Find("Marker");
  // The marker rests about 4.5 from the shooter, far from the robot 40 units ahead, so the two
  // possible targets cannot be confused.
  marker->SetPosition({2.0f, 0.0f, 4.0f});
  mortar.OnAutoAimTriggered();
  EXPECT_NEAR(glm::distance(mortar.SalvoTarget(), Vector3(2.0f, 0.0f, 4.0f)), 0.0f, 1e-3f);
  // The charge is spent, 3 to 2, so the tap really fired and did not just set a target.
  EXPECT_EQ(mortar.ProjectileCount, 2);
}

TEST(LightningRules, AReleaseAfterTheWaitFiresEvenWithoutAChargeAndTheCountComesBack) {
  HostedShooter host(WeaponType::Lightning);
  LightningWeapon& lightning = host.Weapon<LightningWeapon>();
  lightning.OnFingerUp();
  EXPECT_EQ(lightning.ProjectileCount, 0);
  // 1.5 s is past the attack interval of 1.0 but short of the cooldown of 3.0, so the weapon may
  // fire again while the count is still 0. That shot takes it to -1.
  host.Battle.Run(1.5f);
  lightning.OnFingerUp();
  EXPECT_EQ(lightning.ProjectileCount, -1);
  EXPECT_FALSE(lightning.IsThereAnyAvailableProjectile);
  host.Battle.Run(1.6f);  // t = 3.1: the regeneration that began at 0 gave one back
  EXPECT_EQ(lightning.ProjectileCount, 0);
  EXPECT_TRUE(lightning.IsThereAnyAvailableProjectile);
  // Now t = 6.1, past a second cooldown of 3.0, so the count goes from 0 to 1. The second shot did
  // not restart the regeneration.
  host.Battle.Run(3.0f);
  EXPECT_EQ(lightning.ProjectileCount, 1);
  // Two releases with one bolt on each side make four.
  EXPECT_EQ(ShowTally::Bolts[&host.Battle.Server->Scene], 4);
}

TEST(LightningRules, TeamMatesAreSparedOutsideFreeForAllAndOnlyTheFirstTargetGetsThePowerUp) {
  for (GameMode mode : {GameMode::FFA, GameMode::TeamDeathmatch, GameMode::Duello}) {
    SCOPED_TRACE(static_cast<int>(mode));
    HostedShooter host(WeaponType::Lightning, mode);
    // Both robots stand within the zones, which reach from 0.3 to 6.3 ahead, and the mate is the
    // nearer one. Only the team rule can spare it.
    const NetworkObjectId mate = host.Add(1001, Teams::TeamA, {0.5f, 0.0f, 2.0f});
    const NetworkObjectId enemy = host.Add(1002, Teams::TeamB, {-0.5f, 0.0f, 4.5f});
    host.Robot(host.Shooter).Slot = PowerUpType::Frost;
    host.Weapon<LightningWeapon>().OnFingerDown();
    host.Battle.Run(1.0f);
    const bool mateHit = mode == GameMode::FFA;
    EXPECT_EQ(host.Robot(mate).Hits.size(), mateHit ? 1u : 0u);
    EXPECT_EQ(host.Robot(enemy).Hits, (std::vector<std::pair<int, int>>{{260, 1000}}));
    // Both zones touched the enemy; it is struck once. Exactly one target is frozen.
    EXPECT_EQ(host.Robot(mate).Frosts.size() + host.Robot(enemy).Frosts.size(), 1u);
    // The zones must be shut once the strike is over, or a robot walking in later could still be
    // touched.
    EXPECT_FALSE(host.Weapon<LightningWeapon>().AreZonesOpen());
  }
}

TEST(MeleeRules, AGloveNeverPunchesTwiceAtOnceAndABatSwingsOnlyFromAHold) {
  HostedShooter host(WeaponType::Boxer);
  const NetworkObjectId enemy = host.Add(1001, Teams::TeamB, {0.0f, 0.0f, 1.5f});
  Boxer& glove = host.Weapon<Boxer>();
  glove.OnFingerUp();
  // Only 0.1 s into a clip of 0.5 s, so the next release comes before the punch has even hit at
  // 0.2.
  host.Battle.Run(0.1f);
  glove.OnFingerUp();  // the first punch is still out
  host.Battle.Run(0.6f);
  EXPECT_EQ(host.Robot(enemy).Hits.size(), 1u);
  EXPECT_FALSE(glove.IsPunching());
  // About 0.7 s after the first punch, which is less than the attack interval of 1.0. The hit
  // still counts, so here the end of the punch is what frees the glove.
  glove.OnFingerUp();
  host.Battle.Run(0.6f);
  EXPECT_EQ(host.Robot(enemy).Hits.size(), 2u);

  HostedShooter batter(WeaponType::Baseball);
  const NetworkObjectId victim = batter.Add(1001, Teams::TeamB, {0.0f, 0.0f, 1.5f});
  Baseball& bat = batter.Weapon<Baseball>();
  bat.OnFingerUp();  // no hold, no swing
  // Longer than the 0.6 s swing with its hit at 0.2, so a swing wrongly begun would have struck
  // the victim by now.
  batter.Battle.Run(0.8f);
  EXPECT_TRUE(batter.Robot(victim).Hits.empty());
  EXPECT_FALSE(bat.IsSwinging());
}

TEST(MeleeRules, ASwingTakesThePowerUpEvenWhenItMissesAndGivesItToEveryoneItHits) {
  HostedShooter miss(WeaponType::Baseball);
  miss.Robot(miss.Shooter).Slot = PowerUpType::Frost;
  miss.Weapon<Baseball>().OnFingerDown();
  // Nobody else is in this battle, so the swing has nothing to hit, and the run leaves time for
  // the wind-up and the whole swing.
  miss.Battle.Run(1.2f);
  EXPECT_EQ(miss.Robot(miss.Shooter).Slot, PowerUpType::None);

  HostedShooter hit(WeaponType::Baseball);
  // The boxes are 1.4 wide, so these two span x 0.1 to 1.5 and -1.5 to -0.1. They do not overlap,
  // and each comes within 0.1 of the hit point in the middle.
  const NetworkObjectId a = hit.Add(1001, Teams::TeamB, {0.8f, 0.0f, 1.5f});
  const NetworkObjectId b = hit.Add(1002, Teams::TeamB, {-0.8f, 0.0f, 1.5f});
  hit.Robot(hit.Shooter).Slot = PowerUpType::Frost;
  hit.Weapon<Baseball>().OnFingerDown();
  hit.Battle.Run(1.2f);
  for (NetworkObjectId id : {a, b}) {
    // Exactly one hit each at the fixed bot damage, and below one Frost each: unlike the
    // lightning, the bat does not keep the power-up for its first target.
    EXPECT_EQ(hit.Robot(id).Hits, (std::vector<std::pair<int, int>>{{250, 1000}}));
    EXPECT_EQ(hit.Robot(id).Frosts, std::vector<int>{1000});
  }
}

}  // namespace
}  // namespace Gearvolt
