/*
 * Drives the menu's energy and profile screens by their buttons, over a store that outlives the
 * world. Open builds a fresh world with both the kept managers and the screens. Tap raises a
 * button and runs a few frames so that the effect can settle. Calling Open again stands for a
 * restart, since the store is all that carries the player's data across.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "content/Scenes/SceneCatalog.h"
#include "game/Progression/User/EnergyController.h"
#include "game/Progression/User/ProfileManager.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Services/HouseAds.h"
#include "platform/Services/ServiceQueue.h"
#include "platform/Ui/Image.h"

namespace Gearvolt {
namespace {

/// The boot scene's kept economy and the menu's economy screens, over one store, with the house
/// ads and a presenter that plays each ad to the end.
class EconomySceneTest : public ::testing::Test {
 protected:
  EconomySceneTest() {
    // A fixed clock keeps anything timed from depending on the day of the run.
    Calendar::Set(*DateTime::FromParts(2026, 1, 20, 10, 0, 0));
    // The presenter answers at once with a completed ad, so no clip is shown or waited for.
    _ads.SetPresenter([](const AdClip&, Pending<AdClosed> closed) { closed.Resolve(AdClosed{true}); });
    _ads.Initialize();
    // Runs what initializing the ads has put on the queue, as no world drives the queue yet.
    _queue.Pump();
  }

  void Open() {
    // The old world is destroyed before the new one exists, so two sets of managers never live
    // side by side.
    _world.reset();
    _world = std::make_unique<World>();
    _queue.Follow(*_world);
    _store->Follow(*_world);
    GameServices services;
    services.Store = _store.get();
    services.Online.Ads = &_ads;
    // Both parts are built within one call, so the screens and the managers they use come up
    // together.
    _world->BuildWhole([&] {
      SceneParts::AddKeptEconomy(*_world, services);
      SceneParts::AddEconomy(*_world, services);
    });
    Run(0.1f);
  }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) _world->Frame(1.0f / 60.0f);
  }

  template <class T>
  T& Find(const std::string& name) {
    for (T* widget : _world->FindAll<T>(true)) {
      if (widget->Object().Name == name) return *widget;
    }
    ADD_FAILURE() << name;
    throw std::runtime_error(name);
  }

  void Tap(const std::string& name) {
    Button& button = Find<Button>(name);
    // Raising the event would work on a disabled button too, so the tap first checks that a player
    // could press it.
    ASSERT_TRUE(button.Interactable) << name;
    button.Clicked.Raise();
    Run(0.1f);
  }

  std::unique_ptr<KeyValueStore> _store = KeyValueStore::InMemory();
  ServiceQueue _queue;
  HouseAds _ads{_queue, {{"Spot", 5.0f}}};
  // Last, so that it is destroyed before the store, queue and ads that its objects use.
  std::unique_ptr<World> _world;
};

TEST_F(EconomySceneTest, AWatchedAdRefillsEnergy) {
  Open();
  EnergyController& energy = *EnergyController::Instance;
  // Leaves room for the reward: from a full six, four uses leave 2 and the ad brings it to 5.
  for (int i = 0; i < 4; ++i) energy.TryToUseEnergy();
  const int before = energy.EnergyData().AvailableEnergyCount;
  Run(1.1f);
  EXPECT_FALSE(Find<Label>("EnergyTimer").Text.empty());
  Tap("EnergyButton");
  EXPECT_TRUE(Find<RectTransform>("EnergyOfferPanel").Object().ActiveSelf());
  Tap("WatchAdButton");  // no ad is ready yet: one is asked for
  EXPECT_EQ(energy.EnergyData().AvailableEnergyCount, before);
  // The frames run by the first tap were enough for the ad to load, so this one plays it.
  Tap("WatchAdButton");
  EXPECT_EQ(energy.EnergyData().AvailableEnergyCount, before + 3);
  EXPECT_EQ(Find<Label>("EnergyLabel").Text, std::to_string(before + 3) + "/6");
}

TEST_F(EconomySceneTest, ANewNicknameAndAvatarSurviveARestart) {
  Open();
  Tap("ProfileCard");
  TextField& field = Find<TextField>("NicknameField");
  field.Text = "Bolt Baron";
  // Setting the text here is followed by the event by hand, as typing would raise it.
  field.Changed.Raise(field.Text);
  Tap("ApplyNameButton");
  Tap("Avatar_5");
  Tap("PickAvatarButton");
  Open();
  EXPECT_EQ(Find<Label>("PlayerName").Text, "Bolt Baron");
  // The portrait on the picked button gives the expected texture, so the test does not depend on
  // which picture number five is.
  const Image& chosen = *Find<Button>("Avatar_5").Object().GetTransform().Find("Portrait")->Object().Get<Image>();
  EXPECT_EQ(Find<Image>("CardAvatar").Texture, chosen.Texture);
  EXPECT_EQ(Find<Image>("ProfileAvatar").Texture, chosen.Texture);
  EXPECT_EQ(ProfileManager::Instance->Data().AvatarIndex, 5);
}

}  // namespace
}  // namespace Gearvolt
