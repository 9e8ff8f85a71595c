#include "devices/Browser/Page/PageApplication.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "devices/Browser/Page/PageShell.h"
#include "platform/Core/Log.h"
#include "platform/Ui/GlyphAtlas.h"

namespace Gearvolt {
namespace {

constexpr const char* CanvasTarget = "#canvas";

EmscriptenWebGLContextAttributes ContextAttributes() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_TRUE;
  attributes.antialias = EM_FALSE;  // the renderer makes its own
  attributes.premultipliedAlpha = EM_FALSE;
  attributes.enableExtensionsByDefault = EM_TRUE;  // float targets for bloom
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  return attributes;
}

/// A restored context comes back with no extension enabled (float targets among them): asks
/// again for every one the browser offers, as the context's creation did.
void EnableExtensions(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) {
  char* offered = emscripten_webgl_get_supported_extensions();
  if (!offered) return;
  const std::string names(offered);
  std::free(offered);
  for (std::size_t start = 0; start < names.size();) {
    const std::size_t end = std::min(names.find(' ', start), names.size());
    const std::string name = names.substr(start, end - start);
    if (!name.empty() && name.find("lose_context") == std::string::npos && name.find("debug") == std::string::npos)
      emscripten_webgl_enable_extension(context, name.c_str());
    start = end + 1;
  }
}

void RunFrameOf(void* self) { static_cast<PageApplication*>(self)->RunFrame(emscripten_get_now()); }

}  // namespace

std::unique_ptr<PageApplication> PageApplication::Open(World& world, UiSystem& ui, std::string& error) {
  const EmscriptenWebGLContextAttributes attributes = ContextAttributes();
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(CanvasTarget, &attributes);
  if (context <= 0) {
    error = "this browser offers no WebGL 2";
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  return std::make_unique<PageApplication>(Opened{}, world, ui, static_cast<int>(context));
}

PageApplication::PageApplication(Opened, World& world, UiSystem& ui, int context)
    : _world(world), _ui(ui), _context(context), _renderer(std::make_unique<Renderer>()) {
  FollowScreenSize();
  Listen();
  _ui.FocusChanged.Add(this, 0, [](Widget* focused) { PageShell::ShowKeyboard(focused != nullptr); });
  Shown() = &_ui;
}

PageApplication::~PageApplication() {
  Shown() = nullptr;
  emscripten_cancel_main_loop();
  _ui.FocusChanged.RemoveAll(this);
  emscripten_html5_remove_all_event_listeners();
  _renderer.reset();
  emscripten_webgl_destroy_context(_context);
}

void PageApplication::Start() { emscripten_set_main_loop_arg(RunFrameOf, this, 0, EM_FALSE); }

void PageApplication::RunFrame(double now) {
  if (_lastFrame >= 0.0 && _targetFrameRate > 0 && now - _lastFrame < 1000.0 / _targetFrameRate - 4.0) return;
  const double seconds = _lastFrame < 0.0 ? 1.0 / 60.0 : (now - _lastFrame) / 1000.0;
  _lastFrame = now;
  FollowScreenSize();
  TakeTyping();
  _world.Frame(static_cast<float>(std::min(seconds, 0.25)));  // a stall is not a leap
  if (!_contextLost) Draw();
}

void PageApplication::TakeTyping() {
  for (const InputEvent& typed : PageShell::TakeTyping()) _ui.Input().Push(typed);
}

void PageApplication::FollowScreenSize() {
  const PageShell::Screen shown = PageShell::MeasureScreen();
  const Vector2 size{static_cast<float>(shown.Width), static_cast<float>(shown.Height)};
  _cssScale = shown.PixelsPerCssPixel;
  if (size == _screen && shown.Safe == _ui.SafeArea()) return;
  if (size != _screen) emscripten_set_canvas_element_size(CanvasTarget, shown.Width, shown.Height);
  _screen = size;
  _ui.SetScreen(size, shown.Safe);
}

void PageApplication::Draw() {
  const GlyphAtlas& atlas = GlyphAtlas::Shared();
  if (atlas.Revision() != _atlasRevision || atlas.Epoch() != _atlasEpoch) {
    _renderer->SetGlyphAtlas(atlas.Image());
    _atlasRevision = atlas.Revision();
    _atlasEpoch = atlas.Epoch();
  }
  try {
    _renderer->Render(_world, _screen, &_ui.DrawList());
  } catch (const std::exception& error) {
    Recover(error.what());
    return;
  }
  if (!emscripten_is_webgl_context_lost(_context)) PageShell::CountFrame();
}

void PageApplication::Recover(const std::string& why) {
  // The saves are written each frame, so a fresh start of the page loses only the match at hand.
  Log::Warning("drawing failed ({}); starting the page afresh", why);
  _contextLost = true;
  PageShell::Reload();
}

void PageApplication::ContextLost() {
  _contextLost = true;
  // Let go now, while the browser ignores calls on the lost context: the objects it held belong
  // to no context once it is back.
  _renderer.reset();
  ReleaseAll();
}

void PageApplication::ContextRestored() {
  // Everything the old context held is gone: a fresh renderer makes it all again on first use.
  emscripten_webgl_make_context_current(_context);
  EnableExtensions(_context);
  _atlasRevision = 0;
  _atlasEpoch = 0;
  try {
    _renderer = std::make_unique<Renderer>();
    _contextLost = false;
  } catch (const std::exception& error) {
    Recover(error.what());
  }
}

}  // namespace Gearvolt
