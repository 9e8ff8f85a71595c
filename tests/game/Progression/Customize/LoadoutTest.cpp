/*
 * Boots the menu's loadout over a small hangar robot and checks which parts are shown, which are
 * equipped and which come back after a restart. Open builds the managers inside Boot's callback,
 * the view before the loadout manager because that manager is handed the view. The tests then
 * drive the view or raise events, and compare the parts shown, the parts kept as data and the
 * LoadoutAsset. A restart is played by running a frame, calling Kill and opening again over what
 * the Store kept.
 */
#include "game/Progression/Customize/CustomizeManager.h"

#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/HangarEvents.h"
#include "game/Data/ItemConversion.h"
#include "game/Progression/Customize/PaintManager.h"
#include "game/Progression/User/PlayerDataManager.h"
#include "tests/game/Progression/User/EconomyBoot.h"

namespace Gearvolt {
namespace {

/// The menu's loadout over the hangar robot, whose part objects are one per weapon and body.
class LoadoutTest : public EconomyBoot {
 protected:
  // Each call overwrites Levels and View, so a pointer or reference kept from an earlier Open must
  // not be used after the next one. Stage is not cleared and grows across calls. The frame at the
  // end lets the new objects run once before a test looks at them.
  CustomizeManager& Open() {
    CustomizeManager* loadout = nullptr;
    Boot([&](World& world) {
      Levels = &world.Create("PlayerData").Add<PlayerDataManager>(*Hub, *Store);
      CustomizeViewDesign view;
      view._isLobbyObject = true;
      view.OnLowerbodyChanged = [this](LowerBodyType body) { Stage.push_back(body); };
      // Only these three weapons, the two lower bodies and the Dash have an object here; a test
      // that wants to see another part shown must add one first.
      for (WeaponType weapon : {WeaponType::Minigun, WeaponType::Cannon, WeaponType::Boxer}) {
        view.customizeObjects.Weapons.emplace_back(weapon, &world.Create("Weapon"));
      }
      for (LowerBodyType body : {LowerBodyType::Armored, LowerBodyType::Mars}) {
        view.customizeObjects.LowerBodies.emplace_back(body, &world.Create("Body"));
      }
      view.customizeObjects.Equipments.emplace_back(EquipmentType::Dash, &world.Create("Dash"));
      View = &world.Create("HangarRobot").Add<CustomizeViewManager>(view);
      world.Create("Paint").Add<PaintManager>(PaintDesign{[this](Paint paint) { Shown = paint; }});
      loadout = &world.Create("Customize").Add<CustomizeManager>(*Hub, *Store, CustomizeDesign{View});
    });
    GetWorld().Frame(Frame);
    return *loadout;
  }

  // Changes one flag in a copy of the item list and writes the whole list back. It does not raise
  // OnPurchased, so a test that wants the loadout to react to a purchase raises it afterwards.
  void Own(Item item) {
    ItemList items = Hub->Data_Items();
    items[item].IsPurchased = true;
    Hub->SetData_Items(items);
  }

  // A weapon that has no object in the view counts as not showing, not as an error.
  [[nodiscard]] bool Showing(WeaponType weapon) const {
    for (const auto& [type, object] : View->customizeObjects.Weapons) {
      if (type == weapon) return object->ActiveSelf();
    }
    return false;
  }

  PlayerDataManager* Levels = nullptr;
  CustomizeViewManager* View = nullptr;
  std::vector<LowerBodyType> Stage;
  // Starts as a paint that no test expects, so a match with BeyazGri or MaviMor must have come
  // through the paint callback.
  Paint Shown = Paint::YesilKirmizi;
};

TEST_F(LoadoutTest, AFirstRunSavesTheStarterLoadout) {
  CustomizeManager& loadout = Open();
  EXPECT_EQ(Store->GetString(CustomizeManager::KEY_DATA),
            R"({"UpperBody":0,"LowerBody":0,"WeaponType":0,"EquipmentType":5,"Paint":0})");
  EXPECT_EQ(LoadoutAsset.CurrentEquipment(), EquipmentType::None);
  EXPECT_FALSE(View->customizeObjects.Equipments.front().second->ActiveSelf());
  EXPECT_TRUE(Showing(WeaponType::Minigun));
  EXPECT_EQ(Shown, Paint::BeyazGri);
  // A lower body at level 1 gives 1000 + 50 * 1 = 1050, the same sum the Mars test uses with level
  // 3.
  EXPECT_EQ(loadout.PlayerStats().Health, 1050);
  EXPECT_EQ(loadout.PlayerStats().Damage, Hub->MinigunSO->Damage);
}

TEST_F(LoadoutTest, APreviewedPartThatIsNotOwnedIsNeverEquipped) {
  Open();
  View->ViewWeapon(WeaponType::Cannon);
  EXPECT_TRUE(Showing(WeaponType::Cannon));
  EXPECT_EQ(CustomizeManager::Instance->ShownItems().WeaponType, WeaponType::Cannon);
  EXPECT_EQ(CustomizeManager::Instance->DataItems().WeaponType, WeaponType::Minigun);
  EXPECT_EQ(LoadoutAsset.CurrentWeapon(), WeaponType::Minigun);
  EXPECT_FALSE(PaintManager::Instance->ApplyPaint(Paint::MaviMor));
  // A frame runs before Kill, so the restart reads what a finished frame left in the save.
  GetWorld().Frame(Frame);
  Kill();
  EXPECT_EQ(Open().DataItems().WeaponType, WeaponType::Minigun) << "quitting makes nothing free";

  // A save that names a part the player does not own, however it got there, is not restored.
  Own(Item::LowerBody_Mars);
  GetWorld().Frame(Frame);
  Kill();
  // Of the five parts named here only Mars was marked as owned, and each part is judged on its
  // own: Mars stays, while the other four fall back instead of the whole save being dropped.
  Store->SetString(CustomizeManager::KEY_DATA,
                   R"({"UpperBody":3,"LowerBody":2,"WeaponType":4,"EquipmentType":1,"Paint":6})");
  const Data_Items restored = Open().DataItems();
  EXPECT_EQ(restored.LowerBody, LowerBodyType::Mars);
  EXPECT_EQ(restored.UpperBody, UpperBodyType::Cyclops);
  EXPECT_EQ(restored.WeaponType, WeaponType::Minigun);
  EXPECT_EQ(restored.EquipmentType, EquipmentType::None);
  EXPECT_EQ(restored.Paint, Paint::BeyazGri);
  EXPECT_EQ(LoadoutAsset.CurrentWeapon(), WeaponType::Minigun);
}

TEST_F(LoadoutTest, OwnedPartsAreEquippedWhenShownOrBought) {
  CustomizeManager& loadout = Open();
  // The Boxer is previewed while it is still unowned. Raising OnPurchased after Own makes the
  // loadout equip what is already on show, with no second ViewWeapon call.
  View->ViewWeapon(WeaponType::Boxer);
  Own(Item::Weapon_Boxer);
  HangarEvents::OnPurchased.Raise();
  EXPECT_EQ(loadout.DataItems().WeaponType, WeaponType::Boxer);
  EXPECT_EQ(LoadoutAsset.CurrentWeapon(), WeaponType::Boxer);
  Own(Item::Paint_MaviMor);
  EXPECT_TRUE(PaintManager::Instance->ApplyPaint(Paint::MaviMor));
  EXPECT_EQ(Shown, Paint::MaviMor);
  GetWorld().Frame(Frame);
  Kill();
  const Data_Items restored = Open().DataItems();
  EXPECT_EQ(restored.WeaponType, WeaponType::Boxer);
  EXPECT_EQ(restored.Paint, Paint::MaviMor);
}

TEST_F(LoadoutTest, ALowerBodyMovesTheStageAndShowsItsStatsAtItsLevel) {
  CustomizeManager& loadout = Open();
  // Two upgrades take Mars from level 1 to level 3 although it is not owned: levels and ownership
  // are separate records.
  Levels->TryToUpgradeLowerBody(LowerBodyType::Mars);
  Levels->TryToUpgradeLowerBody(LowerBodyType::Mars);
  std::vector<Data_Player_Stats> raised;
  // The event is static and the lambda refers to the local list, so the handler has to be removed
  // under the same key, this and 1, before the list goes out of scope.
  CustomizeManager::OnPlayerStatsChanged.Add(this, 1, [&](Data_Player_Stats stats) { raised.push_back(stats); });
  View->ViewLowerBody(LowerBodyType::Mars);
  CustomizeManager::OnPlayerStatsChanged.Remove(this, 1);
  EXPECT_EQ(Stage.back(), LowerBodyType::Mars);
  ASSERT_FALSE(raised.empty());
  // The last raise is compared, so the test holds even if one change of body raises the event
  // several times. At level 3 the health is 1000 + 50 * 3 = 1150.
  EXPECT_EQ(raised.back().Health, 1000 + 50 * 3);
  EXPECT_FLOAT_EQ(raised.back().Armor, 3.0f);
  EXPECT_FLOAT_EQ(raised.back().MoveSpeed, 5.3f);
  EXPECT_EQ(loadout.DataItems().LowerBody, LowerBodyType::Armored) << "Mars is not owned";
}

TEST_F(LoadoutTest, TheDerivedDamageIsWhatTheLastHostedMatchStartWrote) {
  CustomizeManager& loadout = Open();
  // Copied as a number now, because the match start further down writes a new damage into the
  // shared weapon values.
  const int baseDamage = Hub->MinigunSO->Damage;
  EXPECT_EQ(loadout.PlayerStats().Damage, baseDamage) << "before any match: the remote base value";
  Levels->TryToUpgradeWeapon(WeaponType::Minigun);
  Levels->TryToUpgradeWeapon(WeaponType::Minigun);
  loadout.SaveData();
  EXPECT_EQ(loadout.PlayerStats().Damage, baseDamage) << "levels alone do not change the shared values";
  // The match start carries the levels into the shared values. The Minigun is at level 3 by now,
  // and level 1 sits at index 0, hence index 2 in the checks below.
  GameEvents::OnGameStarted.Raise();
  loadout.SaveData();
  EXPECT_EQ(loadout.PlayerStats().Damage, Levels->GetWeapon(WeaponType::Minigun).Data_Damage[2]);
  EXPECT_EQ(loadout.PlayerStats().UltiDamage, Levels->GetWeapon(WeaponType::Minigun).Data_Ulti_Damage[2]);
}

TEST_F(LoadoutTest, ARobotThatIsNotTheHangarsLeavesTheLoadoutAlone) {
  CustomizeManager& loadout = Open();
  CustomizeViewDesign design;
  design.customizeObjects.Weapons.emplace_back(WeaponType::Cannon, &GetWorld().Create("Cannon"));
  // The design holds a pointer to the scene object, so the object can still be checked through it
  // once the view exists. _isLobbyObject is left alone here, unlike in Open, and that sets this
  // robot apart from the hangar's.
  CustomizeViewManager& other = GetWorld().Create("Robot").Add<CustomizeViewManager>(design);
  other.ViewWeapon(WeaponType::Cannon);
  EXPECT_TRUE(design.customizeObjects.Weapons.front().second->ActiveSelf());
  EXPECT_EQ(loadout.ShownItems().WeaponType, WeaponType::Minigun);
}

}  // namespace
}  // namespace Gearvolt
