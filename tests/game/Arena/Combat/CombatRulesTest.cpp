// The rules every weapon and ulti shares: the owner test, whose server calls count, the damage
// boost, the head bonus, and what an area hit does to what it reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Arena/Character/RobotLinks.h"
#include "game/Arena/Combat/CombatRules.h"
#include "game/Arena/Combat/Weapons/WeaponCarrier.h"
#include "game/Data/Interfaces.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// Something that can be hit, and that writes down what happened to it, in order.
class Target : public Component, public IDamageable, public IFrozable, public IBurnable {
 public:
  explicit Target(int id, Teams team = Teams::TeamA) : Id(id), Side(team) {}
  int Id;
  Teams Side;
  // Damage, frost and burn go into one list, so a test can check their order as well as their
  // number.
  std::vector<std::string> Log;

  // Constant, because hits are logged and not subtracted. A target can therefore take hit after
  // hit without dying.
  [[nodiscard]] int Health() const override { return 1000; }
  [[nodiscard]] int UniqueId() const override { return Id; }
  void SetUniqueId(int) override {}
  [[nodiscard]] int HitterID() const override { return 0; }
  void SetHitterID(int) override {}
  [[nodiscard]] Teams Team() const override { return Side; }
  void TakeDamage(int damage, int hitter) override {
    Log.push_back("damage " + std::to_string(damage) + " by " + std::to_string(hitter));
  }
  void HealWithPercentage(int) override {}
  void HealWithAmount(int) override {}
  void RestoreHealth() override {}
  void Die() override {}
  void OnHealthChange() override {}
  void ApplyPushForce(float, Vector3) override {}
  [[nodiscard]] Transform* TargetTransform() const override { return nullptr; }
  void SetTargetTransform(Transform*) override {}
  void Frost(int hitter) override { Log.push_back("frost by " + std::to_string(hitter)); }
  void Burn(int hitter) override { Log.push_back("burn by " + std::to_string(hitter)); }
};

/// Marks a target's object as a robot's.
class RobotTag final : public Component, public IWeaponCarrier {
 public:
  // Stays at its defaults in these tests, which depend on the component being present and not on
  // what the record says.
  PlayerData Data;
  [[nodiscard]] const PlayerData& Record() const override { return Data; }
  [[nodiscard]] bool IsLocalPlayer() const override { return false; }
  PowerUpType GetPowerUp() override { return PowerUpType::None; }
  [[nodiscard]] std::vector<Collider*> OwnColliders() const override { return {}; }
  void ArmBot(BaseWeapon&, float) override {}
  void PlayHitShake() override {}
};

// Fills in the two fields that the owner rules are tested on. Everything else, the head included,
// keeps its default.
PlayerData Robot(int id, bool bot) {
  PlayerData record;
  record.UniqueId = id;
  record.IsAI = bot;
  return record;
}

// The table pins two different questions. A human's robot acts on the peer whose id equals its
// unique id, and the server flag does not help; a bot acts where the server flag is set. Calls
// count when the sender's id equals a human's unique id, and a bot accepts none, not even from id
// 0.
TEST(CombatRulesTest, OnlyTheOwnersPeerActsAndOnlyTheOwnersCallsCount) {
  struct Case {
    PlayerData Robot;
    // Used twice for each row: as the local peer's id when asking who acts, and as the sender's id
    // when asking whose call counts.
    ClientId Peer;
    bool Server;
    bool Acts;
    bool CallCounts;
  };
  const Case cases[] = {
      {Robot(3, false), 3, false, true, true},    // the owner's own client
      {Robot(3, false), 4, false, false, false},  // another client
      {Robot(3, false), 0, true, false, false},   // the server acts for no human
      {Robot(0, false), 0, true, true, true},     // a host's own robot
      {Robot(1000, true), 0, true, true, false},  // a bot: the server acts, no client may call for it
      {Robot(1000, true), 7, false, false, false},
      // A client id is compared with unique ids after truncation to 32 bits.
      {Robot(5, false), (ClientId{1} << 32) + 5, false, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CombatRules::IsActingPeer(c.Robot, c.Peer, c.Server), c.Acts) << c.Robot.UniqueId << " on " << c.Peer;
    EXPECT_EQ(CombatRules::IsFromOwner(c.Robot, c.Peer), c.CallCounts) << c.Robot.UniqueId << " from " << c.Peer;
  }
}

TEST(CombatRulesTest, TheBoostMultipliesAndTruncatesTowardZero) {
  // Without the boost the multiplier is ignored, even though 1.5 is passed in.
  EXPECT_EQ(CombatRules::BoostedDamage(100, false, 1.5f), 100);
  // 101 * 1.5 is 151.5 and 33 * 1.25 is 41.25. Both lose the fraction, so rounding to nearest
  // would break the first of them.
  EXPECT_EQ(CombatRules::BoostedDamage(101, true, 1.5f), 151);
  EXPECT_EQ(CombatRules::BoostedDamage(33, true, 1.25f), 41);
}

TEST(CombatRulesTest, TheHeadBonusIsTheCatsAndComesFromTheRecordOnlyOnADedicatedServer) {
  Data_Head table;
  // Levels count from 1, so level 1 reads 15 and level 3 reads 30. At level 1, 95 * 15 = 1425
  // gives 14 after the division, and 95 + 14 = 109.
  table.Data_UltiAttackIncreasePercentage = {15, 20, 30};
  // The product first, then the division truncating toward zero.
  EXPECT_EQ(CombatRules::HeadBonus(95, UpperBodyType::CyberCat, 1, &table), 109);
  // 30 % of 95 is 28.5, which makes 123 after truncation. Level 9 gives the same result because it
  // falls back to the last entry.
  EXPECT_EQ(CombatRules::HeadBonus(95, UpperBodyType::CyberCat, 3, &table), 123);
  EXPECT_EQ(CombatRules::HeadBonus(95, UpperBodyType::CyberCat, 9, &table), 123) << "a level past the table";
  // Another head gets no bonus even with a valid level and table, and a null table leaves the
  // damage as it was.
  EXPECT_EQ(CombatRules::HeadBonus(95, UpperBodyType::Chicken, 3, &table), 95);
  EXPECT_EQ(CombatRules::HeadBonus(95, UpperBodyType::CyberCat, 3, nullptr), 95);

  PlayerData cat;
  cat.Upperbody = UpperBodyType::CyberCat;
  cat.HeadLevel = 2;
  // Head and level both differ from the record's, so the result shows which source was read: 20 %
  // for the record's cat at level 2, nothing for this Cyclops.
  const DeviceHead device{.Head = UpperBodyType::Cyclops, .Level = 3, .Table = &table};
  EXPECT_EQ(CombatRules::HeadBonus(100, cat, device, true), 120) << "the robot's own head and level";
  EXPECT_EQ(CombatRules::HeadBonus(100, cat, device, false), 100) << "the device's saved loadout";
  const DeviceHead catDevice{.Head = UpperBodyType::CyberCat, .Level = 3, .Table = &table};
  // Off a dedicated server the device's cat at level 3 adds 30 %, although the robot is a bot
  // whose own record names no cat.
  EXPECT_EQ(CombatRules::HeadBonus(100, Robot(1000, true), catDevice, false), 130);
}

TEST(CombatRulesTest, TeamRulesSpareOnlyTeamMateRobotsAndNeverAProp) {
  World world;
  SceneObject& mate = world.Create("Mate");
  Target& mateTarget = mate.Add<Target>(2, Teams::TeamA);
  mate.Add<RobotTag>();
  // On the hitter's team like the mate, but without a RobotTag. That missing component is the
  // difference the rules have to notice.
  Target& prop = world.Create("Crate").Add<Target>(9993214, Teams::TeamA);
  struct Case {
    TeamRule Rule;
    GameMode Mode;
    bool MateSpared;
  };
  const Case cases[] = {
      {TeamRule::SparedInTeamDeathmatch, GameMode::TeamDeathmatch, true},
      {TeamRule::SparedInTeamDeathmatch, GameMode::Duello, false},
      {TeamRule::SparedInTeamDeathmatch, GameMode::FFA, false},
      {TeamRule::SparedUnlessFreeForAll, GameMode::TeamDeathmatch, true},
      {TeamRule::SparedUnlessFreeForAll, GameMode::Duello, true},
      {TeamRule::SparedUnlessFreeForAll, GameMode::FFA, false},
      {TeamRule::NeverSpared, GameMode::TeamDeathmatch, false},
  };
  // Every row is checked against three targets: the mate, whose fate depends on rule and mode, and
  // the crate and an opponent's mate, which are hit under each rule.
  for (const Case& c : cases) {
    const AreaHit hit{.Damage = 10, .HitterUniqueId = 1, .HitterTeam = Teams::TeamA, .Mode = c.Mode, .Spares = c.Rule};
    EXPECT_EQ(hit.IsSpared(mateTarget), c.MateSpared) << static_cast<int>(c.Rule) << " " << static_cast<int>(c.Mode);
    EXPECT_FALSE(hit.IsSpared(prop));
    // Changing the hitter's team, not the target's, turns the same mate into an enemy while rule
    // and mode stay equal.
    AreaHit enemy = hit;
    enemy.HitterTeam = Teams::TeamB;
    EXPECT_FALSE(enemy.IsSpared(mateTarget));
  }
}

TEST(CombatRulesTest, AnAreaHitReachesEachDamageableOncePowerUpFirstAndNeverTheHitter) {
  World world;
  PhysicsWorld physics(world);
  // Builds a unit box around the point, so it reaches 0.5 to each side. Distances to the blast
  // below are worked out from that.
  auto place = [&world](const char* name, Vector3 at) -> SceneObject& {
    SceneObject& object = world.Create(name);
    object.GetTransform().SetPosition(at);
    object.Add<BoxCollider>({.Size = Vector3(1.0f), .IsTrigger = true});
    return object;
  };
  // Its box spans x = 0.5 to 1.5, well inside the blast radius of 2 around the origin.
  SceneObject& near = place("Near", {1.0f, 0.0f, 0.0f});
  Target& nearTarget = near.Add<Target>(2, Teams::TeamB);
  // A second collider of the same robot, on a child.
  SceneObject& arm = world.Create("Arm", &near.GetTransform());
  // Arm has no Target of its own. Looking up through its parent leads back to Near, which must
  // still be listed once.
  arm.Add<BoxCollider>({.Size = Vector3(0.5f), .IsTrigger = true});
  SceneObject& self = place("Self", {0.0f, 0.0f, 0.5f});
  Target& selfTarget = self.Add<Target>(1);
  // Far's box starts at x = 5.5, outside the radius. The wall is inside it but carries no Target,
  // so it must add no entry, null or otherwise.
  place("Far", {6.0f, 0.0f, 0.0f}).Add<Target>(3, Teams::TeamB);
  place("Wall", {-1.0f, 0.0f, 0.0f});
  // A robot far off whose wide detection sphere reaches the blast is not in it.
  SceneObject& watcher = place("Watcher", {0.0f, 0.0f, -7.0f});
  watcher.Add<Target>(4, Teams::TeamB);
  // The sphere reaches from z = -15 to z = 1 and so overlaps the blast, while Watcher's own box
  // ends at z = -6.5. Counting this collider would hit a robot about 7 units away.
  world.Create("Eyes", &watcher.GetTransform()).Add<SphereCollider>({.Radius = 8.0f, .IsTrigger = true});
  world.Frame(1.0f / 60.0f);

  // The last argument is the hitter's unique id, which is what keeps Self out although it stands
  // within the radius.
  const std::vector<IDamageable*> targets = CombatRules::DamageablesIn(world, Vector3(0.0f), 2.0f, 1);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets.front(), &nearTarget);
  const AreaHit hit{.Damage = 40, .HitterUniqueId = 1, .PowerUp = PowerUpType::Frost};
  // The return value is the number of targets hit.
  EXPECT_EQ(hit.ApplyAll(targets), 1);
  EXPECT_EQ(nearTarget.Log, (std::vector<std::string>{"frost by 1", "damage 40 by 1"}));
  EXPECT_TRUE(selfTarget.Log.empty());
}

}  // namespace
}  // namespace Gearvolt
