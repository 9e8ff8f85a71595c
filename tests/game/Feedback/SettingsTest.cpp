/*
 * Tests the settings panel from store to device: what it loads, saves, shows, announces and sends
 * to frame rate, quality and haptics. Each Boot builds a new world and panel over the same store,
 * which is how a restart of the game is imitated. Tests then work the controls as a player would
 * and compare the saved text, the static settings state and the recorded outputs. Quality, outputs
 * and the change event are static, so they are put back after use.
 */
#include "game/Feedback/Settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Feedback/HapticManager.h"
#include "platform/Graphics/Quality.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// A settings panel over one store that outlives each boot, with the device outputs counted.
class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    auto backend = std::make_unique<MemoryStoreBackend>();
    // The store takes ownership of the backend, so this plain pointer is kept for counting
    // transactions and is valid as long as the store lives.
    Backend = backend.get();
    Store = std::make_unique<KeyValueStore>(std::move(backend));
    Haptics::SetOutput([this](HapticPulse pulse) { Pulses.push_back(pulse); });
    FrameRate::SetOutput([this](int fps) { FrameRates.push_back(fps); });
  }
  void TearDown() override {
    // The outputs are static and capture this fixture, so they must be dropped before it is gone.
    Haptics::SetOutput(nullptr);
    FrameRate::SetOutput(nullptr);
    Quality::SetLevel(QualityLevel::Low);
  }

  /// Builds the panel in a fresh world, as a restart of the game would.
  Settings& Boot() {
    // Cleared in a step of its own, because a plain assignment would build the new world while the
    // old one still existed.
    _world.reset();
    _world = std::make_unique<World>();
    Settings* made = nullptr;
    _world->BuildWhole([this, &made] { made = &AddPanel(); });
    // The panel announces its data once more at start, which needs this frame.
    _world->Frame(1.0f / 60.0f);
    return *made;
  }

  Settings& AddPanel() {
    World& world = *_world;
    // Drops the handles to the previous world's controls before new ones are made.
    Controls = {};
    Controls.SliderMusic = world.Create("Music").Add<Slider>();
    Controls.SliderSFX = world.Create("Sfx").Add<Slider>();
    Controls.ButtonFPS = world.Create("Fps").Add<Button>();
    Controls.ButtonQualitySetting = world.Create("Quality").Add<Button>();
    Controls.ToggleVibration = world.Create("Vibration").Add<Toggle>();
    Controls.QualityHigh = world.Create("High");
    Controls.QualityLow = world.Create("Low");
    Controls.Fps60 = world.Create("60");
    Controls.Fps30 = world.Create("30");
    return world.Create("Settings").Add<Settings>(*Store, Controls);
  }

  [[nodiscard]] std::string Saved() const { return Store->GetString(Settings::KEY_DATA_SETTINGS); }
  [[nodiscard]] int Heavies() const {
    return static_cast<int>(std::count(Pulses.begin(), Pulses.end(), HapticPulse::Heavy));
  }

  MemoryStoreBackend* Backend = nullptr;
  std::unique_ptr<KeyValueStore> Store;
  SettingsControls Controls;
  std::vector<HapticPulse> Pulses;
  std::vector<int> FrameRates;

 private:
  std::unique_ptr<World> _world;
};

TEST_F(SettingsTest, FirstRunSavesAppliesAndShowsTheDefaults) {
  // Starts from the opposite level, so that a later Low proves the panel applied it.
  Quality::SetLevel(QualityLevel::High);
  std::vector<Data_Settings> announced;
  // Added before the boot, since the first announcement already comes while the data is loaded.
  Settings::OnDataChanged.Add(this, 1, [&](Data_Settings data) { announced.push_back(data); });
  Settings& settings = Boot();
  Settings::OnDataChanged.Remove(this, 1);

  EXPECT_EQ(Saved(), R"({"MusicValue":0.4,"SFXValue":0.4,"GraphicQuality":0,"FPS":60,"Vibration":true})");
  EXPECT_EQ(settings.Data(), Settings::FirstRun());
  EXPECT_EQ(FrameRates, std::vector<int>{60});
  EXPECT_EQ(Quality::Level(), QualityLevel::Low);
  EXPECT_EQ(Heavies(), 1);
  EXPECT_FLOAT_EQ(Settings::SFX_Volume, 0.4f);
  EXPECT_FLOAT_EQ(Controls.SliderMusic->Value(), 0.4f);
  EXPECT_TRUE(Controls.ToggleVibration->IsOn());
  EXPECT_TRUE(Controls.QualityLow->ActiveSelf() && !Controls.QualityHigh->ActiveSelf());
  EXPECT_TRUE(Controls.Fps60->ActiveSelf() && !Controls.Fps30->ActiveSelf());
  // Once from the load, once more at start for listeners made after it.
  ASSERT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced[1], Settings::FirstRun());
}

TEST_F(SettingsTest, FrameRateButtonTwiceReturnsToSixtyAndSavesTwice) {
  Boot();
  // Writes out the first-run save, so that it isn't counted among the button's transactions.
  Store->Commit();
  const int before = Backend->Transactions();
  Controls.ButtonFPS->Clicked.Raise();
  // Committing after each click keeps the two saves apart; the count of 2 below depends on it.
  Store->Commit();
  EXPECT_NE(Saved().find(R"("FPS":30)"), std::string::npos);
  EXPECT_TRUE(Controls.Fps30->ActiveSelf() && !Controls.Fps60->ActiveSelf());
  Controls.ButtonFPS->Clicked.Raise();
  Store->Commit();
  EXPECT_NE(Saved().find(R"("FPS":60)"), std::string::npos);
  EXPECT_EQ(Backend->Transactions() - before, 2);
  EXPECT_EQ(FrameRates, (std::vector<int>{60, 30, 60}));
}

TEST_F(SettingsTest, QualityButtonSwitchesTheEnginePresetAndTheView) {
  Boot();
  Controls.ButtonQualitySetting->Clicked.Raise();
  EXPECT_EQ(Quality::Level(), QualityLevel::High);
  EXPECT_TRUE(Controls.QualityHigh->ActiveSelf() && !Controls.QualityLow->ActiveSelf());
  Controls.ButtonQualitySetting->Clicked.Raise();
  EXPECT_EQ(Quality::Level(), QualityLevel::Low);
  // A number above the highest level ends up as High.
  Settings::SetQuality(7);
  EXPECT_EQ(Quality::Level(), QualityLevel::High);
}

TEST_F(SettingsTest, VibrationGatesEveryPulseAndSwitchingItOnGivesOneHeavy) {
  Boot();
  // Removes the pulse that the boot itself gave.
  Pulses.clear();
  Controls.ToggleVibration->SetOn(false);
  EXPECT_FALSE(Settings::Instance->Data().Vibration);
  HapticManager::LightFeedback();
  HapticManager::MediumFeedback();
  HapticManager::HeavyFeedback();
  EXPECT_TRUE(Pulses.empty());

  // The handler flips the stored value whatever the toggle now says.
  Controls.ToggleVibration->SetOnWithoutNotify(false);
  Controls.ToggleVibration->ValueChanged.Raise(false);
  EXPECT_TRUE(Settings::Instance->Data().Vibration);
  EXPECT_EQ(Pulses, std::vector<HapticPulse>{HapticPulse::Heavy});
  // The toggle was set to off by hand, so this shows that the handler brings the view back in line
  // with the stored value.
  EXPECT_TRUE(Controls.ToggleVibration->IsOn());

  HapticManager::LightFeedback();
  HapticManager::MediumFeedback();
  EXPECT_EQ(Pulses, (std::vector<HapticPulse>{HapticPulse::Heavy, HapticPulse::Light, HapticPulse::Medium}));
}

TEST_F(SettingsTest, SoundVolumeIsPublishedBeforeTheChangeIsAnnounced) {
  Boot();
  // Starts at a value no slider gives, so a listener that was not called would be noticed.
  float seen = -1.0f;
  Settings::OnDataChanged.Add(this, 2, [&](Data_Settings) { seen = Settings::SFX_Volume; });
  Controls.SliderSFX->SetValue(0.9f);
  // The listener captures a local variable and the event is static, so it has to be removed before
  // the test returns.
  Settings::OnDataChanged.Remove(this, 2);
  EXPECT_FLOAT_EQ(seen, 0.9f);
  EXPECT_FLOAT_EQ(Settings::Instance->Data().SFXValue, 0.9f);
  EXPECT_FLOAT_EQ(Settings::Instance->Data().MusicValue, 0.4f);
}

TEST_F(SettingsTest, ARestartReadsWhatWasSavedAndPulsesAgain) {
  Boot();
  Controls.SliderMusic->SetValue(0.25f);
  Controls.ButtonFPS->Clicked.Raise();
  Controls.ButtonQualitySetting->Clicked.Raise();
  // Copied by value, because the next Boot destroys the panel that holds the data.
  const Data_Settings before = Settings::Instance->Data();
  // From here on the lists hold just what the second boot sends.
  Pulses.clear();
  FrameRates.clear();
  Settings& again = Boot();
  EXPECT_EQ(again.Data(), before);
  EXPECT_FLOAT_EQ(Controls.SliderMusic->Value(), 0.25f);
  EXPECT_EQ(FrameRates, std::vector<int>{30});
  // Vibration was saved as on, so loading it gives the one heavy pulse again.
  EXPECT_EQ(Heavies(), 1);
}

TEST_F(SettingsTest, SavedTextsThatCannotBeReadOrLackFieldsFallBackToFirstRunValues) {
  struct Case {
    const char* Text;
    Data_Settings Expected;
  };
  // Fields absent from the saved text keep their first-run values: with {"FPS":30} the music stays
  // at 0.4.
  Data_Settings partial = Settings::FirstRun();
  partial.FPS = 30;
  const Case cases[] = {
      {"not json", Settings::FirstRun()},
      {R"({"FPS":"sixty"})", Settings::FirstRun()},
      {R"({"FPS":30})", partial},
  };
  for (const Case& c : cases) {
    Store->SetString(Settings::KEY_DATA_SETTINGS, c.Text);
    EXPECT_EQ(Boot().Data(), c.Expected) << c.Text;
  }
  // A text that cannot be read is kept under a second key. "not json" was stored there first and
  // the next bad text replaced it; the readable third case left it alone.
  EXPECT_EQ(Store->GetString(std::string(Settings::KEY_DATA_SETTINGS) + "_UNREADABLE"), R"({"FPS":"sixty"})");
}

TEST_F(SettingsTest, ASecondPanelLeavesTheFirstInCharge) {
  Settings& first = Boot();
  Settings* second = nullptr;
  // Goes through World::Current because the fixture keeps its world private. The second panel is
  // built beside the first, without a restart.
  World::Current().BuildWhole([&] { second = &AddPanel(); });
  EXPECT_EQ(Settings::Instance.Get(), &first);
  EXPECT_NE(second, &first);
}

}  // namespace
}  // namespace Gearvolt
