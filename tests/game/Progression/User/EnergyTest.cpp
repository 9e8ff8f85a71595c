/*
 * Checks how energy is spent, comes back with time, is refilled by an ad and is saved. Open builds
 * the controller and its widgets over the current store and runs one frame, which gives the
 * controller its first tick. Wait then moves the calendar and the world together, because due
 * times are calendar times while the controller works in frames. Kill followed by Open stands for
 * a relaunch.
 */
#include "game/Progression/User/EnergyController.h"

#include "EconomyBoot.h"
#include "game/Data/Events/AdMobEvents.h"
#include "game/Progression/User/EnergyAdButtonHandler.h"

namespace Gearvolt {
namespace {

/// Five units, one back every five minutes, three for an ad.
class EnergyTest : public EconomyBoot {
 protected:
  // The returned reference lives as long as the current world: a further Open or a Kill ends it.
  EnergyController& Open() {
    EnergyController* energy = nullptr;
    Boot([&](World& world) {
      SceneObject& menu = world.Create("Energy");
      EnergyDesign design;
      design._txtEnergyView = UiBuild::Add<Label>(menu, "EnergyLabel");
      design._txtRemainingTime = UiBuild::Add<Label>(menu, "EnergyTimer");
      design._energyFillPanel = UiBuild::Add<Button>(menu, "EnergyOffer");
      design._energyCooldownTime = {0.0f, 5.0f, 0.0f};
      design.MaxEnergy = 5;
      energy = &menu.Add<EnergyController>(*Store, design);
      AdButton = &UiBuild::Add<Button>(menu, "EnergyAdButton");
      AdButton->Object().Add<EnergyAdButtonHandler>(EnergyAdButtonDesign{});
    });
    GetWorld().Frame(Frame);
    return *energy;
  }

  static DateTime Now() { return Calendar::Now(); }
  /// Lets minutes of real time pass, as the device clock and the world both see it.
  void Wait(double seconds) {
    // One-second steps let the controller see each moment pass; a single long jump would test the
    // return from absence instead.
    for (double t = 0.0; t < seconds; t += 1.0) {
      Calendar::Advance(1.0);
      GetWorld().Frame(1.0f);
    }
  }

  Button* AdButton = nullptr;
};

TEST_F(EnergyTest, ASearchAtFullStartsTheCooldownAndLaterOnesDoNotMoveIt) {
  EnergyController& energy = Open();
  EXPECT_EQ(energy.EnergyData().AvailableEnergyCount, 5);
  const DateTime first = Now();
  ASSERT_TRUE(energy.TryToUseEnergy());
  EXPECT_EQ(energy.EnergyData().AvailableEnergyCount, 4);
  EXPECT_EQ(energy.EnergyData().LastClickDateTime, first + TimeSpan(0, 5, 0));
  Wait(120);
  ASSERT_TRUE(energy.TryToUseEnergy());
  EXPECT_EQ(energy.EnergyData().AvailableEnergyCount, 3);
  // Two minutes later a second unit is spent, yet the due time stays five minutes after the first
  // search.
  EXPECT_EQ(energy.EnergyData().LastClickDateTime, first + TimeSpan(0, 5, 0));
  Wait(181);  // the unit arrives at its due time; the next is due a full cooldown later
  EXPECT_EQ(energy.EnergyData().AvailableEnergyCount, 4);
  const DateTime next = energy.EnergyData().LastClickDateTime;
  // 120 + 181 is 301 seconds, one past the due time at 300, so about 4:59 of the next cooldown is
  // left; 4:58 allows for a step of slack.
  EXPECT_GE(next - Now(), TimeSpan(0, 4, 58));
  EXPECT_EQ(energy.EnergyData().LastClickTimeSpan, TimeSpan(0, 5, 0));
}

TEST_F(EnergyTest, TooLittleEnergyRefusesTheSearch) {
  EnergyController& energy = Open();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(energy.TryToUseEnergy());
  const EnergyData empty = energy.EnergyData();
  EXPECT_FALSE(energy.IsEnergyAvailable());
  EXPECT_FALSE(energy.TryToUseEnergy());
  // The whole record is compared, so a refused search may not touch the due time either.
  EXPECT_EQ(energy.EnergyData(), empty);
}

TEST_F(EnergyTest, ComingBackAfterADay) {
  struct Case {
    int Left;
    int AfterFirstTick;
  };
  // Some energy left: one unit at the first tick. None: full at once.
  for (const Case c : {Case{2, 3}, Case{0, 5}}) {
    // The second case starts from what the first one saved, as the store is not wiped between
    // them. Spending down to Left therefore works from any higher count.
    EnergyController& energy = Open();
    while (energy.EnergyData().AvailableEnergyCount > c.Left) energy.TryToUseEnergy();
    GetWorld().Frame(Frame);
    Kill();
    // A day holds 288 cooldowns of five minutes, yet with 2 units left only one arrives at once.
    Calendar::Advance(24 * 3600.0);
    EnergyController& back = Open();
    EXPECT_EQ(back.EnergyData().AvailableEnergyCount, c.AfterFirstTick) << c.Left;
    // 60 seconds is less than the 300 of a cooldown, so no further unit may come.
    Wait(60);
    EXPECT_EQ(back.EnergyData().AvailableEnergyCount, c.AfterFirstTick) << "the rest come a cooldown apart";
  }
}

TEST_F(EnergyTest, AnAdRefillsUpToTheMaximumAndTheOffersCloseWhenFull) {
  EnergyController& energy = Open();
  energy.TryToUseEnergy();
  Wait(1);
  EXPECT_TRUE(AdButton->Interactable);
  EXPECT_FALSE(energy._txtRemainingTime->Text.empty());
  // An ad watched for another reward gives no energy.
  AdMobEvents::OnRewardAdCompleted.Raise(RewardAdType::LuckyWheel);
  EXPECT_EQ(energy.EnergyData().AvailableEnergyCount, 4);
  // 4 + 3 would be 7; the count stops at 5.
  AdMobEvents::OnRewardAdCompleted.Raise(RewardAdType::Energy);
  EXPECT_EQ(energy.EnergyData().AvailableEnergyCount, 5);
  EXPECT_EQ(energy._txtEnergyView->Text, "5/5");
  EXPECT_TRUE(energy._txtRemainingTime->Text.empty());
  EXPECT_FALSE(energy._energyFillPanel->Interactable);
  EXPECT_FALSE(AdButton->Interactable);
}

TEST_F(EnergyTest, TheRecordIsSavedByNameWithReadableTimes) {
  EnergyController& energy = Open();
  energy.TryToUseEnergy();
  const std::string saved = Store->GetString(EnergyController::KEY_LAST_ENERGY_TIME);
  EXPECT_NE(saved.find("\"LastClickTimeSpan\":\"00:05:00\""), std::string::npos) << saved;
  // The text is matched without its closing quote, so whatever follows the seconds does not
  // matter.
  EXPECT_NE(saved.find("\"LastClickDateTime\":\"2026-01-20T10:05:00"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"AvailableEnergyCount\":4"), std::string::npos) << saved;
  // A tampered count is clamped when read.
  Store->SetString(EnergyController::KEY_LAST_ENERGY_TIME, R"({"AvailableEnergyCount":99})");
  // The store is still the same object, so the new controller reads the text just written without
  // a commit.
  EXPECT_EQ(Open().EnergyData().AvailableEnergyCount, 5);
}

}  // namespace
}  // namespace Gearvolt
