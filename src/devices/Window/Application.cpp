/*
 * Builds the window and renderer and drives each frame: device events first, then the world's
 * update, drawing and the buffer swap, and last the frame limiter's wait. The time that wait
 * measures feeds the next frame's update, unless virtual time is on. One stored screen size serves
 * both drawing and input mapping, and the interface is told whenever it changes.
 */
#include "devices/Window/Application.h"

#include <SDL.h>

#include "platform/Ui/GlyphAtlas.h"

namespace Gearvolt {
namespace {

/// Keeps the video driver and its GL library loaded until the process ends, so that what they
/// still hold at exit keeps its names for the leak checker.
void HoldDriver() {
  static const bool held = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  static_cast<void>(held);
}

}  // namespace

std::unique_ptr<Application> Application::Open(const ApplicationSettings& settings, World& world, UiSystem& ui,
                                               std::string& error) {
  HoldDriver();
  std::unique_ptr<Window> window = Window::Open(settings.Window, error);
  if (!window) return nullptr;
  return std::make_unique<Application>(settings, world, ui, std::move(window));
}

Application::Application(const ApplicationSettings& settings, World& world, UiSystem& ui,
                         std::unique_ptr<Window> window)
    : _world(world),
      _ui(ui),
      _window(std::move(window)),
      _renderer(std::make_unique<Renderer>()),
      _virtualTime(settings.VirtualTime),
      _drawFrames(settings.DrawFrames) {
  _ui.SetPaintEachFrame(_drawFrames);
  FollowScreenSize();
  SDL_StartTextInput();
}

Application::~Application() {
  // The renderer goes first, while the window's GL context still exists.
  _renderer.reset();
  _window.reset();
}

bool Application::RunFrame() {
  PollDevices();
  // A close asked for while polling ends the loop before the world takes another step.
  if (_window->CloseRequested()) return false;
  _world.Frame(_virtualTime ? VirtualFrame : _lastSeconds);
  if (_drawFrames) {
    Draw();
    _window->SwapBuffers();
  }
  // A frame measured at 2 s moves the world by only 0.25 s.
  if (!_virtualTime) _lastSeconds = std::min(_limiter.Wait(), 0.25f);  // a stall is not a leap
  return !_window->CloseRequested();
}

void Application::Run() {
  while (RunFrame()) {
  }
}

void Application::Draw() {
  const GlyphAtlas& atlas = GlyphAtlas::Shared();
  // The atlas image is handed over again only when its revision or epoch has moved.
  if (atlas.Revision() != _atlasRevision || atlas.Epoch() != _atlasEpoch) {
    _renderer->SetGlyphAtlas(atlas.Image());
    _atlasRevision = atlas.Revision();
    _atlasEpoch = atlas.Epoch();
  }
  _renderer->Render(_world, _screen, &_ui.DrawList());
}

bool Application::Screenshot(const std::string& path) {
  // With frame drawing off the interface is not painted each frame, so it is painted here before
  // its draw list is used.
  _ui.Paint();
  Draw();
  // Read before the swap, which leaves the back buffer's contents undefined.
  const bool written = WritePng(path, _renderer->ReadScreen(_screen));
  if (_drawFrames) _window->SwapBuffers();
  return written;
}

void Application::FollowScreenSize() {
  const Vector2 size = _window->DrawableSize();
  if (size == _screen) return;
  _screen = size;
  _ui.SetScreen(size);
}

}  // namespace Gearvolt
