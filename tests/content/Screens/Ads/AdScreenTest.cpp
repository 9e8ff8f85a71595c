// The game's own video ad: its countdown, its two ways to close, and a picture of each clip in
// the build folder for a look by eye.
#include "content/Screens/Ads/AdScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "devices/Window/Application.h"
#include "platform/Graphics/EnabledList.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {
namespace {

/// One game's world and interface, shown in a hidden window when a picture is wanted.
class AdScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The last argument 0 keeps a value that the environment already sets, so a run can choose
    // another driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
#if defined(__SANITIZE_ADDRESS__)
    setenv("LP_NUM_THREADS", "0", 0);
#endif
    // A static local is set up once per process, so video starts a single time even if the suite
    // is set up again.
    static const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    static_cast<void>(video);
  }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) Game.Frame(1.0f / 60.0f);
  }
  template <class W>
  W* Find(const char* name) {
    // Gives null when no widget has the name, which is how Showing tells that the ad has gone.
    for (W* widget : Game.FindAll<W>()) {
      if (widget->Name() == name) return widget;
    }
    return nullptr;
  }
  [[nodiscard]] bool Showing() { return Find<Button>("AdCloseButton") != nullptr; }

  // The interface is built over the world, so the world is declared first and destroyed after it.
  World Game;
  UiSystem Ui{Game};
  Pending<AdClosed> Closed;
};

TEST_F(AdScreenTest, CountsDownAndCompletesAtTheEnd) {
  AdScreen::Show(Game, {"house_arena", 5.0f}, Closed);
  Run(0.1f);
  ASSERT_NE(Find<Label>("AdCountdown"), nullptr);
  // The label rounds the time left up: 4.9 seconds show as 5 here, and the 2.4 left after the next
  // run show as 3.
  EXPECT_EQ(Find<Label>("AdCountdown")->Text, "5");
  Run(2.5f);
  EXPECT_EQ(Find<Label>("AdCountdown")->Text, "3");
  EXPECT_FALSE(Closed.Done());
  // The runs add up to 5.2 seconds, just past the clip's five.
  Run(2.6f);
  ASSERT_TRUE(Closed.Done());
  EXPECT_TRUE(Closed.Result().Value().Completed);
  EXPECT_FALSE(Showing());
  EXPECT_TRUE(Game.FindAll<Camera>().empty());  // the studio went with it
  EXPECT_TRUE(EnabledList<MeshRenderer>::Items().empty());
}

TEST_F(AdScreenTest, TheCloseKeyLeavesEarlyAndATornDownAdStillAnswers) {
  AdScreen::Show(Game, {"house_hangar", 5.0f}, Closed);
  Run(1.0f);
  Find<Button>("AdCloseButton")->Clicked.Raise();
  Run(0.1f);
  ASSERT_TRUE(Closed.Done());
  EXPECT_FALSE(Closed.Result().Value().Completed);
  EXPECT_FALSE(Showing());

  // The first answer is already given, so the second ad gets one of its own.
  Pending<AdClosed> second;
  SceneObject& screen = AdScreen::Show(Game, {"house_hangar", 5.0f}, second);
  Run(0.5f);
  // The screen is destroyed with no key pressed and no time run out. Whoever waits on the ad must
  // still get an answer, and it counts as not completed.
  Game.Destroy(screen);
  Run(0.1f);
  ASSERT_TRUE(second.Done());
  EXPECT_FALSE(second.Result().Value().Completed);
  EXPECT_TRUE(EnabledList<MeshRenderer>::Items().empty());  // nothing left for a camera to draw
}

TEST_F(AdScreenTest, EachClipFillsTheScreenWithItsStudio) {
  std::string error;
  const ApplicationSettings settings{.Window = {.Width = 1280, .Height = 720, .Resizable = false, .Hidden = true},
                                     .VirtualTime = true,
                                     .DrawFrames = false};
  auto app = Application::Open(settings, Game, Ui, error);
  ASSERT_TRUE(app) << error;
  std::filesystem::create_directories(CONTACT_SHEET_DIR);
  for (const char* clip : {"house_arena", "house_hangar"}) {
    SCOPED_TRACE(clip);
    // Declared inside the loop so that each clip answers its own request. It stays alive through
    // the frame that follows the close key.
    Pending<AdClosed> closed;
    AdScreen::Show(Game, {clip, 5.0f}, closed);
    for (int frame = 0; frame < 75; ++frame) app->RunFrame();
    const std::string path = std::string(CONTACT_SHEET_DIR) + "/ad-" + clip + ".png";
    ASSERT_TRUE(app->Screenshot(path));
    // The ad is closed before the next one opens, so that each picture holds one clip and the name
    // lookup finds the right button.
    Find<Button>("AdCloseButton")->Clicked.Raise();
    app->RunFrame();
  }
}

}  // namespace
}  // namespace Gearvolt
