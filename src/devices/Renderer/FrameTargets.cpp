/*
 * Allocates the GL textures, renderbuffers and framebuffers that a scene of one size is drawn
 * into, and keeps them until the request changes. Prepare compares its arguments with the stored
 * ones and, on a difference, frees the whole set and builds the scene part again; the half and
 * quarter pictures follow on request. With more than one sample, drawing goes to renderbuffers,
 * and Resolve must copy them into the scene textures before those are sampled. A GL context must
 * be current throughout, the destructor included.
 */
#include "devices/Renderer/FrameTargets.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Gearvolt {
namespace {

// Sizes below one are raised to one because GL rejects empty storage: a quarter of a width of 3 is
// 3 / 4 = 0, which becomes 1. The new texture and framebuffer stay bound on return, and Prepare
// relies on that.
ColorTarget MakeColor(int width, int height, GLenum format) {
  ColorTarget target{0, 0, std::max(width, 1), std::max(height, 1)};
  glGenTextures(1, &target.Texture);
  glBindTexture(GL_TEXTURE_2D, target.Texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, target.Width, target.Height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &target.Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Texture, 0);
  return target;
}

// Tests whichever framebuffer is bound, so it has to run before another one is bound.
void Check(const char* what) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(std::string("the driver cannot draw into the ") + what);
  }
}

// Zero ids are skipped and the struct is reset, so freeing a target twice does nothing the second
// time.
void Free(ColorTarget& target) {
  if (target.Framebuffer) glDeleteFramebuffers(1, &target.Framebuffer);
  if (target.Texture) glDeleteTextures(1, &target.Texture);
  target = {};
}

}  // namespace

// The driver is asked on the first call only, and the answer is kept for the life of the process.
bool FrameTargets::HighRange() {
  static const bool supported = [] {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Desktop core contexts return null for the combined string, so the names are then fetched one
    // at a time.
    if (!extensions) {
      GLint count = 0;
      glGetIntegerv(GL_NUM_EXTENSIONS, &count);
      for (GLint i = 0; i < count; ++i) {
        const char* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && std::strcmp(name, "GL_EXT_color_buffer_float") == 0) return true;
      }
      return false;
    }
    return std::strstr(extensions, "GL_EXT_color_buffer_float") != nullptr;
  }();
  return supported;
}

FrameTargets::~FrameTargets() { Release(); }

void FrameTargets::Release() {
  Free(_scene);
  Free(_output);
  for (int i = 0; i < 2; ++i) {
    Free(_half[i]);
    Free(_quarter[i]);
  }
  if (_depth) glDeleteTextures(1, &_depth);
  if (_multisampled) glDeleteFramebuffers(1, &_multisampled);
  if (_multisampledColor) glDeleteRenderbuffers(1, &_multisampledColor);
  if (_multisampledDepth) glDeleteRenderbuffers(1, &_multisampledDepth);
  _depth = _multisampled = _multisampledColor = _multisampledDepth = 0;
}

GLenum FrameTargets::Format() const { return !_finished && HighRange() ? GL_RGBA16F : GL_RGBA8; }

ColorTarget& FrameTargets::Half(int i) {
  // Making the picture changes the bound texture and framebuffer, so callers ask for it before
  // they bind their own. The index is 0 or 1.
  if (!_half[i].Framebuffer) _half[i] = MakeColor(_width / 2, _height / 2, Format());
  return _half[i];
}

ColorTarget& FrameTargets::Quarter(int i) {
  if (!_quarter[i].Framebuffer) _quarter[i] = MakeColor(_width / 4, _height / 4, Format());
  return _quarter[i];
}

void FrameTargets::Prepare(int width, int height, int samples, bool withOutput, bool finished) {
  if (width == _width && height == _height && samples == _samples && withOutput == _withOutput && finished == _finished)
    return;
  Release();
  _width = width;
  _height = height;
  _samples = samples;
  _withOutput = withOutput;
  _finished = finished;
  // Format reads _finished, so the new settings have to be stored before this call.
  _scene = MakeColor(width, height, Format());
  glGenTextures(1, &_depth);
  glBindTexture(GL_TEXTURE_2D, _depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, width, height);
  // A depth texture read without comparison is incomplete under linear filtering, so nearest is
  // required.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Attaches to the scene framebuffer that MakeColor left bound.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
  Check("scene picture");
  if (samples > 1) {
    glGenRenderbuffers(1, &_multisampledColor);
    glBindRenderbuffer(GL_RENDERBUFFER, _multisampledColor);
    // The format and size match the scene texture because a multisample blit in GLES 3 fails when
    // they differ.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, Format(), width, height);
    glGenRenderbuffers(1, &_multisampledDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, _multisampledDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &_multisampled);
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _multisampledColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _multisampledDepth);
    Check("multisampled scene picture");
  }
  if (withOutput) _output = MakeColor(width, height, GL_RGBA8);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTargets::Resolve() const {
  if (_samples <= 1) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _scene.Framebuffer);
  // Depth can only be blitted with nearest filtering and, when resolving samples, between equal
  // rectangles.
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Gearvolt
