#pragma once
/// A hidden 1280x720 window with an ES 3 context and a renderer, for tests that draw.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "devices/Renderer/Renderer.h"
#include "devices/Window/Window.h"
#include "platform/Graphics/Quality.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

class OffscreenTest : public ::testing::Test {
 protected:
  static Vector2 Size() { return {1280.0f, 720.0f}; }

  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The leak checker trips on the software driver's own threads: its shader cache's, and under
    // the sanitizers its rasteriser's, which then draws on the calling thread.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
#if defined(__SANITIZE_ADDRESS__)
    setenv("LP_NUM_THREADS", "0", 0);
#endif
    // Held for the whole run, so that the driver stays loaded until the leak check has read
    // its names.
    static const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    static_cast<void>(video);
  }

  void SetUp() override {
    std::string error;
    _window = Window::Open({.Width = 1280, .Height = 720, .Resizable = false, .Hidden = true}, error);
    ASSERT_TRUE(_window) << error;
    _renderer = std::make_unique<Renderer>();
  }

  void TearDown() override {
    _renderer.reset();
    _window.reset();
    Quality::SetLevel(QualityLevel::Low);
  }

  /// Draws one frame of `world` and reads the screen back.
  ImageData Draw(World& world, const DrawList2D* overlay = nullptr) {
    world.Frame(1.0f / 60.0f);
    _renderer->Render(world, Size(), overlay);
    return _renderer->ReadScreen(Size());
  }

  Renderer& GetRenderer() { return *_renderer; }

 private:
  std::unique_ptr<Window> _window;
  std::unique_ptr<Renderer> _renderer;
};

/// A pixel as 0..255 components.
struct Pixel {
  int R, G, B, A;
  [[nodiscard]] int Brightness() const { return R + G + B; }
};

inline Pixel At(const ImageData& image, int x, int y) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) + static_cast<std::size_t>(x)) * 4;
  return {image.Rgba[i], image.Rgba[i + 1], image.Rgba[i + 2], image.Rgba[i + 3]};
}

}  // namespace Gearvolt
