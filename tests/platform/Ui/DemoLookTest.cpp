/*
 * Builds the demo interface at three screen sizes, runs it for 31 frames and then checks it both
 * as a layout and as a picture. The UiSystem is attached to the World and given its screen before
 * UiDemo::Build fills that world, and the checks follow the last frame so that they see settled
 * boxes. The draw list is then rasterised on the CPU, saved under the screen's name and sampled at
 * one pixel.
 */
#include <gtest/gtest.h>

#include "SoftwareRaster.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/LogConsole.h"
#include "platform/Ui/Pulse.h"
#include "platform/Ui/UiDemo.h"
#include "platform/Ui/UiSystem.h"

namespace Gearvolt {
namespace {

struct Screen {
  const char* Name;
  Vector2 Size;
  Rect Safe;
};

class DemoLook : public ::testing::TestWithParam<Screen> {};

/// The demo screen, painted and saved as a picture to look at.
TEST_P(DemoLook, MeetsTheTouchAndTextMinimumsAndPaints) {
  const Screen screen = GetParam();
  World world;
  UiSystem ui(world);
  ui.SetScreen(screen.Size, screen.Safe);
  Log::ClearHistory();
  // This sink drops the three messages while they are logged, and the empty function set
  // afterwards takes it out again.
  Log::SetSink([](LogLevel, std::string_view) {});
  Log::Info("Connected to 127.0.0.1:7777");
  Log::Warning("Rewarded ad is not ready yet.");
  Log::Error("AI Enemy Transform NULL!!!");
  Log::SetSink({});
  UiDemo::Build(world);
  world.Frame(0.016f);
  world.FindFirst<Pulse>()->Show("FIRST BLOOD!");
  for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60.0f);

  const float unit = ui.UnitScale();
  for (const WidgetInfo& info : ui.Shown()) {
    if (info.Interactable) {
      // The minimum is 72 units, not pixels: at 1024x768 the scale is 0.8, so a box must reach
      // 57.6 pixels, less half a pixel for rounding.
      EXPECT_GE(info.Box.Height + 0.5f, 72.0f * unit) << info.Name;
    }
    EXPECT_TRUE(info.Box.Inside({0.0f, 0.0f, screen.Size.x, screen.Size.y})) << info.Name;
  }
  for (Label* label : world.FindAll<Label>()) {
    if (!label->Text.empty()) {
      // The block's scale counts too, so text laid out at scale 0.5 would need a FontSize of about
      // 44.
      EXPECT_GE(label->Block().Scale * label->FontSize, 22.0f - 0.01f) << label->Name();
    }
  }

  const ImageData image = SoftwareRaster::Render(ui.DrawList());
  EXPECT_FALSE(SoftwareRaster::Save(image, std::string("demo-") + screen.Name + ".png").empty());
  const Rect battle = ui.Find("BattleButton")->Box().ScreenRect();
  EXPECT_EQ(SoftwareRaster::At(image, static_cast<int>(battle.X + 6 * unit), static_cast<int>(battle.Y + 6 * unit)),
            0xFFC933FF);
}

INSTANTIATE_TEST_SUITE_P(Screens, DemoLook,
                         ::testing::Values(Screen{"1280x720", {1280, 720}, {0, 0, 1280, 720}},
                                           Screen{"1024x768", {1024, 768}, {0, 0, 1024, 768}},
                                           Screen{"2340x1080", {2340, 1080}, {88, 0, 2164, 1038}}),
                         [](const auto& param) { return std::string("Screen") + std::to_string(param.index); });

}  // namespace
}  // namespace Gearvolt
