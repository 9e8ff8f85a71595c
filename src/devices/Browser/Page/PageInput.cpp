// The page's touches, mouse, keys and focus, fed to the input door as they arrive.
#include <emscripten/html5.h>

#include <algorithm>
#include <string_view>

#include "devices/Browser/Page/PageApplication.h"
#include "devices/Browser/Page/PageShell.h"

namespace Gearvolt {
namespace {

constexpr const char* CanvasTarget = "#canvas";

// The browser's name for a letter key follows Shift and Caps Lock, so each letter is listed in
// both cases. Matching is exact, and a name not in the table gives Key::Unknown, which OnKey
// leaves to the browser.
Key KeyOf(std::string_view name) {
  static constexpr std::pair<std::string_view, Key> Names[] = {
      {"w", Key::W},
      {"W", Key::W},
      {"a", Key::A},
      {"A", Key::A},
      {"s", Key::S},
      {"S", Key::S},
      {"d", Key::D},
      {"D", Key::D},
      {"ArrowUp", Key::Up},
      {"ArrowDown", Key::Down},
      {"ArrowLeft", Key::Left},
      {"ArrowRight", Key::Right},
      {" ", Key::Space},
      {"Enter", Key::Enter},
      {"Escape", Key::Escape},
      {"Backspace", Key::Backspace},
      {"Delete", Key::Delete},
      {"Tab", Key::Tab},
      {"Home", Key::Home},
      {"End", Key::End},
      {"GoBack", Key::Back},
      {"BrowserBack", Key::Back},
  };
  for (const auto& [text, key] : Names)
    if (text == name) return key;
  return Key::Unknown;
}

}  // namespace

// Each registration passes `this` as the user data that the static handlers cast back, so the
// object must stay at one address for as long as the callbacks are set.
void PageApplication::Listen() {
  const char* canvas = CanvasTarget;
  const auto touch = &PageApplication::OnTouch;
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, touch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, touch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, touch);
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, touch);
  const auto mouse = &PageApplication::OnMouse;
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, mouse);
  // Moves and releases are heard on the window, not the canvas, so a drag that leaves the canvas
  // still moves and still ends.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, mouse);
  const auto key = &PageApplication::OnKey;
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, key);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, key);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, &PageApplication::OnVisibility);
  // Not captured: an element's blur (the canvas giving the keys to the text box) is no leaving.
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &PageApplication::OnBlur);
  const auto context = &PageApplication::OnContext;
  emscripten_set_webglcontextlost_callback(canvas, this, EM_TRUE, context);
  emscripten_set_webglcontextrestored_callback(canvas, this, EM_TRUE, context);
}

int PageApplication::OnTouch(int type, const EmscriptenTouchEvent* touches, void* self) {
  auto& app = *static_cast<PageApplication*>(self);
  // Runs before any touch is pushed, so the typing it takes comes ahead of this touch.
  app.TakeTyping();
  const EmscriptenTouchEvent& event = *touches;
  for (int i = 0; i < event.numTouches; ++i) {
    const EmscriptenTouchPoint& point = event.touches[i];
    // The list also holds fingers that only rest on the screen. Without this test, a second finger
    // landing would push the first one's Down again.
    if (!point.isChanged) continue;
    // Touch positions arrive in CSS pixels from the canvas's corner. With a scale of 2, a touch at
    // 100, 50 becomes 200, 100.
    const Vector2 at{static_cast<float>(point.targetX) * app._cssScale,
                     static_cast<float>(point.targetY) * app._cssScale};
    app.Touch(type, static_cast<int>(point.identifier), at);
  }
  // Done inside the handler itself, because the browser ties the start of sound to the player's
  // gesture.
  PageShell::WakeSound();
  return EM_TRUE;  // no scrolling, zooming, long-press menu or mouse made up from the touch
}

void PageApplication::Touch(int type, int identifier, Vector2 at) {
  const bool lifting = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
  // Asked once, before the switch: a lifting call frees the number, so a second call could give a
  // different one and the Up would not match its Down.
  const int finger = FingerNumber(identifier, lifting);
  switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
      return _ui.Input().Push(InputEvent::Down(finger, at));
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
      return _ui.Input().Push(InputEvent::Move(finger, at));
    case EMSCRIPTEN_EVENT_TOUCHEND:
      return _ui.Input().Push(InputEvent::Up(finger, at));
    default:
      return _ui.Input().Push(InputEvent::Cancel(finger));
  }
}

// Turns the browser's touch identifiers, which may be any integers, into small steady numbers.
// With fingers 1 and 2 down, lifting the first frees 1; the next new touch becomes 1 while the
// other stays 2.
int PageApplication::FingerNumber(int identifier, bool lifting) {
  auto known = std::find_if(_fingers.begin(), _fingers.end(), [&](const auto& f) { return f.first == identifier; });
  if (known != _fingers.end()) {
    const int number = known->second;
    if (lifting) _fingers.erase(known);
    return number;
  }
  // Touches count from 1; the smallest number not held is reused.
  int number = 1;
  while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& f) { return f.second == number; })) ++number;
  // A lift whose start is not known, as after ReleaseAll has cleared the list, gets a number but
  // is not stored. Stored, it would hold that number with no later lift to free it.
  if (!lifting) _fingers.emplace_back(identifier, number);
  return number;
}

int PageApplication::OnMouse(int type, const EmscriptenMouseEvent* mouse, void* self) {
  auto& app = *static_cast<PageApplication*>(self);
  app.TakeTyping();
  const EmscriptenMouseEvent& event = *mouse;
  const Vector2 at{static_cast<float>(event.targetX) * app._cssScale,
                   static_cast<float>(event.targetY) * app._cssScale};
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    app._ui.Input().Push({InputKind::MouseMove, -1.0, 0, at, Key::Unknown, {}});
    // False leaves the browser's own handling of the move in place.
    return EM_FALSE;
  }
  if (event.button != 0) return EM_FALSE;
  const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
  // Presses are heard on the canvas alone but releases on the whole window, so a release counts
  // only after a press taken here. A click that begins on another element pushes nothing.
  if (!down && !app._mouseHeld) return EM_FALSE;
  app._mouseHeld = down;
  app._ui.Input().Push({down ? InputKind::MouseDown : InputKind::MouseUp, -1.0, 0, at, Key::Unknown, {}});
  PageShell::WakeSound();
  return EM_TRUE;
}

int PageApplication::OnKey(int type, const EmscriptenKeyboardEvent* pressed, void* self) {
  auto& app = *static_cast<PageApplication*>(self);
  const EmscriptenKeyboardEvent& event = *pressed;
  if (PageShell::Typing()) return EM_FALSE;  // the text box takes its own keys
  const Key key = KeyOf(event.key);
  // A key the game does not use is handed back, so the browser's own shortcuts on such keys go on
  // working.
  if (key == Key::Unknown) return EM_FALSE;
  // A held key repeats its keydown. The repeats push nothing, so there is one Press for each hold,
  // yet they still return true below, which keeps the browser from acting on them, such as
  // scrolling on a held arrow.
  if (!event.repeat)
    app._ui.Input().Push(type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::Press(key) : InputEvent::Release(key));
  PageShell::WakeSound();
  return EM_TRUE;
}

int PageApplication::OnVisibility(int, const EmscriptenVisibilityChangeEvent* change, void* self) {
  const EmscriptenVisibilityChangeEvent& event = *change;
  auto& app = *static_cast<PageApplication*>(self);
  if (event.hidden) {
    // Lifts made while the page is hidden may not reach it, so everything held is let go now.
    app.ReleaseAll();
  } else {
    app._lastFrame = -1.0;  // the time away is not played
    PageShell::WakeSound();
  }
  return EM_FALSE;
}

int PageApplication::OnBlur(int, const EmscriptenFocusEvent*, void* self) {
  static_cast<PageApplication*>(self)->ReleaseAll();
  return EM_FALSE;
}

// Forgets held fingers and the mouse button, then reports the loss once for all of them. A mouse
// release that arrives later is dropped by OnMouse, since _mouseHeld is already false. Hiding the
// page can bring both a visibility change and a blur, so this may run twice in a row.
void PageApplication::ReleaseAll() {
  _fingers.clear();
  _mouseHeld = false;
  _ui.Input().Push(InputEvent::LoseFocus());
}

int PageApplication::OnContext(int type, const void*, void* self) {
  auto& app = *static_cast<PageApplication*>(self);
  if (type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST) {
    app.ContextLost();
  } else {
    app.ContextRestored();
  }
  return EM_TRUE;  // asks the browser to give the context back
}

}  // namespace Gearvolt
