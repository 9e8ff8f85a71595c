#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Core/Event.h"
#include "platform/Core/EventList.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// A hub of the kind game code raises.
struct Hub {
  static inline Event<int> Scored;
  static inline Event<> Tapped;
};

class Listener : public Component {
 public:
  std::vector<int> Heard;
  int Taps = 0;
  bool DestroySelfOnTap = false;

  void OnScored(int points) { Heard.push_back(points); }
  void OnTapped() {
    ++Taps;
    if (DestroySelfOnTap) GetWorld().Destroy(Object());
  }

 protected:
  void Awake() override {
    Listen(Hub::Scored, &Listener::OnScored);
    Listen(Hub::Scored, &Listener::OnScored);  // a repeat is ignored
  }
  void OnEnable() override { ListenWhileEnabled(Hub::Tapped, &Listener::OnTapped); }
};

TEST(Subscriptions, LastForTheLifeOrWhileEnabled) {
  World world;
  SceneObject& object = world.Create("Listener");
  Listener& listener = object.Add<Listener>();
  Hub::Scored.Raise(1);
  Hub::Tapped.Raise();
  listener.SetEnabled(false);
  Hub::Scored.Raise(2);
  Hub::Tapped.Raise();
  listener.SetEnabled(true);  // OnEnable asks again: still one handler
  object.SetActive(false);
  Hub::Tapped.Raise();
  object.SetActive(true);
  Hub::Tapped.Raise();
  EXPECT_EQ(listener.Heard, (std::vector<int>{1, 2}));
  EXPECT_EQ(listener.Taps, 2);
  EXPECT_EQ(Hub::Tapped.Count(), 1u);

  world.Destroy(object);
  world.Frame(0.0f);
  EXPECT_EQ(Hub::Scored.Count(), 0u);  // the hub keeps nothing of a destroyed component
  EXPECT_EQ(Hub::Tapped.Count(), 0u);
}

TEST(Subscriptions, AHandlerMayDestroyItsOwnObject) {
  World world;
  Listener& first = world.Create("First").Add<Listener>();
  Listener& second = world.Create("Second").Add<Listener>();
  first.DestroySelfOnTap = true;
  Hub::Tapped.Raise();
  Hub::Tapped.Raise();  // still there until the end of the frame
  world.Frame(0.0f);
  Hub::Tapped.Raise();
  EXPECT_EQ(second.Taps, 3);
  EXPECT_EQ(Hub::Tapped.Count(), 1u);
  world.Destroy(second.Object());
}

TEST(Subscriptions, OutliveTheEventsTheyListenTo) {
  World world;
  Listener& listener = world.Create("Listener").Add<Listener>();
  int sum = 0;
  {
    auto local = std::make_unique<Event<int>>();
    listener.Listen(*local, [&sum](int value) { sum += value; });
    local->Raise(3);
  }  // the event is gone before its subscriber
  auto tapped = std::make_unique<Event<>>();
  listener.ListenWhileEnabled(*tapped, &Listener::OnTapped);
  tapped.reset();
  listener.SetEnabled(false);  // neither unsubscribing nor subscribing again reaches it
  listener.SetEnabled(true);
  world.Destroy(listener.Object());
  world.Frame(0.0f);
  EXPECT_EQ(sum, 3);
}

TEST(EventList, SkipsTargetsThatAreGone) {
  World world;
  SceneObject& light = world.Create("Light");
  SceneObject& panel = world.Create("Panel");
  Listener& scorer = world.Create("Scorer").Add<Listener>();
  EventList<int> onScore;
  onScore.Invoke(1);  // empty: nothing to do
  onScore.Add(scorer, &Listener::OnScored);
  onScore.Add<SceneObject>(light, [](SceneObject& target, int) { target.SetActive(false); });
  onScore.Add<SceneObject>(panel, [](SceneObject& target, int) { target.SetActive(false); });
  world.Destroy(panel);
  onScore.Invoke(5);  // a target being destroyed is skipped as well
  EXPECT_TRUE(panel.ActiveSelf());
  world.Destroy(scorer.Object());
  world.Frame(0.0f);
  light.SetActive(true);
  onScore.Invoke(6);
  EXPECT_FALSE(light.ActiveSelf());
}

}  // namespace
}  // namespace Gearvolt
