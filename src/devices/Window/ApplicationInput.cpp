/*
 * Turns SDL events into the interface's own input events. The window hands over each waiting
 * event, Translate sorts it by type, and a translator pushes the result to the input of the UI
 * system or drops it. Touch and mouse positions both become drawable pixels by way of the stored
 * screen size, so that size has to be current before they are converted. Finger numbers last from
 * touch to lift in a list shared across polls.
 */
#include <SDL.h>

#include <algorithm>

#include "devices/Window/Application.h"

namespace Gearvolt {
namespace {

// SDL keycodes follow the keyboard layout, so W is the key that types w, wherever it sits. Keys
// not listed become Unknown, which TranslateKey drops.
Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_w:
      return Key::W;
    case SDLK_a:
      return Key::A;
    case SDLK_s:
      return Key::S;
    case SDLK_d:
      return Key::D;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_AC_BACK:
      return Key::Back;
    default:
      return Key::Unknown;
  }
}

}  // namespace

void Application::PollDevices() {
  _window->PollEvents([this](const SDL_Event& event) { Translate(event); });
  // Checked after every poll, so a size change is caught even when no resize event came with it.
  FollowScreenSize();
}

void Application::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TranslateTouch(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return TranslateMouse(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event);
    case SDL_TEXTINPUT:
      return _ui.Input().Push(InputEvent::Type(event.text.text));
    case SDL_WINDOWEVENT:
      return TranslateWindow(event);
    // Going to the background is treated like a window losing focus.
    case SDL_APP_WILLENTERBACKGROUND:
      return _ui.Input().Push(InputEvent::LoseFocus());
    default:
      return;
  }
}

void Application::TranslateTouch(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // On a 1280 by 720 screen a touch at (0.5, 0.5) lands on pixel (640, 360).
  const Vector2 at{touch.x * _screen.x, touch.y * _screen.y};  // the device gives 0..1 of the window
  const bool lifting = event.type == SDL_FINGERUP;
  const int finger = FingerNumber(static_cast<long long>(touch.fingerId), lifting);
  if (event.type == SDL_FINGERDOWN) return _ui.Input().Push(InputEvent::Down(finger, at));
  if (event.type == SDL_FINGERMOTION) return _ui.Input().Push(InputEvent::Move(finger, at));
  _ui.Input().Push(InputEvent::Up(finger, at));
}

// Gives a device's finger id a small number and keeps it until the finger lifts. With 1 and 2
// held, lifting 1 frees that number for the next touch, while the other finger stays 2.
int Application::FingerNumber(long long touchFinger, bool lifting) {
  auto known = std::find_if(_fingers.begin(), _fingers.end(), [&](const auto& f) { return f.first == touchFinger; });
  int number = 0;
  if (known != _fingers.end()) {
    // The number is copied out first, because erasing the entry invalidates the iterator.
    number = known->second;
    if (lifting) _fingers.erase(known);
    return number;
  }
  // Touches count from 1; the smallest number not held is reused.
  for (number = 1; std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& f) { return f.second == number; });)
    ++number;
  // A lift from a finger never seen down still gets a number, but storing it would keep that
  // number taken with no later lift to free it.
  if (!lifting) _fingers.emplace_back(touchFinger, number);
  return number;
}

void Application::TranslateMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // a touch, already seen as one
    return _ui.Input().Push({InputKind::MouseMove,
                             -1.0,
                             0,
                             WindowToPixels(float(event.motion.x), float(event.motion.y)),
                             Key::Unknown,
                             {}});
  }
  const SDL_MouseButtonEvent& button = event.button;
  // Button events that SDL makes from touches are dropped too, or one tap would count twice. Of
  // the real buttons only the left one passes.
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const InputKind kind = event.type == SDL_MOUSEBUTTONDOWN ? InputKind::MouseDown : InputKind::MouseUp;
  _ui.Input().Push({kind, -1.0, 0, WindowToPixels(float(button.x), float(button.y)), Key::Unknown, {}});
}

void Application::TranslateKey(const SDL_Event& event) {
  // Holding a key makes SDL send more key-downs; dropping them leaves one press and one release.
  if (event.key.repeat) return;
  const Key key = KeyOf(event.key.keysym.sym);
  if (key == Key::Unknown) return;
  _ui.Input().Push(event.type == SDL_KEYDOWN ? InputEvent::Press(key) : InputEvent::Release(key));
}

void Application::TranslateWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      return _ui.Input().Push(InputEvent::LoseFocus());
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Done at once rather than after the poll, so that later events in the same queue are scaled
      // by the new size.
      return FollowScreenSize();
    default:
      return;
  }
}

// SDL reports the mouse in window units, which differ from pixels on dense screens. In a 1280 by
// 720 window with a 2560 by 1440 drawable, (100, 50) becomes (200, 100).
Vector2 Application::WindowToPixels(float x, float y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_window->Native(), &width, &height);
  // A window without area would mean dividing by zero, so the position passes unscaled.
  if (width <= 0 || height <= 0) return {x, y};
  return {x * _screen.x / static_cast<float>(width), y * _screen.y / static_cast<float>(height)};
}

}  // namespace Gearvolt
