/*
 * Drives widgets through a whole interface rather than calling them directly. UiFixture turns each
 * touch, key or typed text into an input event and runs one frame to deliver it; the tests then
 * read widget state, callbacks, painted output or what UiSystem reports as shown. A test steps or
 * paints once after building its widgets, before it touches or measures them.
 */
#include <gtest/gtest.h>

#include "SoftwareRaster.h"
#include "UiFixture.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/LogConsole.h"
#include "platform/Ui/Pulse.h"
#include "platform/Ui/ScrollView.h"
#include "platform/Ui/Slider.h"
#include "platform/Ui/TextField.h"

namespace Gearvolt {
namespace {

TEST(Button, SquashesFromItsOwnScaleWhilePressedAndComesBack) {
  UiFixture f;
  SceneObject& canvas = f.ScreenCanvas();
  SceneObject& object = f.world.Instantiate(
      [](SceneObject& root) {
        root.Add<RectTransform>();
        root.Add<Button>();
        // A scale other than 1 shows whether the squash multiplies the object's own scale or
        // replaces it: with a SquashScale of 0.9 the pressed button must rest at 1.8, not 0.9.
        root.GetTransform().SetLocalScale({2, 2, 1});
      },
      "Button", &canvas.GetTransform());
  Button& button = *object.Get<Button>();
  f.Step();
  f.Down(1, button.Box().ScreenRect().Center());
  // Half a second of frames lets the squash settle before the scale is compared.
  f.Step(30);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 2 * button.SquashScale, 1e-4f);
  f.Up(1, button.Box().LayoutRect().Center());
  f.Step(30);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 2, 1e-4f);
}

TEST(Button, ADisabledButtonNeitherClicksNorLetsTheTouchThrough) {
  UiFixture f;
  SceneObject& canvas = f.ScreenCanvas();
  // Neither button is placed, so both take the same default spot and the one added later lies on
  // top. They share one counter, so a touch that fell through to the lower button would show as a
  // click.
  Button& below = UiBuild::Add<Button>(canvas, "Below");
  Button& button = UiBuild::Add<Button>(canvas, "Button");
  int clicks = 0;
  below.Clicked.Add(&f, 0, [&clicks] { ++clicks; });
  button.Clicked.Add(&f, 0, [&clicks] { ++clicks; });
  button.Interactable = false;
  f.Step();
  f.Tap(button.Box().ScreenRect().Center());
  EXPECT_EQ(clicks, 0);
  button.Interactable = true;
  f.Tap(button.Box().ScreenRect().Center());
  EXPECT_EQ(clicks, 1);
}

TEST(CanvasGroup, FadesItsWholeBranchAndHidesItFromScriptsAtZero) {
  UiFixture f({100, 100});
  SceneObject& canvas = f.ScreenCanvas();
  RectTransform& branch = UiBuild::Node(canvas, "Branch").Stretch();
  auto& group = branch.Object().Add<CanvasGroup>();
  UiBuild::Add<Image>(branch.Object(), "Plate", Plate{Color::Hex(0xFFFFFF)}).Box().Stretch();
  group.Alpha = 0.5f;
  f.ui.Paint();
  // White at half alpha over opaque black gives 255 * 0.5 = 127.5 per channel, which rounds to
  // 0x80.
  EXPECT_EQ(SoftwareRaster::At(SoftwareRaster::Render(f.ui.DrawList(), 0x000000FF), 50, 50), 0x808080FF);
  EXPECT_EQ(f.ui.Shown().size(), 1u);
  group.Alpha = 0.0f;
  f.ui.Paint();
  EXPECT_TRUE(f.ui.DrawList().Indices.empty());
  EXPECT_TRUE(f.ui.Shown().empty());
}

TEST(Slider, FollowsTheFingerWithinItsRange) {
  UiFixture f;
  Slider& slider = UiBuild::Add<Slider>(f.ScreenCanvas(), "Volume");
  slider.Box().Anchor({0, 0}).Place({100, 100}, {400, 72});
  slider.Min = 0;
  slider.Max = 10;
  slider.WholeNumbers = true;
  std::vector<float> seen;
  slider.ValueChanged.Add(&f, 0, [&seen](float v) { seen.push_back(v); });
  f.Step();
  // The knob's middle travels from half a knob inside the left edge to half a knob inside the
  // right, so the usable track is 400 - knob. With a KnobShare of 0.5 the knob is 36 wide, the
  // track starts at x 118 and is 364 long, and its halfway point is x 300, which stands for 5.
  const float knob = 72 * slider.KnobShare;
  f.Down(1, {100 + knob / 2 + (400 - knob) * 0.5f, 130});
  f.Move(1, {100 + knob / 2 + (400 - knob) * 0.52f, 130});  // still rounds to 5
  // Far past the right end, yet the finger still holds the slider and the value stops at Max.
  f.Move(1, {2000, 130});
  f.Up(1, {2000, 130});
  // Only changes of the rounded value are reported: 5.2 rounds to the 5 already sent, and lifting
  // the finger adds nothing.
  EXPECT_EQ(seen, (std::vector<float>{5, 10}));
  EXPECT_EQ(slider.ScriptText(), "10");
}

TEST(Toggle, ATapFlipsIt) {
  UiFixture f;
  Toggle& toggle = UiBuild::Add<Toggle>(f.ScreenCanvas(), "Vibration");
  int changes = 0;
  toggle.ValueChanged.Add(&f, 0, [&changes](bool) { ++changes; });
  f.Step();
  f.Tap(toggle.Box().ScreenRect().Center());
  EXPECT_TRUE(toggle.IsOn());
  f.Tap(toggle.Box().ScreenRect().Center());
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_EQ(changes, 2);
}

TEST(TextField, TypingGoesToTheFocusedFieldOnly) {
  UiFixture f;
  SceneObject& canvas = f.ScreenCanvas();
  TextField& field = UiBuild::Add<TextField>(canvas, "Name");
  field.Box().Anchor({0, 0}).Place({100, 100}, {400, 72});
  // The limit counts characters, not bytes: the text typed below has 6 characters but takes 7
  // bytes in UTF-8.
  field.MaxLength = 6;
  std::string submitted;
  field.Submitted.Add(&f, 0, [&submitted](const std::string& text) { submitted = text; });
  f.Step();
  // No field has focus yet, so this text is dropped and does not turn up once the field is tapped.
  f.Push(InputEvent::Type("lost"));
  EXPECT_EQ(field.Text, "");
  f.Tap({200, 130});
  ASSERT_TRUE(field.HasFocus());
  // The tag is ordinary input here and must stay in the text as typed.
  f.Push(InputEvent::Type("<b>Zoë"));
  f.Push(InputEvent::Type("!!!"));  // past the limit
  EXPECT_EQ(field.Text, "<b>Zoë");
  f.Push(InputEvent::Press(Key::Backspace));
  EXPECT_EQ(field.Text, "<b>Zo");  // a whole character goes, not a byte of it
  f.Push(InputEvent::Press(Key::Enter));
  EXPECT_EQ(submitted, "<b>Zo");
  // Outside the field, which spans x 100 to 500 and y 100 to 172, so the tap takes the focus away.
  f.Tap({900, 600});
  EXPECT_FALSE(field.HasFocus());
  f.Push(InputEvent::Type("x"));
  EXPECT_EQ(field.ScriptText(), "<b>Zo");
}

TEST(Pulse, PopsPastFullSizeSettlesThenFadesAway) {
  UiFixture f;
  Pulse& pulse = UiBuild::Add<Pulse>(f.ScreenCanvas(), "Notification");
  f.Step();
  EXPECT_EQ(pulse.Get<CanvasGroup>()->Alpha, 0.0f);
  pulse.Show("<color=#FF4D5E>FIRST BLOOD</color>");
  // Scripts see the words without their colour tags.
  EXPECT_EQ(pulse.ScriptText(), "FIRST BLOOD");
  float peak = 0;
  // The peak lies inside the animation, so the scale is sampled after every frame. The two extra
  // frames cover the fraction lost in the cast and let the pop finish.
  for (int i = 0; i < static_cast<int>(pulse.PopSeconds * 60) + 2; ++i) {
    f.Step();
    peak = std::max(peak, pulse.GetTransform().LocalScale().x);
  }
  // Frames are 1/60 s apart and may straddle the exact peak, hence the wider tolerance.
  EXPECT_NEAR(peak, pulse.Overshoot, 0.02f);
  EXPECT_NEAR(pulse.GetTransform().LocalScale().x, 1.0f, 1e-4f);
  EXPECT_EQ(pulse.Get<CanvasGroup>()->Alpha, 1.0f);
  f.Step(static_cast<int>((pulse.HoldSeconds + pulse.FadeSeconds) * 60) + 2);
  EXPECT_FALSE(pulse.Running());
  EXPECT_EQ(pulse.Get<CanvasGroup>()->Alpha, 0.0f);
  EXPECT_TRUE(f.ui.Shown().empty() || f.ui.Shown().back().Name != "Notification");
}

TEST(LogConsole, ShowsTheLogsRecentLines) {
  UiFixture f;
  // The history belongs to the whole process, so lines logged by earlier tests have to go first.
  Log::ClearHistory();
  // A sink that discards everything keeps the 301 lines out of the test output; it is reset below
  // because it would outlast this test.
  Log::SetSink([](LogLevel, std::string_view) {});
  LogConsole& console = UiBuild::Add<LogConsole>(f.ScreenCanvas(), "LogConsole");
  f.ui.Paint();
  // Batches drawn by the console without any lines, as a baseline for the count after logging.
  const std::size_t emptyBatches = f.ui.DrawList().Batches.size();
  for (int i = 0; i < 300; ++i) Log::Info("line {}", i);
  Log::Warning("Rewarded ad is not ready yet.");
  Log::SetSink({});
  EXPECT_EQ(console.ScriptText(), "Rewarded ad is not ready yet.");
  f.ui.Paint();
  EXPECT_GT(f.ui.DrawList().Batches.size(), emptyBatches) << "the lines are drawn";
}

TEST(UiSystem, AScriptTapFindsScrollsAndRefusesCoveredWidgets) {
  UiFixture f;
  SceneObject& canvas = f.ScreenCanvas();
  ScrollView& scroll = UiBuild::Add<ScrollView>(canvas, "Scroll");
  scroll.Box().Anchor({0, 0}).Place({0, 0}, {400, 200});
  RectTransform& content = UiBuild::Node(scroll.Object(), "Content");
  content.Size = {2000, 200};
  scroll.Content = content;
  scroll.SetOffset({0, 0});
  // The button spans x 1500 to 1620 in a view 400 wide, so the content has to scroll by at least
  // 1160 before the button's middle can be touched.
  UiBuild::Add<Button>(content.Object(), "Weapon_Tesla").Box().Anchor({0, 0}).Place({1500, 50}, {120, 100});
  Button& battle = UiBuild::Add<Button>(canvas, "BattleButton");
  battle.Box().Anchor({1, 1}).Place({-40, -40}, {200, 90});
  f.Step();
  std::string why;
  const auto tesla = f.ui.TapPoint("Weapon_Tesla", &why);
  ASSERT_TRUE(tesla) << why;
  EXPECT_TRUE(Rect({0, 0, 400, 200}).Contains(*tesla));
  EXPECT_FALSE(f.ui.TapPoint("Nothing", &why));
  EXPECT_EQ(why, "Nothing is not shown");
  // This canvas sorts above the first one and the popup fills it, so a tap meant for BattleButton
  // would land on the popup.
  UiBuild::Add<Button>(f.ScreenCanvas(3), "Popup").Box().Stretch();
  f.Step();
  EXPECT_FALSE(f.ui.TapPoint("BattleButton", &why));
  EXPECT_EQ(why, "BattleButton is covered by Popup");
}

}  // namespace
}  // namespace Gearvolt
