/*
 * Records a scripted session on a panel of widgets, plays it into fresh panels and expects the
 * same final state whatever the start time or frame rate. Events carry their own times and wait in
 * the input queue until the world's frames reach them. State turns the panel into one string, so a
 * single comparison covers the widgets together.
 */
#include <gtest/gtest.h>

#include "platform/Input/OnScreenStick.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Slider.h"
#include "platform/Ui/TextField.h"
#include "tests/platform/Ui/UiFixture.h"

namespace Gearvolt {
namespace {

/// A small screen whose every widget remembers what was done to it.
struct Panel : UiFixture {
  SceneObject& canvas = ScreenCanvas();
  Button& button = UiBuild::Add<Button>(canvas, "Button");
  Slider& slider = UiBuild::Add<Slider>(canvas, "Slider");
  Toggle& toggle = UiBuild::Add<Toggle>(canvas, "Toggle");
  TextField& field = UiBuild::Add<TextField>(canvas, "Field");
  OnScreenStick& stick = UiBuild::Add<OnScreenStick>(canvas, "Stick");
  OnScreenButton& fire = UiBuild::Add<OnScreenButton>(canvas, "Fire");
  int clicks = 0, taps = 0;

  Panel() {
    button.Box().Anchor({0, 0}).Place({20, 20}, {200, 80});
    slider.Box().Anchor({0, 0}).Place({20, 120}, {400, 72});
    toggle.Box().Anchor({0, 0}).Place({20, 220}, {120, 72});
    field.Box().Anchor({0, 0}).Place({20, 320}, {400, 72});
    stick.Box().Anchor({0, 1}).Place({0, 0}, {500, 300});
    fire.Box().Anchor({1, 1}).Place({-20, -20}, {120, 120});
    button.Clicked.Add(this, 0, [this] { ++clicks; });
    fire.Tapped.Add(this, 0, [this] { ++taps; });
    Step();
  }

  // Covers clicks, slider, toggle, text, stick and taps. A widget added to Panel is compared only
  // if it is added here too.
  std::string State() const {
    const Vector2 v = stick.Value();
    return std::to_string(clicks) + "|" + std::to_string(slider.Value()) + "|" + (toggle.IsOn() ? "on" : "off") + "|" +
           field.Text + "|" + std::to_string(v.x) + "," + std::to_string(v.y) + "|" + std::to_string(taps);
  }
};

/// What a player did, one event a few frames apart, two thumbs overlapping at the end.
std::vector<InputEvent> Script() {
  // Clicks the button, drags the slider, flips the toggle and types into the field, where one
  // Backspace must remove the whole two-byte last letter to leave "Zoe<b>". Finger 3 is never
  // lifted, so the stick still has a value at the end, while finger 4 taps the fire button in
  // between.
  std::vector<InputEvent> events = {
      InputEvent::Down(1, {100, 60}),  InputEvent::Up(1, {100, 60}),      InputEvent::Down(1, {60, 150}),
      InputEvent::Move(1, {300, 150}), InputEvent::Up(1, {300, 150}),     InputEvent::Down(2, {50, 250}),
      InputEvent::Up(2, {50, 250}),    InputEvent::Down(1, {200, 350}),   InputEvent::Up(1, {200, 350}),
      InputEvent::Type("Zoë"),         InputEvent::Press(Key::Backspace), InputEvent::Type("e<b>"),
      InputEvent::Down(3, {200, 600}), InputEvent::Move(3, {260, 560}),   InputEvent::Down(4, {1200, 640}),
      InputEvent::Up(4, {1200, 640}),  InputEvent::Move(3, {280, 580}),
  };
  // Seventeen events 0.05 s apart put the last at 0.8 s, well within the 120 frames played below:
  // 2 s at 60 frames a second, about 2.7 s at 45.
  for (std::size_t i = 0; i < events.size(); ++i) events[i].Time = 0.05 * static_cast<double>(i);
  return events;
}

TEST(Replay, ARecordingReplaysToTheSameWidgetStates) {
  Panel live;
  live.ui.Input().SetRecording(true);
  live.ui.Input().Replay(Script());
  live.Step(90);
  const std::string played = live.State();
  EXPECT_EQ(played.substr(0, 2), "1|");  // the script really did something: one click, and so on
  EXPECT_NE(live.stick.Value(), Vector2(0.0f));
  EXPECT_EQ(live.field.Text, "Zoe<b>");
  EXPECT_EQ(live.taps, 1);

  // Different frame lengths spread the events over frames differently, so the result must depend
  // on event times alone.
  for (float frame : {1.0f / 60.0f, 1.0f / 45.0f}) {
    Panel again;
    again.world.Frame(0.37f);  // a different start time changes nothing
    again.ui.Input().Replay(live.ui.Input().Recorded());
    for (int i = 0; i < 120; ++i) again.world.Frame(frame);
    EXPECT_EQ(again.State(), played) << frame;
  }
}

TEST(Replay, EventsArriveInTimeOrderAndOnlyWhenDue) {
  Panel f;
  InputEvent late = InputEvent::Down(1, {100, 60});
  late.Time = f.ui.Input().Now() + 1.0;
  InputEvent early = InputEvent::Up(1, {100, 60});
  // Only 0.01 s after the press, less than a frame at 60 per second, so both can fall due in the
  // same frame and must be sorted by time.
  early.Time = late.Time + 0.01;
  f.ui.Input().Push(early);
  f.ui.Input().Push(late);
  // Both events are still in the future here, so neither a finger nor a click may show yet.
  f.Step(30);
  EXPECT_TRUE(f.ui.Input().Fingers().empty());
  EXPECT_EQ(f.clicks, 0);
  f.Step(40);
  EXPECT_EQ(f.clicks, 1);  // down, then up, although pushed the other way round
}

}  // namespace
}  // namespace Gearvolt
