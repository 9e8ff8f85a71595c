/*
 * Checks that a listener which subscribes in OnEnable and unsubscribes in OnDisable leaves nothing
 * behind on a static event hub. Menus are created and destroyed in one world as scene reloads
 * would do, then a single raise is counted. Because the hub outlives the menus, a forgotten
 * removal would show up as a second subscriber.
 */
#include <gtest/gtest.h>

#include "game/Data/Events/AIEvents.h"  // every hub header compiles on its own
#include "game/Data/Events/AdMobEvents.h"
#include "game/Data/Events/AuthenticationEvents.h"
#include "game/Data/Events/EventManager.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Events/HangarEvents.h"
#include "game/Data/Events/InputEvents.h"
#include "game/Data/Events/LobbyEvents.h"
#include "game/Data/Events/MatchmakingEvents.h"
#include "game/Data/Events/QuestEvents.h"
#include "game/Data/Events/ScreenEvents.h"
#include "game/Data/Events/ShopEvents.h"
#include "game/Data/Events/UIEvents.h"
#include "game/Data/Events/UltiEvents.h"
#include "game/Data/Interfaces.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// A menu listener that follows the hub convention: subscribed while enabled.
class QuestListener final : public Component {
 public:
  // Holds a reference, so the counter must outlive the component; the test declares it before the
  // world for that reason.
  explicit QuestListener(int& heard) : _heard(heard) {}
  void Hear(QuestType, int amount) { _heard += amount; }

 protected:
  void OnEnable() override { QuestEvents::OnQuestProgress.Add(this, &QuestListener::Hear); }
  void OnDisable() override { QuestEvents::OnQuestProgress.Remove(this, &QuestListener::Hear); }

 private:
  int& _heard;
};

TEST(EventHubs, AReloadedSceneHearsEachRaiseOnce) {
  int heard = 0;
  World world;
  for (int load = 0; load < 3; ++load) {
    SceneObject& menu = world.Create("MainMenu");
    menu.Add<QuestListener>(heard);
    world.Frame(0.02f);
    // The frame after Destroy lets the removal take effect before the next load subscribes.
    world.Destroy(menu);
    world.Frame(0.02f);
  }
  world.Create("MainMenu").Add<QuestListener>(heard);
  QuestEvents::OnQuestProgress.Raise(QuestType::UBXR2, 1);
  // Four menus were added and three destroyed, so a raise of 1 must add exactly 1.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(QuestEvents::OnQuestProgress.Count(), 1u);
  world.FlushDestruction();
}

}  // namespace
}  // namespace Gearvolt
