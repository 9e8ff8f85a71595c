#pragma once
/// The game in a browser tab: a WebGL 2 canvas filling the page at the screen's own density,
/// its touches, mouse and keys, and the frame that the browser calls at each display refresh.
/// Leaving the tab lets go of every touch and key; a lost drawing context is rebuilt when the
/// browser gives it back.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devices/Renderer/Renderer.h"
#include "platform/Scene/World.h"
#include "platform/Ui/UiSystem.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenVisibilityChangeEvent;
struct EmscriptenFocusEvent;

namespace Gearvolt {

class PageApplication {
 public:
  /// Makes the drawing context on the page's canvas, or returns null and says why in one line.
  static std::unique_ptr<PageApplication> Open(World& world, UiSystem& ui, std::string& error);

  /// Only Open makes one.
  class Opened {
    friend class PageApplication;
    Opened() = default;
  };
  PageApplication(Opened, World& world, UiSystem& ui, int context);
  ~PageApplication();
  PageApplication(const PageApplication&) = delete;
  PageApplication& operator=(const PageApplication&) = delete;

  /// Hands the loop to the browser and returns at once; frames follow at each refresh.
  void Start();
  /// One frame: the screen's size, the world for the time since the last one, drawing.
  void RunFrame(double nowMilliseconds);
  /// The cap of frames a second; 0 or less follows the display.
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  [[nodiscard]] Vector2 ScreenSize() const { return _screen; }
  /// The interface of the running page, for a test to read; null before one runs.
  static const UiSystem*& Shown();

 private:
  void Listen();
  void FollowScreenSize();
  /// Hands on what the text box took; called before each touch too, so the game sees a word
  /// typed and then a tap (on Save, say) in that order, however slow the frames.
  void TakeTyping();
  void Draw();
  void Touch(int type, int identifier, Vector2 at);
  [[nodiscard]] int FingerNumber(int identifier, bool lifting);
  void ReleaseAll();
  void ContextLost();
  void ContextRestored();
  /// Starts the page afresh when drawing cannot go on.
  void Recover(const std::string& why);

  static int OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static int OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
  static int OnBlur(int type, const EmscriptenFocusEvent* event, void* self);
  static int OnContext(int type, const void* reserved, void* self);

  World& _world;
  UiSystem& _ui;
  int _context;
  std::unique_ptr<Renderer> _renderer;
  Vector2 _screen{0.0f};
  float _cssScale = 1.0f;  // canvas pixels per CSS pixel
  std::uint32_t _atlasRevision = 0;
  std::uint32_t _atlasEpoch = 0;
  double _lastFrame = -1.0;
  int _targetFrameRate = 60;
  bool _contextLost = false;
  bool _mouseHeld = false;
  std::vector<std::pair<int, int>> _fingers;  // the browser's touch ids and ours
};

}  // namespace Gearvolt
