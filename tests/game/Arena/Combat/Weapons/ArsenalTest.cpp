// The mortar, the lightning, the bat and the glove on every kind of peer: fired by the robot's
// owner, each strikes its target on the server as it should, once, and every peer shows it once.
#include <gtest/gtest.h>

#include <functional>

#include "ArsenalFixture.h"
#include "game/Data/Events/InputEvents.h"

namespace Gearvolt {
namespace {

// The roles differ in who owns the shooter: the host itself, a remote client whose calls must
// travel, or a server with no player of its own.
enum class Role { HostsOwnRobot, ClientOfDedicatedServer, BotOnDedicatedServer };

struct WeaponCase {
  const char* Name;
  WeaponType Weapon;
  /// How far ahead the target stands.
  float Range;
  /// Hits the target takes from one use, with a human's and a bot's damage.
  int Strikes;
  int HumanDamage;
  int BotDamage;
  /// What each peer shows of one use.
  std::function<int(const World&)> Shown;
};

// The order must match ShownPerUse below, and the mortar must stay first because a later test
// takes it as Weapons[0].
const WeaponCase Weapons[] = {
    {"mortar", WeaponType::MultipleMissiles, 5.0f, 3, 100, 60, [](const World& w) { return ShotTally::Made[&w]; }},
    {"lightning", WeaponType::Lightning, 3.0f, 1, 260, 260, [](const World& w) { return ShowTally::Bolts[&w]; }},
    {"bat", WeaponType::Baseball, 1.5f, 1, 420, 250, [](const World& w) { return ShowTally::HitFx[&w]; }},
    {"glove", WeaponType::Boxer, 1.5f, 1, 230, 140, [](const World& w) { return ShowTally::HitFx[&w]; }},
};
// Read by the same index as Weapons: three missiles, two bolts, one hit effect, one hit effect.
// The lightning shows two bolts but strikes once, so this cannot be taken from Strikes.
const int ShownPerUse[] = {3, 2, 1, 1};

/// Uses the weapon as its owner would: a player through the fire control's events, a bot
/// through its brain's press.
void Use(const WeaponCase& weapon, ArsenalPeer& owner, NetworkObjectId shooter, NetworkObjectId target, bool bot) {
  if (bot) {
    if (weapon.Weapon == WeaponType::MultipleMissiles) {
      // A bot has no finger to drag the marker, so the mortar must be told its target before the
      // press.
      ArsenalWeapon<Mortar>(owner, shooter).SetBotTarget(&ArsenalRobot(owner, target).Object());
    }
    ArsenalRobot(owner, shooter).BotWeapon->OnFingerDown();
    return;
  }
  // The input events are static and shared by all peers in the process, and the raise names no
  // robot. That the counts still come out as one use shows that only the owner's weapon answers.
  InputEvents::OnShootFingerDown.Raise();
  if (weapon.Weapon == WeaponType::MultipleMissiles) {
    Transform* marker = ArsenalRobot(owner, shooter).GetTransform().Find("Marker");
    // Set while the finger is down, because the release below is what fires at the marker.
    marker->SetPosition(ArsenalRobot(owner, target).GetTransform().Position());
  }
  InputEvents::OnShootFingerUp.Raise();
}

TEST(Arsenal, EachWeaponStrikesOnceOnTheServerAndIsShownOnceOnEveryPeer) {
  for (Role role : {Role::HostsOwnRobot, Role::ClientOfDedicatedServer, Role::BotOnDedicatedServer}) {
    for (std::size_t w = 0; w < std::size(Weapons); ++w) {
      const WeaponCase& weapon = Weapons[w];
      SCOPED_TRACE(std::string(weapon.Name) + " role " + std::to_string(static_cast<int>(role)));
      const bool bot = role == Role::BotOnDedicatedServer;
      // A new battle for each role and weapon clears the tallies, so what is counted below comes
      // from a single use. The two clients give one onlooker even when the other is the owner.
      ArsenalBattle battle(role == Role::HostsOwnRobot, 2);
      // Spawn derives the owner from this id: 0 is the host, 1 the first client, and a bot's 1000
      // goes to the server. It is also the id that the hits must name.
      const int shooterId = bot ? 1000 : role == Role::HostsOwnRobot ? 0 : 1;
      const PlayerData record =
          bot ? ArmedBot(shooterId, weapon.Weapon, Teams::TeamA) : ArmedHuman(shooterId, weapon.Weapon, Teams::TeamA);
      const NetworkObjectId shooter = battle.Spawn(record, {0.0f, 0.0f, 0.0f});
      const NetworkObjectId target =
          battle.Spawn(ArmedBot(1001, WeaponType::Cannon, Teams::TeamB), {0.0f, 0.0f, weapon.Range}, 180.0f);
      ArsenalPeer& owner = role == Role::ClientOfDedicatedServer ? *battle.Clients[0] : *battle.Server;

      Use(weapon, owner, shooter, target, bot);
      battle.Run(2.0f);

      const int damage = bot ? weapon.BotDamage : weapon.HumanDamage;
      // Three equal pairs for the mortar, one for the others. Comparing whole lists catches a
      // missing or extra hit as well as wrong damage or a wrong shooter.
      const std::vector<std::pair<int, int>> strikes(static_cast<std::size_t>(weapon.Strikes), {damage, shooterId});
      EXPECT_EQ(ArsenalRobot(*battle.Server, target).Hits, strikes);
      // Damage is dealt on the server alone; a hit recorded on a client's copy would mean it was
      // applied twice.
      for (const auto& client : battle.Clients) EXPECT_TRUE(ArsenalRobot(*client, target).Hits.empty());
      for (const ArsenalPeer* peer : battle.Peers()) EXPECT_EQ(weapon.Shown(peer->Scene), ShownPerUse[w]);
    }
  }
}

TEST(Arsenal, ServerCallsAboutARobotCountOnlyFromItsOwner) {
  ArsenalBattle battle(false, 2);
  for (WeaponType type :
       {WeaponType::MultipleMissiles, WeaponType::Lightning, WeaponType::Baseball, WeaponType::Boxer}) {
    SCOPED_TRACE(static_cast<int>(type));
    const NetworkObjectId shooter = battle.Spawn(ArmedHuman(1, type), {0.0f, 0.0f, 0.0f});
    const NetworkObjectId target = battle.Spawn(ArmedBot(1001, WeaponType::Cannon), {0.0f, 0.0f, 1.5f}, 180.0f);
    // The second client sends the calls of the first one's robot from its own copy.
    ArsenalPeer& intruder = *battle.Clients[1];
    // This is the true right muzzle of the robot, so the mortar's call is not refused for its
    // starting point but for its sender.
    const Vector3 muzzle = ArsenalRobot(intruder, shooter).GetTransform().Position() + Vector3{0.6f, 1.3f, 0.2f};
    ArsenalWeapon<Mortar>(intruder, shooter).OnProjectileActionServerRpc(muzzle, {0.0f, -1.4f, 1.5f}, true);
    // All four calls are sent in every round, whichever weapon the robot holds, so those for
    // weapons not in use are covered too.
    ArsenalWeapon<LightningWeapon>(intruder, shooter).OnFingerUpSyncServerRpc();
    ArsenalWeapon<Baseball>(intruder, shooter).DealDamageServerRpc();
    ArsenalWeapon<Boxer>(intruder, shooter).DealDamageServerRpc();
    battle.Run(1.0f);
    EXPECT_TRUE(ArsenalRobot(*battle.Server, target).Hits.empty());
    EXPECT_EQ(ShotTally::Made[&battle.Server->Scene], 0);
    EXPECT_EQ(ShowTally::Bolts[&battle.Server->Scene], 0);
    // The battle is shared by all rounds, so the pair is removed to free its places for the next
    // one.
    battle.Server->Manager.FindObject(shooter)->Despawn();
    battle.Server->Manager.FindObject(target)->Despawn();
    battle.Run(0.1f);
  }
}

TEST(Arsenal, TheOwnersMissileLandsOnlyWithinWhatItsRobotCouldReach) {
  ArsenalBattle battle(false, 1);
  const NetworkObjectId shooter = battle.Spawn(ArmedHuman(1, WeaponType::MultipleMissiles), {0.0f, 0.0f, 0.0f});
  Mortar& mortar = ArsenalWeapon<Mortar>(*battle.Clients[0], shooter);
  const Vector3 muzzle{0.6f, 1.3f, 0.2f};
  // Three calls that must be dropped: a throw one unit too long, a muzzle 30 units from the robot,
  // and a target that is not a number. NaN makes every ordered comparison false, so a test that
  // only asks whether a value is too large would let it pass.
  mortar.OnProjectileActionServerRpc(muzzle, {0.0f, -1.4f, mortar.MaxThrow() + 1.0f}, true);
  mortar.OnProjectileActionServerRpc({30.0f, 1.0f, 0.0f}, {0.0f, -1.4f, 5.0f}, true);
  mortar.OnProjectileActionServerRpc(muzzle, {std::nanf(""), 0.0f, 5.0f}, true);
  battle.Run(0.2f);
  EXPECT_EQ(ShotTally::Made[&battle.Server->Scene], 0);
  // The same call within reach makes one missile, which shows that the zero above came from the
  // checks and not from calls failing to arrive.
  mortar.OnProjectileActionServerRpc(muzzle, {0.0f, -1.4f, 5.0f}, true);
  battle.Run(0.2f);
  EXPECT_EQ(ShotTally::Made[&battle.Server->Scene], 1);
}

TEST(Arsenal, AHostingPlayersMissilesCarryTheDamageBoost) {
  ArsenalBattle battle(true);
  const NetworkObjectId shooter = battle.Spawn(ArmedHuman(0, WeaponType::MultipleMissiles), {0.0f, 0.0f, 0.0f});
  const NetworkObjectId target = battle.Spawn(ArmedBot(1001, WeaponType::Cannon, Teams::TeamB), {0.0f, 0.0f, 5.0f});
  Mortar& mortar = ArsenalWeapon<Mortar>(*battle.Server, shooter);
  // Set directly on the host's own copy, which both fires the salvo and deals the damage.
  mortar.IsPowerUpEquipmentActive = true;
  mortar.PowerUpEquipmentMultiplier = 1.5f;
  Use(Weapons[0], *battle.Server, shooter, target, false);
  battle.Run(2.0f);
  // 100 times 1.5 is 150, once for each of the three missiles, credited to player 0.
  const std::vector<std::pair<int, int>> boosted(3, {150, 0});
  EXPECT_EQ(ArsenalRobot(*battle.Server, target).Hits, boosted);
}

}  // namespace
}  // namespace Gearvolt
