#pragma once
/// The program's loop: one frame at a time, fed real time under a sleeping frame cap or, for
/// scripted runs, virtual frames of 1/60 s as fast as they come. Device events reach the input
/// door; a resize reaches the canvases (cameras follow the drawable size as they draw).

#include <memory>
#include <string>

#include "devices/Renderer/Renderer.h"
#include "devices/Window/Window.h"
#include "platform/Scene/World.h"
#include "platform/Ui/UiSystem.h"

union SDL_Event;

namespace Gearvolt {

struct ApplicationSettings {
  WindowSettings Window;
  /// Frames of exactly 1/60 s, as fast as they come, instead of the measured time.
  bool VirtualTime = false;
  /// Off, frames only update the world, and nothing is drawn but screenshots.
  bool DrawFrames = true;
};

class Application {
 public:
  static constexpr float VirtualFrame = 1.0f / 60.0f;

  /// Opens the window and renderer, or returns null and says why in one line.
  static std::unique_ptr<Application> Open(const ApplicationSettings& settings, World& world, UiSystem& ui,
                                           std::string& error);
  Application(const ApplicationSettings& settings, World& world, UiSystem& ui, std::unique_ptr<Window> window);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// Runs one frame: device events, the world, drawing, then the wait of the frame cap.
  /// False once the window was asked to close.
  bool RunFrame();
  /// Runs frames until the window closes.
  void Run();
  void RequestClose() { _window->RequestClose(); }

  /// The cap of real-time frames; 0 or less runs uncapped. Virtual time ignores it.
  void SetTargetFrameRate(int framesPerSecond) { _limiter.SetTarget(framesPerSecond); }
  [[nodiscard]] int TargetFrameRate() const { return _limiter.Target(); }

  /// Draws the world and interface as they stand and writes the picture as a PNG.
  bool Screenshot(const std::string& path);
  [[nodiscard]] Vector2 ScreenSize() const { return _screen; }
  [[nodiscard]] Window& GetWindow() { return *_window; }
  /// What the last drawn frame cost: draw calls, triangles and the renderer's processor time.
  [[nodiscard]] const RenderStats& LastFrameStats() const { return _renderer->Stats(); }

 private:
  void PollDevices();
  void Translate(const SDL_Event& event);
  void TranslateTouch(const SDL_Event& event);
  void TranslateMouse(const SDL_Event& event);
  void TranslateKey(const SDL_Event& event);
  void TranslateWindow(const SDL_Event& event);
  void FollowScreenSize();
  [[nodiscard]] Vector2 WindowToPixels(float x, float y) const;
  [[nodiscard]] int FingerNumber(long long touchFinger, bool lifting);
  void Draw();

  World& _world;
  UiSystem& _ui;
  std::unique_ptr<Window> _window;
  std::unique_ptr<Renderer> _renderer;
  FrameLimiter _limiter;
  Vector2 _screen{0.0f};
  std::uint32_t _atlasRevision = 0;
  std::uint32_t _atlasEpoch = 0;
  bool _virtualTime;
  bool _drawFrames;
  float _lastSeconds = VirtualFrame;
  std::vector<std::pair<long long, int>> _fingers;  // a device's finger ids and ours
};

}  // namespace Gearvolt
