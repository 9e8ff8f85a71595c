#pragma once
/// A world with an interface at a chosen screen size, and helpers to touch it.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/Ui/Canvas.h"
#include "platform/Ui/UiSystem.h"

namespace Gearvolt {

inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << "{" << r.X << ", " << r.Y << ", " << r.Width << ", " << r.Height << "}";
}

/// Rectangles equal to a hundredth of a pixel.
inline ::testing::AssertionResult Near(const Rect& got, const Rect& want) {
  const bool close = std::abs(got.X - want.X) < 0.01f && std::abs(got.Y - want.Y) < 0.01f &&
                     std::abs(got.Width - want.Width) < 0.01f && std::abs(got.Height - want.Height) < 0.01f;
  if (close) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(got) << " is not " << ::testing::PrintToString(want);
}

struct UiFixture {
  World world;
  UiSystem ui{world};

  explicit UiFixture(Vector2 screen = {1280.0f, 720.0f}) { ui.SetScreen(screen); }

  SceneObject& ScreenCanvas(int sortOrder = 0) {
    SceneObject& root = world.Create("Canvas");
    root.Add<RectTransform>();
    root.Add<Canvas>().SortOrder = sortOrder;
    return root;
  }
  /// One frame of 1/60 s, which delivers what was pushed.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Frame(1.0f / 60.0f);
  }
  void Down(int finger, Vector2 at) { Push(InputEvent::Down(finger, at)); }
  void Move(int finger, Vector2 at) { Push(InputEvent::Move(finger, at)); }
  void Up(int finger, Vector2 at) { Push(InputEvent::Up(finger, at)); }
  void Tap(Vector2 at) {
    Down(1, at);
    Up(1, at);
  }
  void Push(InputEvent event) {
    ui.Input().Push(std::move(event));
    Step();
  }
};

}  // namespace Gearvolt
