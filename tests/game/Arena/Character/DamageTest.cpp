/*
 * Deals hits through the server side's PlayerHealthHandler in an in-memory match and reads most
 * results from a client's copy, so the damage rule and its replication are covered together. A few
 * frames run between the two so that the change can cross the wire. Journal listens on static
 * event hubs that the peers in the process share, which makes its counts sums over peers. Health,
 * armour, heads, mode and extra parts come from arena.Links and arena.Extra, which must be filled
 * in before the robot they concern is spawned.
 */
#include <gtest/gtest.h>

#include "RobotFixture.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Events/QuestEvents.h"
#include "platform/Graphics/ParticleSystem.h"

namespace Gearvolt {
namespace {

/// Counts what the robots announce through the match's hubs, for as long as it lives.
struct Journal {
  // The handlers capture this object's address and are registered under it, which lets the
  // destructor take them out again. The tests declare a Journal after its Arena, so it is
  // destroyed first and hears nothing of the match's teardown.
  Journal() {
    GameplayEvents::OnPlayerDead.Add(this, 1, [this](int dead, int killer) { Deaths.emplace_back(dead, killer); });
    GameplayEvents::OnPlayerTakeDamage.Add(this, 2, [this](int, int) { ++Hits; });
    QuestEvents::OnQuestProgress.Add(this, 3, [this](QuestType quest, int) { Quests.push_back(quest); });
  }
  ~Journal() {
    GameplayEvents::OnPlayerDead.RemoveAll(this);
    GameplayEvents::OnPlayerTakeDamage.RemoveAll(this);
    QuestEvents::OnQuestProgress.RemoveAll(this);
  }
  // The registered handlers write to the original's address, so a copy would count nothing.
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  std::vector<std::pair<int, int>> Deaths;
  std::vector<QuestType> Quests;
  int Hits = 0;
};

TEST(RobotDamage, ArmourCriticalHitsAndDodgesShapeEachHit) {
  struct Case {
    const char* Name;
    float Armor;
    UpperBodyType Head;
    int Bonus;
    int Victim;
    int Hit;
    int Lost;
  };
  // Lost is the health missing on the client. Armour 100 turns 5 into 2.5 and 7 into 3.5, which
  // round to the even neighbours 2 and 4, while a 33 % bonus on 10 gives 13.3 and is cut to 13.
  const Case cases[] = {
      {"no armour", 0.0f, UpperBodyType::None, 0, 1000, 10, 10},
      {"armour 100 halves, half to even down", 100.0f, UpperBodyType::None, 0, 1000, 5, 2},
      {"armour 100 halves, half to even up", 100.0f, UpperBodyType::None, 0, 1000, 7, 4},
      {"critical with 50 %", 0.0f, UpperBodyType::Cyclops, 50, 1000, 10, 15},
      {"critical with 33 % truncates", 0.0f, UpperBodyType::Cyclops, 33, 1000, 10, 13},
      {"the host's own robot dodges", 0.0f, UpperBodyType::BoxHead, 0, 0, 10, 0},
      {"a bot never dodges", 0.0f, UpperBodyType::BoxHead, 0, 1000, 10, 10},
  };
  for (const Case& c : cases) {
    Arena arena(true);
    Data_Head table;
    table.Data_CriticalDamageIncrease = {c.Bonus};
    // Chances of 100 take luck out of the test, so the head worn and the victim's id decide the
    // outcome.
    table.Data_CriticalDamageChance = 100;
    table.Data_DamageDodgeChance = {100};
    arena.Links->LowerBody = [c](LowerBodyType, int) { return LowerBodyStats{1000, c.Armor, 5.0f}; };
    arena.Links->ServerHead = [c, &table] { return DeviceHead{c.Head, 1, &table}; };
    const NetworkObjectId robot = arena.SpawnReady(Record(c.Victim));
    arena.Server->Health(robot).TakeDamage(c.Hit, 1);
    arena.Run(2);
    EXPECT_EQ(1000 - arena.Clients[0]->Health(robot).Health(), c.Lost) << c.Name;
  }
}

TEST(RobotDamage, IgnoredHitsChangeAndSendNothing) {
  Arena arena(true);
  Journal journal;
  // Spawn runs just two frames, so the hit below lands while the protection still holds.
  const NetworkObjectId fresh = arena.Spawn(Record(1000));
  arena.Server->Health(fresh).TakeDamage(300, 1);
  arena.Run(2);
  EXPECT_EQ(arena.Clients[0]->Health(fresh).Health(), 1200) << "spawn protection";

  arena.RunSeconds(1.8f);
  PlayerHealthHandler& server = arena.Server->Health(fresh);
  // The flag is up for this one call, so the hit has to be rejected inside TakeDamage and not at
  // some later frame.
  server.IsShieldActive = true;
  server.TakeDamage(300, 1);
  server.IsShieldActive = false;
  arena.Clients[0]->Health(fresh).TakeDamage(300, 1);  // a client's copy of a shot decides nothing
  arena.Run(2);
  EXPECT_EQ(arena.Clients[0]->Health(fresh).Health(), 1200);
  // A remembered hitter is credited when a robot falls out of the map, so an ignored hit must
  // leave none behind.
  EXPECT_EQ(server.PreviousHitterId(), PlayerHealthHandler::NoHitter);
  EXPECT_EQ(journal.Hits, 0);
}

TEST(RobotDamage, TheKillingHitsHitterGetsTheKillOnAHostAndOnADedicatedServer) {
  for (const bool host : {true, false}) {
    Arena arena(host);
    Journal journal;
    const NetworkObjectId killer = arena.SpawnReady(Record(1000));
    const NetworkObjectId victim = arena.SpawnReady(Record(1001));
    // The robot starts with 1200 health: the first 700 leaves 500, the second kills.
    arena.Server->Health(victim).TakeDamage(700, 1000);
    arena.Run(2);
    // A host is a client too, so its own copy announces the hit besides the joined client's: 2
    // against 1.
    EXPECT_EQ(journal.Hits, host ? 2 : 1) << "a surviving hit is shown on every client";
    arena.Server->Health(victim).TakeDamage(700, 1000);
    arena.Run(2);
    EXPECT_EQ(journal.Hits, host ? 2 : 1) << "the killing hit sends no hit effects";
    // Stops here on failure, because the next line indexes the list.
    ASSERT_EQ(journal.Deaths.size(), 1u);
    EXPECT_EQ(journal.Deaths[0], std::make_pair(1001, 1000)) << (host ? "host" : "dedicated server");
    EXPECT_FALSE(arena.Server->Has(victim));
    EXPECT_FALSE(arena.Clients[0]->Has(victim));
    EXPECT_EQ(arena.Clients[0]->Part<PlayerCombatHandler>(killer).KillCountSync.Value(), 1);
  }
}

TEST(RobotDamage, FallingOutOfTheMapKillsWithTheLastHitterOrTheDuelOpponent) {
  struct Case {
    GameMode Mode;
    int Hitter;
    int Killer;
  };
  // Hitter 0 means that no hit is dealt before the fall. In the duel the kill then goes to the
  // other entry of ServerRecords, id 1.
  for (const Case& c : {Case{GameMode::FFA, 0, PlayerHealthHandler::NoHitter}, Case{GameMode::FFA, 7, 7},
                        Case{GameMode::Duello, 0, 1}}) {
    Arena arena(true);
    Journal journal;
    arena.Links->Mode = [c] { return c.Mode; };
    arena.Links->ServerRecords = [] { return std::vector<PlayerData>{Record(1000), Record(1, Teams::TeamB)}; };
    const NetworkObjectId robot = arena.SpawnReady(Record(1000));
    if (c.Hitter) arena.Server->Health(robot).TakeDamage(10, c.Hitter);
    // The floor's top is at y 0, so this puts the robot well below the map.
    arena.Server->RobotObject(robot).GetTransform().SetPosition({0.0f, -8.0f, 0.0f});
    arena.Run(2);
    ASSERT_EQ(journal.Deaths.size(), 1u);
    EXPECT_EQ(journal.Deaths[0].second, c.Killer) << static_cast<int>(c.Mode) << " " << c.Hitter;
  }
}

TEST(RobotDamage, AHostsKillAdvancesTheQuestsOfItsWeaponAndMode) {
  Arena arena(true);
  Journal journal;
  arena.Links->DeviceWeapon = [] { return WeaponType::Boxer; };
  const NetworkObjectId victim = arena.SpawnReady(Record(1000));
  // Hitter 0 is the host's own id. No frame runs before the check, so the quests must be raised
  // within this call, and the comparison also fixes their order: weapon first, then mode.
  arena.Server->Health(victim).TakeDamage(5000, 0);
  const std::vector<QuestType> expected{QuestType::KBXR10,     QuestType::KBXR100,    QuestType::KBXR1000,
                                        QuestType::KBXR10000,  QuestType::FFAKill1,   QuestType::FFAKill10,
                                        QuestType::FFAKill100, QuestType::FFAKill1000};
  EXPECT_EQ(journal.Quests, expected);
}

TEST(RobotDamage, TheLowHealthWarningPlaysAtFortyPercentOrLess) {
  Arena arena(true);
  arena.Links->LowerBody = [](LowerBodyType, int) { return LowerBodyStats{1000, 0.0f, 5.0f}; };
  *arena.Extra = [](SceneObject& root) {
    SceneObject& smoke = root.GetWorld().Create("Smoke", &root.GetTransform());
    // Extra runs after the standard parts, so the health handler already exists, and each peer's
    // copy gets smoke from its own world.
    root.Get<PlayerHealthHandler>()->_lowHealthVFX = &smoke.Add<ParticleSystem>(ParticleDesign{});
  };
  const NetworkObjectId robot = arena.SpawnReady(Record(1000));
  PlayerHealthHandler& server = arena.Server->Health(robot);
  auto warning = [&] { return arena.Clients[0]->Health(robot)._lowHealthVFX->IsPlaying(); };
  // Of 1000 health 300 remain, or 30 %. The heals are shares of the maximum: 5 % brings it to 350
  // and 6 % more to 410, which crosses the threshold.
  server.TakeDamage(700, 1);
  arena.Run(2);
  EXPECT_TRUE(warning());
  server.HealWithPercentage(5);
  arena.Run(2);
  EXPECT_TRUE(warning()) << "35 % still warns";
  server.HealWithPercentage(6);
  arena.Run(2);
  EXPECT_FALSE(warning()) << "41 % does not";
}

}  // namespace
}  // namespace Gearvolt
