#pragma once
/// The game's window with its OpenGL ES 3 context, and a frame-rate cap that sleeps.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/Core/Math.h"

union SDL_Event;
struct SDL_Window;

namespace Gearvolt {

struct WindowSettings {
  std::string Title = "Gearvolt";
  int Width = 1280;
  int Height = 720;
  bool Resizable = true;
  /// Not shown: for screenshots, icons and tests.
  bool Hidden = false;
  bool VSync = false;
};

class Window {
 public:
  /// Opens a window with an ES 3 context, or returns null and says why in one line.
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
  /// Opens one, or prints the reason to standard error and exits with status 1.
  static std::unique_ptr<Window> OpenOrExit(const WindowSettings& settings);

  /// Only Open makes windows.
  class Opened {
    friend class Window;
    Opened() = default;
  };
  Window(Opened, SDL_Window* window, void* context) : _window(window), _context(context) {}
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Handles window events itself (close, resize) and passes every event on.
  /// False once the window was asked to close.
  bool PollEvents(const std::function<void(const SDL_Event&)>& handler = {});
  void SwapBuffers();
  /// Size in pixels of what is drawn, which on dense screens exceeds the window's size.
  [[nodiscard]] Vector2 DrawableSize() const;
  [[nodiscard]] bool CloseRequested() const { return _closeRequested; }
  void RequestClose() { _closeRequested = true; }
  [[nodiscard]] SDL_Window* Native() const { return _window; }

 private:
  SDL_Window* _window;
  void* _context;
  bool _closeRequested = false;
};

/// Sleeps away what is left of each frame at a target rate; 0 or less runs uncapped.
class FrameLimiter {
 public:
  explicit FrameLimiter(int framesPerSecond = 60) { SetTarget(framesPerSecond); }
  void SetTarget(int framesPerSecond);
  [[nodiscard]] int Target() const { return _target; }
  /// Waits for the end of this frame and returns the seconds since the previous call.
  float Wait();

 private:
  using Clock = std::chrono::steady_clock;
  int _target = 60;
  Clock::time_point _next = Clock::now();
  Clock::time_point _last = Clock::now();
};

}  // namespace Gearvolt
