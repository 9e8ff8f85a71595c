/*
 * Drives a hidden application frame by frame, pushing events into SDL's own queue and reading the
 * outcome from the UI system and one button. The fixture opens the application over its own world
 * and UI, then lays a button on a canvas. A pushed event takes effect in the next RunFrame, so the
 * tests push first, run a frame, and then check.
 */
#include "devices/Window/Application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Ui/Button.h"
#include "platform/Ui/Canvas.h"

namespace Gearvolt {
namespace {

/// A hidden application on the offscreen driver over a world with one button.
class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver that the environment already names. This has to come before Open,
    // because SDL reads the variable when its video part starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    ApplicationSettings settings{.Window = {.Width = 1280, .Height = 720, .Hidden = true}, .VirtualTime = true};
    _app = Application::Open(settings, _world, _ui, error);
    ASSERT_TRUE(_app) << error;
    SceneObject& root = _world.Create("Canvas");
    root.Add<RectTransform>();
    root.Add<Canvas>();
    _button = &UiBuild::Add<Button>(root, "Key");
    _button->Box().Anchor({0.0f, 0.0f}).Place({0.0f, 0.0f}, {200.0f, 100.0f});
  }

  static void Send(SDL_Event event) { SDL_PushEvent(&event); }
  static SDL_Event Touch(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = 77;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
  }

  // Members are destroyed in reverse order, so the application goes first, then the UI, then the
  // world they both refer to.
  World _world;
  UiSystem _ui{_world};
  std::unique_ptr<Application> _app;
  Button* _button = nullptr;
};

TEST_F(ApplicationTest, VirtualFramesAreASixtiethOfASecondEach) {
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(_app->RunFrame());
  EXPECT_NEAR(_world.Time().UnscaledTime, 0.5, 1e-6);
}

TEST_F(ApplicationTest, AResizeReachesTheCanvases) {
  _app->RunFrame();
  EXPECT_FLOAT_EQ(_button->Box().ScreenRect().Width, 200.0f);
  SDL_SetWindowSize(_app->GetWindow().Native(), 1024, 768);
  _app->RunFrame();
  EXPECT_EQ(_ui.ScreenSize(), Vector2(1024.0f, 768.0f));
  // 1024 / 1280 = 0.8 and 200 * 0.8 = 160. The height ratio, 768 / 720, is above 1 and would have
  // widened the button instead.
  EXPECT_FLOAT_EQ(_button->Box().ScreenRect().Width, 160.0f);  // the reference layout scaled to fit
}

TEST_F(ApplicationTest, TouchesArriveAsNumberedFingersInPixels) {
  // SDL gives finger positions as fractions of the window: 0.05 * 1280 = 64 and 0.1 * 720 = 72, a
  // point inside the 200 by 100 button.
  Send(Touch(SDL_FINGERDOWN, 0.05f, 0.1f));
  _app->RunFrame();
  ASSERT_EQ(_ui.Input().Fingers().size(), 1u);
  const Finger& finger = _ui.Input().Fingers().begin()->second;
  EXPECT_EQ(finger.Id, 1);  // the device's id 77 becomes the first touch
  EXPECT_NEAR(finger.Position.x, 64.0f, 0.5f);
  EXPECT_NEAR(finger.Position.y, 72.0f, 0.5f);
  EXPECT_TRUE(_button->Pressed());
  Send(Touch(SDL_FINGERUP, 0.05f, 0.1f));
  _app->RunFrame();
  EXPECT_TRUE(_ui.Input().Fingers().empty());
}

TEST_F(ApplicationTest, LosingFocusLetsGoOfEveryHeldControl) {
  int clicks = 0;
  _button->Clicked.Add(this, 0, [&] { ++clicks; });
  Send(Touch(SDL_FINGERDOWN, 0.05f, 0.1f));
  _app->RunFrame();
  ASSERT_TRUE(_button->Pressed());
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  _app->RunFrame();
  EXPECT_TRUE(_ui.Input().Fingers().empty());
  EXPECT_FALSE(_button->Pressed());
  // The lift comes after the press was dropped, so it must not complete a click.
  Send(Touch(SDL_FINGERUP, 0.05f, 0.1f));
  _app->RunFrame();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace Gearvolt
