/*
 * Opens an SDL window with an OpenGL ES 3 context, pumps its events and paces frames. Each open
 * window holds one count on SDL's video subsystem, given back by its destructor or by whichever
 * step of opening fails. A close request sets a flag that stays set, for the frame loop to read.
 * The limiter works apart from the window, on a steady clock with its own schedule of frame ends.
 */
#include "devices/Window/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace Gearvolt {
namespace {

bool StartVideo(std::string& error) {
  // Counted by SDL, so that each window's own quit leaves others' video running.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  error = std::string("no display: ") + SDL_GetError();
  return false;
}

// Must run before the window is created, since SDL picks the window's pixel format from these
// attributes.
void AskForEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

// Each failing step undoes the earlier ones in reverse order, so a null result leaves no window,
// context or video count behind.
std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
  if (!StartVideo(error)) return nullptr;
  AskForEs3();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.Resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= settings.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  SDL_Window* window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        settings.Width, settings.Height, flags);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  int major = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  // Checks what the driver really gave. Where the query is unknown, major stays 0 and fails here
  // too.
  if (major < 3) {
    error = "no OpenGL ES 3 context: the driver offers only version " + std::to_string(major);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_SetSwapInterval(settings.VSync ? 1 : 0);
  return std::make_unique<Window>(Opened{}, window, context);
}

std::unique_ptr<Window> Window::OpenOrExit(const WindowSettings& settings) {
  std::string error;
  std::unique_ptr<Window> window = Open(settings, error);
  if (!window) {
    std::fprintf(stderr, "gearvolt: %s\n", error.c_str());
    std::exit(1);
  }
  return window;
}

Window::~Window() {
  glFinish();  // the driver's workers go idle before the context goes
  // The reverse of the order in Open: context, window, then this window's video count.
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // The flag is set before the handler runs, and the rest of the queue is still delivered after
    // a close.
    if (event.type == SDL_QUIT) _closeRequested = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) _closeRequested = true;
    if (handler) handler(event);
  }
  return !_closeRequested;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(_window); }

Vector2 Window::DrawableSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void FrameLimiter::SetTarget(int framesPerSecond) {
  _target = framesPerSecond;
  // The schedule restarts from now, so a frame end planned at the old rate no longer counts.
  _next = Clock::now();
}

float FrameLimiter::Wait() {
  if (_target > 0) {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / _target));
    // The end moves on by a fixed period from the last planned end, not from now, so a late
    // wake-up shortens the next sleep instead of slowing the rate. At 60 frames a second the
    // period is about 16.7 ms.
    _next += period;
    const auto now = Clock::now();
    if (_next > now) {
      std::this_thread::sleep_until(_next);
    } else if (now - _next > period * 4) {
      // At 60 frames a second this takes a lag of over about 67 ms; smaller lags are made up by
      // frames that do not sleep.
      _next = now;  // far behind: start afresh rather than rush to catch up
    }
  }
  // Read again after the sleep, so the result covers the whole frame, work and wait together.
  // Uncapped frames are measured the same way.
  const auto now = Clock::now();
  const float seconds = std::chrono::duration<float>(now - _last).count();
  _last = now;
  return seconds;
}

}  // namespace Gearvolt
