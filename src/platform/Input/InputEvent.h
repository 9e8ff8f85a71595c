#pragma once
/// What a device, a script or a recording says happened: touches, the mouse, keys, typed text
/// and focus, each stamped with the time it arrived. Positions are screen pixels, Y down.

#include <cstdint>
#include <string>

#include "platform/Core/Math.h"

namespace Gearvolt {

enum class Key : std::uint16_t {
  Unknown,
  W,
  A,
  S,
  D,
  Up,
  Down,
  Left,
  Right,
  Space,
  Enter,
  Escape,
  Backspace,
  Delete,
  Tab,
  Home,
  End,
  Back,  // a phone's back button
  Count,
};

enum class InputKind : std::uint8_t {
  FingerDown,
  FingerMove,
  FingerUp,
  FingerCancel,  // the system took the touch away: release without acting
  MouseDown,     // the left button; the mouse is finger 0
  MouseMove,
  MouseUp,
  KeyDown,
  KeyUp,
  Text,       // typed characters, UTF-8
  FocusLost,  // the window or app went to the background: everything held is let go
};

struct InputEvent {
  InputKind Kind = InputKind::FingerDown;
  double Time = -1.0;  // seconds on the door's clock; negative means "now"
  int Finger = 0;      // touches count from 1; the mouse is 0
  Vector2 Position{0.0f};
  Key Code = Key::Unknown;
  std::string Text;

  static InputEvent Down(int finger, Vector2 at) { return {InputKind::FingerDown, -1.0, finger, at, Key::Unknown, {}}; }
  static InputEvent Move(int finger, Vector2 at) { return {InputKind::FingerMove, -1.0, finger, at, Key::Unknown, {}}; }
  static InputEvent Up(int finger, Vector2 at) { return {InputKind::FingerUp, -1.0, finger, at, Key::Unknown, {}}; }
  static InputEvent Cancel(int finger) { return {InputKind::FingerCancel, -1.0, finger, {}, Key::Unknown, {}}; }
  static InputEvent Press(Key key) { return {InputKind::KeyDown, -1.0, 0, {}, key, {}}; }
  static InputEvent Release(Key key) { return {InputKind::KeyUp, -1.0, 0, {}, key, {}}; }
  static InputEvent Type(std::string text) { return {InputKind::Text, -1.0, 0, {}, Key::Unknown, std::move(text)}; }
  static InputEvent LoseFocus() { return {InputKind::FocusLost, -1.0, 0, {}, Key::Unknown, {}}; }
};

}  // namespace Gearvolt
