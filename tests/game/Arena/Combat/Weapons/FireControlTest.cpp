#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Arena/Combat/Weapons/FireControl.h"
#include "game/Data/Events/InputEvents.h"
#include "platform/Input/OnScreenStick.h"
#include "platform/Ui/Widget.h"
#include "tests/platform/Ui/UiFixture.h"

namespace Gearvolt {
namespace {

/// The aim stick in the bottom right, and a log of what it tells the weapon.
struct AimThumb : UiFixture {
  SceneObject& canvas = ScreenCanvas();
  OnScreenStick& stick = UiBuild::Add<OnScreenStick>(canvas, "AimStick");
  std::vector<std::string> Heard;
  Vector2 Aim{0.0f};

  AimThumb() {
    stick.Box().Anchor({1, 1}).Place({-50, -50}, {240, 240});
    stick.Mode = StickMode::Fixed;
    stick.Object().Add<FireControl>();
    InputEvents::OnShootFingerDown.Add(this, 1, [this] { Heard.emplace_back("down"); });
    InputEvents::OnShootFingerUp.Add(this, 1, [this] { Heard.emplace_back("up"); });
    InputEvents::OnShootAutoaimShoot.Add(this, 1, [this] { Heard.emplace_back("auto"); });
    FireControl::AimChanged.Add(this, 1, [this](Vector2 aim) { Aim = aim; });
    Step();
  }
  ~AimThumb() {
    InputEvents::OnShootFingerDown.RemoveAll(this);
    InputEvents::OnShootFingerUp.RemoveAll(this);
    InputEvents::OnShootAutoaimShoot.RemoveAll(this);
    FireControl::AimChanged.RemoveAll(this);
  }
  Vector2 Centre() const { return stick.Box().ScreenRect().Center(); }
};

TEST(FireControl, ADragAimsAndItsReleaseFires) {
  AimThumb thumb;
  thumb.Down(1, thumb.Centre());
  thumb.Move(1, thumb.Centre() + Vector2(0, -80));
  EXPECT_GT(thumb.Aim.y, 0.5f);  // up the screen
  thumb.Up(1, thumb.Centre() + Vector2(0, -80));
  EXPECT_EQ(thumb.Heard, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(thumb.Aim, Vector2(0.0f));
}

TEST(FireControl, ATapIsTheAutoAimedShot) {
  AimThumb thumb;
  thumb.Tap(thumb.Centre());
  EXPECT_EQ(thumb.Heard, (std::vector<std::string>{"down", "auto"}));
}

TEST(FireControl, ALostFocusFiresNothingAndLeavesNoAim) {
  AimThumb thumb;
  thumb.Down(1, thumb.Centre());
  thumb.Move(1, thumb.Centre() + Vector2(80, 0));
  thumb.Push(InputEvent::LoseFocus());
  thumb.Up(1, thumb.Centre() + Vector2(80, 0));
  EXPECT_EQ(thumb.Heard, std::vector<std::string>{"down"});
  EXPECT_EQ(thumb.Aim, Vector2(0.0f));
}

}  // namespace
}  // namespace Gearvolt
