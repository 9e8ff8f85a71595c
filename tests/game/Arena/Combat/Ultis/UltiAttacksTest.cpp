/*
 * Works the ulti controls on the owner's peer and compares what follows on the server and the
 * clients. A Duel sets up one role: it spawns the owner's robot, waits for the charge and gives
 * access to the controls, to target bots and to the health they lose. Health is read on the
 * server, while shells, bombs and rings are tallied for each scene. Other tests fix the role or
 * call the server's RPC directly, to try a far-off spot, the turret limit or missing ground.
 */
#include <gtest/gtest.h>

#include "UltiFixture.h"
#include "game/Arena/Character/DriveKit/ThirdPersonController.h"

// Each ulti used by its owner has its effect on a target, decided on the server only, and
// happens exactly once on every peer: on a hosting phone for its own robot, on a host for a
// client's robot, and on a server that is no client for one of its clients.
namespace Gearvolt {
namespace {

/// Who uses the ulti, and where.
struct Role {
  const char* Name;
  bool Host;
  /// The owner's unique id: 0 for the host's own robot.
  int Owner;
};
const Role Roles[] = {{"host's own", true, 0}, {"host's client", true, 1}, {"server's client", false, 1}};

/// The match for a role: the owner's robot at the origin facing +Z, with a bystander client.
struct Duel {
  // Two clients, so that at least one peer only watches, even when the owner is a client itself.
  explicit Duel(const Role& role, WeaponType weapon) : Match(role.Host, 2), OwnerId(role.Owner) {
    PlayerData record = Record(OwnerId);
    record.Weapon = weapon;
    Robot = Match.SpawnReady(record, static_cast<ClientId>(OwnerId));
    Match.RunSeconds(0.5f);  // charged: the test cool-down is 2 s
  }
  RobotPeer& OwnerPeer() const {
    // Client ids start at 1 while the list starts at 0, so owner 1 is Clients[0].
    return OwnerId == 0 ? *Match.Server : *Match.Clients[static_cast<std::size_t>(OwnerId - 1)];
  }
  UltiManager& Control() const { return OwnerPeer().Part<UltiManager>(Robot); }
  NetworkObjectId Bot(int id, Vector3 at, Teams team = Teams::TeamB) {
    PlayerData bot = Record(id, team);
    return Match.SpawnReady(bot, ServerClientId, at);
  }
  // The caller reads the full health after the bot has spawned and before the ulti is used; the
  // loss is the difference on the server's copy.
  int Lost(NetworkObjectId robot, int full) const { return full - Match.Server->Health(robot).Health(); }

  UltiMatch Match;
  int OwnerId;
  NetworkObjectId Robot = 0;
};

TEST(UltiAttacks, TheCannonFiresOneVolleyOnEachPeerThatHurtsOnTheServerOnly) {
  for (const Role& role : Roles) {
    SCOPED_TRACE(role.Name);
    Duel duel(role, WeaponType::Cannon);
    const NetworkObjectId target = duel.Bot(1001, {0.0f, 0.0f, 7.0f});
    const int full = duel.Match.Server->Health(target).Health();
    // Cleared right before the press, so the check for an empty tally covers only what the press
    // itself does.
    ShellTally::Made.clear();
    duel.Control().OnUltiFingerDown();
    EXPECT_TRUE(ShellTally::Made.empty());  // the press does nothing
    duel.Control().OnUltiFingerUp();
    duel.Match.RunSeconds(1.5f);
    for (RobotPeer* peer : duel.Match.Peers()) EXPECT_EQ(ShellTally::Made[&peer->Scene], 2);
    // Three scenes hold two shells each, six in all, yet only the server's pair hurts: 2 × 300 =
    // 600. If the clients' shells counted too, the loss would be 1800.
    EXPECT_EQ(duel.Lost(target, full), 600);  // two shells, each once
    EXPECT_FALSE(duel.Match.Ulti<Ulti_Cannon>(duel.OwnerPeer(), duel.Robot).IsUltiAvailable);
  }
}

// The two heads differ in each case, so the damage tells which of them was used.
struct HeadCase {
  bool Host;
  UpperBodyType RecordHead;
  UpperBodyType DeviceHead;
  int PerShell;
};

TEST(UltiAttacks, TheCyberCatHeadCountsFromTheRecordOnADedicatedServerAndFromTheDeviceOnAHost) {
  // A server that is no client has no loadout: the robot's record says which head, at level 3
  // of the table (33 %): 300 × 133 / 100 = 399. A hosting phone fights with its own head.
  Data_Head heads;
  // Level 3 takes the third entry, 33. The table is declared outside the loop because each match's
  // link keeps a pointer to it.
  heads.Data_UltiAttackIncreasePercentage = {20, 25, 33};
  using U = UpperBodyType;
  for (const HeadCase c :
       {HeadCase{false, U::CyberCat, U::Chicken, 399}, HeadCase{false, U::Chicken, U::CyberCat, 300},
        HeadCase{true, U::Chicken, U::CyberCat, 399}, HeadCase{true, U::CyberCat, U::Chicken, 300}}) {
    SCOPED_TRACE(c.PerShell);
    UltiMatch match(c.Host, 1);
    const UpperBodyType device = c.DeviceHead;
    // The link is set on the dedicated server too, where it must not count: with Chicken in the
    // record and CyberCat here, a shell still does the plain 300.
    match.Links->ServerHead = [device, &heads] { return DeviceHead{device, 3, &heads}; };
    PlayerData owner = Record(1);
    owner.Weapon = WeaponType::Cannon;
    owner.Upperbody = c.RecordHead;
    owner.HeadLevel = 3;
    const NetworkObjectId robot = match.SpawnReady(owner, 1);
    const NetworkObjectId target = match.SpawnReady(Record(1001, Teams::TeamB), ServerClientId, {0.0f, 0.0f, 7.0f});
    const int full = match.Server->Health(target).Health();
    match.RunSeconds(0.5f);
    match.Clients[0]->Part<UltiManager>(robot).OnUltiFingerUp();
    match.RunSeconds(1.5f);
    // Two shells make 798 with the bonus and 600 without it.
    EXPECT_EQ(full - match.Server->Health(target).Health(), 2 * c.PerShell);
  }
}

TEST(UltiAttacks, TheBatSpinsOnceOnEachPeerAndHurtsEveryoneInReachTeamMatesToo) {
  for (const Role& role : Roles) {
    SCOPED_TRACE(role.Name);
    Duel duel(role, WeaponType::Baseball);
    const NetworkObjectId ally = duel.Bot(1001, {1.5f, 0.0f, 0.0f}, Teams::TeamA);
    const NetworkObjectId far = duel.Bot(1002, {0.0f, 0.0f, 9.0f});
    const int full = duel.Match.Server->Health(ally).Health();
    std::vector<Counter*> starts;
    for (RobotPeer* peer : duel.Match.Peers()) {
      auto& spin = duel.Match.Ulti<Ulti_Baseball>(*peer, duel.Robot);
      starts.push_back(&peer->RobotObject(duel.Robot).Add<Counter>());
      // Hooked up on each peer before the press, so that a start on any of them is counted, and a
      // second start would show as 2.
      spin._onUltiActivate.Add(*starts.back(), &Counter::Add);
    }
    duel.Control().OnUltiFingerDown();
    duel.Match.RunSeconds(0.3f);
    for (RobotPeer* peer : duel.Match.Peers())
      EXPECT_TRUE(duel.Match.Ulti<Ulti_Baseball>(*peer, duel.Robot).IsSpinning());
    duel.Match.RunSeconds(2.0f);
    for (const Counter* counter : starts) EXPECT_EQ(counter->Count, 1);
    // Four beats of 50 in the two seconds; nothing out of reach.
    EXPECT_EQ(duel.Lost(ally, full), 200);
    // The full health was read from the ally, but it serves for this bot as well, since both start
    // with the same health.
    EXPECT_EQ(duel.Lost(far, full), 0);
    EXPECT_FALSE(duel.Match.Ulti<Ulti_Baseball>(*duel.Match.Server, duel.Robot).IsSpinning());
  }
}

TEST(UltiAttacks, TheGlovesRageOnceOnEachPeerAndTheBuffComesOffExactly) {
  for (const Role& role : Roles) {
    SCOPED_TRACE(role.Name);
    Duel duel(role, WeaponType::Boxer);
    duel.Control().OnUltiFingerDown();
    duel.Match.Run(6);
    for (RobotPeer* peer : duel.Match.Peers()) {
      EXPECT_EQ(duel.Match.Ulti<Ulti_Boxer>(*peer, duel.Robot).ActiveBuffs(), 1);
      // A buff applied twice on a peer would not leave the speed at exactly 1.5, and one taken off
      // wrongly would not bring it back to exactly 1.0 below.
      EXPECT_FLOAT_EQ(peer->Part<DriveKit::ThirdPersonController>(duel.Robot).UltiSpeed(), 1.5f);
    }
    duel.Match.RunSeconds(2.1f);
    for (RobotPeer* peer : duel.Match.Peers()) {
      EXPECT_EQ(duel.Match.Ulti<Ulti_Boxer>(*peer, duel.Robot).ActiveBuffs(), 0);
      EXPECT_FLOAT_EQ(peer->Part<DriveKit::ThirdPersonController>(duel.Robot).UltiSpeed(), 1.0f);
    }
  }
}

TEST(UltiAttacks, TheBombFallsOnceOnEachPeerWhereTheStickPointedAndSparesOnlyItsOwner) {
  for (const Role& role : Roles) {
    SCOPED_TRACE(role.Name);
    Duel duel(role, WeaponType::MultipleMissiles);
    const NetworkObjectId enemy = duel.Bot(1001, {0.0f, 0.0f, 8.0f});
    const NetworkObjectId ally = duel.Bot(1002, {1.5f, 0.0f, 9.0f}, Teams::TeamA);
    const int full = duel.Match.Server->Health(enemy).Health();
    // Read separately from the bots' health, because the owner must come out with no loss at all
    // while standing in the same match.
    const int ownFull = duel.Match.Server->Health(duel.Robot).Health();
    duel.Control().OnUltiFingerDown();
    // The order matters: the press starts the aiming, the stick then points straight ahead, and a
    // few frames pass before the release so that the aim is in place when the bomb is asked for.
    duel.OwnerPeer().Part<DriveKit::DriveKitInputs>(duel.Robot).FingerLookInput({0.0f, 1.0f});
    duel.Match.Run(3);
    duel.Control().OnUltiFingerUp();
    duel.Match.RunSeconds(1.5f);
    for (RobotPeer* peer : duel.Match.Peers()) EXPECT_EQ(BombTally::Made[&peer->Scene], 1);
    EXPECT_EQ(duel.Lost(enemy, full), 500);
    // The ally stands 1.5 across and 1 beyond the enemy, about 1.8 away, and loses the same 500:
    // the blast does not ask for the team.
    EXPECT_EQ(duel.Lost(ally, full), 500);
    EXPECT_EQ(duel.Lost(duel.Robot, ownFull), 0);
    // The blast ring shows on the owner and, when the owner is not the server, on every other
    // player too.
    for (RobotPeer* peer : duel.Match.Players()) {
      // With owner 0 only the host shows a ring and both clients show none. With owner 1 each of
      // the players shows one.
      const bool shown = peer == &duel.OwnerPeer() || duel.OwnerId != 0;
      EXPECT_EQ(RingTally::Made[&peer->Scene], shown ? 1 : 0);
    }
  }
}

TEST(UltiAttacks, ARobotsWideSensesDoNotBringItIntoTheBlast) {
  Duel duel(Roles[2], WeaponType::MultipleMissiles);
  const NetworkObjectId far = duel.Bot(1001, {0.0f, 0.0f, 15.0f});
  SceneObject& senses = Part(duel.Match.Server->RobotObject(far), "Senses");
  senses.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  // Centred at z = 15, a radius of 9 reaches back to z = 6 and so covers the bomb's spot at z = 8,
  // while the robot's body stays 7 away from it.
  senses.Add<SphereCollider>({.Radius = 9.0f, .IsTrigger = true});
  const int full = duel.Match.Server->Health(far).Health();
  duel.Match.Ulti<Ulti_Rocket>(duel.OwnerPeer(), duel.Robot).SpawnBombServerRpc({0.0f, 0.0f, 8.0f});
  duel.Match.RunSeconds(1.5f);
  // The bomb did fall, so the untouched health below is not owed to a refused call.
  EXPECT_EQ(BombTally::Made[&duel.Match.Server->Scene], 1);
  EXPECT_EQ(duel.Lost(far, full), 0);
}

TEST(UltiAttacks, ASpotClaimedBeyondTheMarkersReachIsPulledBackOnTheServer) {
  Duel duel(Roles[2], WeaponType::MultipleMissiles);
  const NetworkObjectId faraway = duel.Bot(1001, {0.0f, 0.0f, 30.0f});
  const int full = duel.Match.Server->Health(faraway).Health();
  // Calls the RPC from the owner's peer without the aiming, which lets the test claim a spot that
  // the marker could not reach.
  duel.Match.Ulti<Ulti_Rocket>(duel.OwnerPeer(), duel.Robot).SpawnBombServerRpc({0.0f, 0.0f, 30.0f});
  duel.Match.RunSeconds(1.5f);
  EXPECT_EQ(duel.Lost(faraway, full), 0);
  // One bomb still falls: the claim is shortened to the allowed reach, not turned down.
  EXPECT_EQ(BombTally::Made[&duel.Match.Server->Scene], 1);
}

TEST(UltiAttacks, TheBeamBurnsWhatItMeetsAtMostOnceAnIntervalAndOnlyOnTheServer) {
  for (const Role& role : Roles) {
    SCOPED_TRACE(role.Name);
    Duel duel(role, WeaponType::Lightning);
    const NetworkObjectId target = duel.Bot(1001, {0.0f, 0.0f, 5.0f});
    const int full = duel.Match.Server->Health(target).Health();
    duel.Control().OnUltiFingerDown();
    duel.Match.Run(6);
    for (RobotPeer* peer : duel.Match.Players()) {
      EXPECT_TRUE(peer->RobotObject(duel.Robot).GetTransform().Find("Beam")->Object().ActiveInHierarchy());
    }
    duel.Match.RunSeconds(1.2f);
    // One second of beam, a burn every quarter second: four or five, however the frames fall.
    const int lost = duel.Lost(target, full);
    // That is 280 or 350. Burns dealt by the clients as well would push the loss beyond both.
    EXPECT_TRUE(lost == 4 * 70 || lost == 5 * 70) << lost;
    for (RobotPeer* peer : duel.Match.Peers()) {
      EXPECT_FALSE(peer->RobotObject(duel.Robot).GetTransform().Find("Beam")->Object().ActiveInHierarchy());
    }
    // Charging starts only once the beam is over.
    const Ulti_Tesla& ulti = duel.Match.Ulti<Ulti_Tesla>(duel.OwnerPeer(), duel.Robot);
    EXPECT_FALSE(ulti.IsUltiAvailable);
    // The beam ends about 1 s after the press and charging takes 2 s more, so the ulti is ready at
    // about 3 s. The checks fall shortly after 1.2 s and 3.2 s.
    duel.Match.RunSeconds(2.0f);
    EXPECT_TRUE(ulti.IsUltiAvailable);
  }
}

int TurretsOn(const RobotPeer& peer) {
  int count = 0;
  // Counts what this peer's network manager knows as spawned, so a client's figure shows that the
  // turret was replicated to it and stands there once.
  for (const auto& [id, object] : peer.Manager.SpawnedObjects())
    count += object->Object().Get<TurretController>() ? 1 : 0;
  return count;
}

/// Aims the turret ulti straight ahead, drags and lets go.
void PlaceTurret(Duel& duel, float push) {
  duel.Control().OnUltiFingerDown();
  duel.OwnerPeer().Part<DriveKit::DriveKitInputs>(duel.Robot).FingerLookInput({0.0f, push});
  duel.Match.Run(2);
  duel.Control().OnUltiFingerMove();
  // The release sends the placement, and the six frames after it let the turret spawn on the
  // server and appear on the clients.
  duel.Control().OnUltiFingerUp();
  duel.Match.Run(6);
}

TEST(UltiAttacks, ATurretStandsOnceOnEachPeerWhereItWasPlacedAndShootsEnemiesInReach) {
  for (const Role& role : Roles) {
    SCOPED_TRACE(role.Name);
    Duel duel(role, WeaponType::Minigun);
    PlaceTurret(duel, 1.0f);
    for (RobotPeer* peer : duel.Match.Peers()) EXPECT_EQ(TurretsOn(*peer), 1);
    // Spawned after the turret, so the turret has to notice an enemy that arrives later.
    const NetworkObjectId enemy = duel.Bot(1001, {3.0f, 0.0f, 9.0f});
    const int full = duel.Match.Server->Health(enemy).Health();
    duel.Match.RunSeconds(2.0f);
    EXPECT_GT(duel.Lost(enemy, full), 0);
    // The number of shots depends on timing, so only whole shots of 30 are asked for.
    EXPECT_EQ(duel.Lost(enemy, full) % 30, 0);
  }
}

TEST(UltiAttacks, ANewTurretPastTheCapacityRemovesTheOldestAndTheOwnersDeathRemovesAll) {
  Duel duel(Roles[2], WeaponType::Minigun);
  duel.Match.Records->Data_Ulti_Minigun.UltiCooldown = 0.5f;
  const Ulti_Turret& onServer = duel.Match.Ulti<Ulti_Turret>(*duel.Match.Server, duel.Robot);
  std::vector<const TurretController*> placed;
  for (float push : {1.0f, 0.6f, 0.3f}) {
    // Longer than the usual 2 s cool-down, so each placement finds the ulti charged.
    duel.Match.RunSeconds(2.1f);
    PlaceTurret(duel, push);
    // New turrets join at the back of the list, so the front is the oldest. The first pointer
    // outlives its turret and must not be followed; the check below only compares addresses.
    placed.push_back(onServer.ActiveTurrets().back());
  }
  ASSERT_EQ(onServer.ActiveTurrets().size(), 2u);
  // Three were placed and two are kept, so the second one placed is now the oldest.
  EXPECT_EQ(onServer.ActiveTurrets().front(), placed[1]);
  for (RobotPeer* peer : duel.Match.Peers()) EXPECT_EQ(TurretsOn(*peer), 2);

  duel.Match.Server->Health(duel.Robot).Die();
  duel.Match.Run(6);
  for (RobotPeer* peer : duel.Match.Peers()) EXPECT_EQ(TurretsOn(*peer), 0);
}

TEST(UltiAttacks, AReleaseOffBuildableGroundPlacesNothingAndKeepsTheUltiCharged) {
  Duel duel(Roles[0], WeaponType::Minigun);
  for (const auto& object : duel.Match.Server->Scene.Objects()) {
    // Removes the component that marks ground as buildable, and not the object that carries it.
    if (auto* ground = object->Get<BuildableGround>()) duel.Match.Server->Scene.Destroy(*ground);
  }
  duel.Match.Run(1);
  // The same full push places a turret in the test above, so the missing mark is what makes the
  // difference here.
  PlaceTurret(duel, 1.0f);
  EXPECT_EQ(TurretsOn(*duel.Match.Server), 0);
  EXPECT_TRUE(duel.Match.Ulti<Ulti_Turret>(*duel.Match.Server, duel.Robot).IsUltiAvailable);
}

}  // namespace
}  // namespace Gearvolt
