/*
 * Checks the levels of weapons, bodies, heads and equipment against the tables that EconomyBoot
 * fills: upgrading, the top of each table, saving, reset, and the values handed to a match. Open
 * builds the manager over the current hub and store, so table lengths and saved text must be set
 * before it. The fixture records each quest event raised while it lives, which lets a test check
 * which upgrades advanced a quest.
 */
#include "game/Progression/User/PlayerDataManager.h"

#include <string>
#include <vector>

#include "EconomyBoot.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/QuestEvents.h"
#include "game/Progression/Market/UserWalletManager.h"

namespace Gearvolt {
namespace {

class PlayerDataTest : public EconomyBoot {
 protected:
  // The event is static and outlives the fixture, so the handler, which holds this, must be taken
  // off in TearDown.
  PlayerDataTest() {
    QuestEvents::OnQuestProgress.Add(this, 1, [this](QuestType quest, int amount) {
      Quests.push_back({quest, amount});
    });
  }
  void TearDown() override { QuestEvents::OnQuestProgress.Remove(this, 1); }

  PlayerDataManager& Open() {
    PlayerDataManager* levels = nullptr;
    Boot([&](World& world) { levels = &world.Create("PlayerData").Add<PlayerDataManager>(*Hub, *Store); });
    GetWorld().Frame(Frame);
    return *levels;
  }

  // Names the level records the store holds at the moment; an empty result means that no level has
  // been saved.
  [[nodiscard]] std::vector<std::string> LevelKeys() const {
    std::vector<std::string> found;
    for (const char* key : {PlayerDataManager::KEY_DATA_WEAPON_LEVELS, PlayerDataManager::KEY_DATA_LOWERBODY_LEVELS,
                            PlayerDataManager::KEY_DATA_HEAD_LEVELS, PlayerDataManager::KEY_DATA_EQUIPMENT_LEVELS}) {
      if (Store->HasKey(key)) found.emplace_back(key);
    }
    return found;
  }

  std::vector<std::pair<QuestType, int>> Quests;
};

TEST_F(PlayerDataTest, LevelsReachTheStoreWithTheFirstUpgrade) {
  PlayerDataManager& levels = Open();
  EXPECT_EQ(levels.LevelOf(WeaponType::Boxer), 1);
  EXPECT_EQ(levels.LevelOf(EquipmentType::Mine), 1);
  // Reading levels gives 1 for each part asked about but writes nothing.
  EXPECT_TRUE(LevelKeys().empty());
  ASSERT_TRUE(levels.TryToUpgradeWeapon(WeaponType::Cannon));
  // A single weapon upgrade saves all four records, including those of parts still at 1.
  EXPECT_EQ(LevelKeys().size(), 4u);
  EXPECT_EQ(Store->GetString(PlayerDataManager::KEY_DATA_WEAPON_LEVELS),
            R"({"Cannon":2,"Minigun":1,"Lightning":1,"MultipleMissiles":1,"Boxer":1,"Baseball":1})");
  EXPECT_EQ(Open().LevelOf(WeaponType::Cannon), 2);
}

TEST_F(PlayerDataTest, EveryPartStopsAtTheLengthOfItsOwnTable) {
  // FillHub reads BodyLevels during Boot, so it has to change before Open.
  BodyLevels = 6;  // shorter than the weapons' tables
  PlayerDataManager& levels = Open();
  struct Case {
    const char* Part;
    std::function<bool()> Upgrade;
    std::function<int()> Level;
    int Top;
  };
  // Top is the length of the table that limits the part: Cyclops has 3 critical entries, CyberCat
  // a single one and so no upgrade at all, the mine 4.
  const std::vector<Case> cases{
      {"weapon", [&] { return levels.TryToUpgradeWeapon(WeaponType::Minigun); },
       [&] { return levels.LevelOf(WeaponType::Minigun); }, 20},
      {"lower body", [&] { return levels.TryToUpgradeLowerBody(LowerBodyType::Mars); },
       [&] { return levels.LevelOf(LowerBodyType::Mars); }, 6},
      {"Cyclops, by its critical table", [&] { return levels.TryToUpgradeUpperBody(UpperBodyType::Cyclops); },
       [&] { return levels.LevelOf(UpperBodyType::Cyclops); }, 3},
      {"CyberCat", [&] { return levels.TryToUpgradeUpperBody(UpperBodyType::CyberCat); },
       [&] { return levels.LevelOf(UpperBodyType::CyberCat); }, 1},
      {"shield", [&] { return levels.TryToUpgradeEquipment(EquipmentType::Shield); },
       [&] { return levels.LevelOf(EquipmentType::Shield); }, 3},
      {"mine", [&] { return levels.TryToUpgradeEquipment(EquipmentType::Mine); },
       [&] { return levels.LevelOf(EquipmentType::Mine); }, 4},
  };
  for (const Case& c : cases) {
    // The bound of 100 ends the loop even if an upgrade never refuses. Levels start at 1, so a
    // table of 20 entries allows 19 upgrades.
    int upgrades = 0;
    while (c.Upgrade() && upgrades < 100) ++upgrades;
    EXPECT_EQ(c.Level(), c.Top) << c.Part;
    EXPECT_EQ(upgrades, c.Top - 1) << c.Part;
  }
  // The minigun passed level 20 on its way, which must raise its quest a single time and by 1.
  EXPECT_EQ(std::count(Quests.begin(), Quests.end(), std::make_pair(QuestType::UMGN20, 1)), 1);
}

TEST_F(PlayerDataTest, WeaponUpgradesAdvanceTheirQuestsAtTwoTenAndTwenty) {
  PlayerDataManager& levels = Open();
  // The work is in the condition: it upgrades from 1 to 20 and stops at the first refusal.
  while (levels.TryToUpgradeWeapon(WeaponType::Boxer)) {
  }
  const std::vector<std::pair<QuestType, int>> expected{
      {QuestType::UBXR2, 1}, {QuestType::UBXR10, 1}, {QuestType::UBXR20, 1}};
  EXPECT_EQ(Quests, expected);
}

TEST_F(PlayerDataTest, SavedLevelsBeyondAShortenedTableReadItsLastEntry) {
  // Written before Open, since the manager takes its levels from the store when it is built.
  Store->SetString(PlayerDataManager::KEY_DATA_LOWERBODY_LEVELS, R"({"Armored":40,"Mars":0})");
  PlayerDataManager& levels = Open();
  // Level 40 is read as the 20th entry, 1000 + 50 * 20 = 2000, and level 0 below as the first,
  // 1000 + 50 = 1050.
  EXPECT_EQ(levels.GetHealthFromLowerBody(LowerBodyType::Armored, levels.LevelOf(LowerBodyType::Armored)),
            1000 + 50 * 20);
  EXPECT_EQ(levels.GetHealthFromLowerBody(LowerBodyType::Mars, levels.LevelOf(LowerBodyType::Mars)), 1050);
  EXPECT_EQ(levels.LevelOf(LowerBodyType::Tachi), 1) << "a part the save lacks starts at 1";
  EXPECT_FALSE(levels.TryToUpgradeLowerBody(LowerBodyType::Armored));
  // Emptied after loading, so the manager still has levels but finds no record to look them up in.
  Hub->Data_LowerBodies.clear();
  EXPECT_EQ(levels.GetHealthFromLowerBody(LowerBodyType::Armored, 1), PlayerDataManager::MissingRecordValue);
  EXPECT_FALSE(levels.TryToUpgradeLowerBody(LowerBodyType::Armored)) << "no table, no level to buy";
}

TEST_F(PlayerDataTest, AMatchStartWritesThePlayersWeaponLevelsIntoTheSharedValues) {
  PlayerDataManager& levels = Open();
  levels.TryToUpgradeWeapon(WeaponType::Minigun);
  levels.TryToUpgradeWeapon(WeaponType::Minigun);
  levels.TryToUpgradeWeapon(WeaponType::Baseball);
  GameEvents::OnGameStarted.Raise();
  const Data_Weapon minigun = levels.GetWeapon(WeaponType::Minigun);
  // Two upgrades from level 1 give level 3, which is entry 2 because the tables count from 0.
  EXPECT_EQ(Hub->MinigunSO->Damage, minigun.Data_Damage[2]);
  EXPECT_EQ(Hub->MinigunSO->ProjectileCooldown, minigun.Data_Projectile_Cooldown[2]);
  EXPECT_EQ(Hub->Ulties.Data_Ulti_Minigun.TurretDamage, minigun.Data_Ulti_Damage[2]);
  EXPECT_EQ(Hub->Ulties.Data_Ulti_Minigun.UltiCooldown, minigun.Data_Ulti_Cooldown[2]);
  const Data_Weapon bat = levels.GetWeapon(WeaponType::Baseball);
  // One upgrade gives level 2, entry 1. The cannon below was never upgraded and still gets its
  // entry 0, so the match start does not depend on an upgrade.
  EXPECT_EQ(Hub->BaseballSO->Damage, bat.Data_Damage[1]);
  EXPECT_EQ(Hub->BaseballSO->AttackInterval, bat.Data_Projectile_Cooldown[1]);
  EXPECT_EQ(Hub->CannonSO->Damage, levels.GetWeapon(WeaponType::Cannon).Data_Damage[0]);
}

TEST_F(PlayerDataTest, ResetSendsEverythingBackToAFirstRun) {
  UserWalletManager* wallet = nullptr;
  PlayerDataManager& levels = Open();
  // The wallet joins the world that is already running, so that the reset has a balance to send
  // back.
  wallet = &GetWorld().Create("Wallet").Add<UserWalletManager>(*Store);
  wallet->SetDefaultCoin(300);
  wallet->SetCoin(5000);
  levels.TryToUpgradeWeapon(WeaponType::Lightning);
  int refreshed = 0;
  PlayerDataManager::OnWeaponDataChanged.Add(this, 2,
                                             [&](const WeaponLevelList& list, const std::vector<Data_Weapon>&) {
                                               // Adding the level rather than counting calls checks
                                               // two things at once: the sum is 1 just when there
                                               // is one call and it carries level 1. A stale level
                                               // 2 or a second call would give more.
                                               refreshed += *list.Find(WeaponType::Lightning);
                                             });
  levels.RemoveAllData();
  // The handler refers to a local, so it goes before the test ends.
  PlayerDataManager::OnWeaponDataChanged.Remove(this, 2);
  EXPECT_EQ(wallet->Coin(), 300);
  EXPECT_EQ(levels.LevelOf(WeaponType::Lightning), 1);
  EXPECT_EQ(refreshed, 1);
  EXPECT_TRUE(LevelKeys().empty());
}

TEST_F(PlayerDataTest, DealtDamageIsCountedAndSavedAtOnce) {
  PlayerDataManager& levels = Open();
  PlayerStatistic statistic = levels.PlayerStatistic();
  statistic.DealedDamageCount += 75;
  levels.SetPlayerStatistic(statistic);
  // No frame runs between the change and the new manager, so the count must have reached the store
  // within the call itself.
  EXPECT_EQ(Open().PlayerStatistic().DealedDamageCount, 75);
}

}  // namespace
}  // namespace Gearvolt
