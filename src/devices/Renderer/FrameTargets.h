#pragma once
/// The offscreen pictures of one output size: the scene (multisampled where asked), and the
/// smaller pictures that bloom and blur work in, made the first time they are asked for.

#include <GLES3/gl3.h>

namespace Gearvolt {

struct ColorTarget {
  GLuint Framebuffer = 0;
  GLuint Texture = 0;
  int Width = 0;
  int Height = 0;
};

class FrameTargets {
 public:
  FrameTargets() = default;
  ~FrameTargets();
  FrameTargets(const FrameTargets&) = delete;
  FrameTargets& operator=(const FrameTargets&) = delete;

  /// Makes the pictures anew when the size, the sampling or the output need changed. A
  /// `finished` scene holds display colours in 8 bits a channel instead of linear light.
  void Prepare(int width, int height, int samples, bool withOutput, bool finished = false);
  /// Where the scene is drawn.
  [[nodiscard]] GLuint SceneFramebuffer() const { return _samples > 1 ? _multisampled : _scene.Framebuffer; }
  /// Turns the multisampled scene into plain textures.
  void Resolve() const;

  [[nodiscard]] const ColorTarget& Scene() const { return _scene; }
  [[nodiscard]] GLuint SceneDepth() const { return _depth; }
  [[nodiscard]] ColorTarget& Half(int i);
  [[nodiscard]] ColorTarget& Quarter(int i);
  /// The finished picture, for cameras that draw into a texture.
  [[nodiscard]] const ColorTarget& Output() const { return _output; }
  [[nodiscard]] int Width() const { return _width; }
  [[nodiscard]] int Height() const { return _height; }

  /// Whether the driver can draw into half-float colour, which keeps highlights for bloom.
  static bool HighRange();

 private:
  void Release();
  [[nodiscard]] GLenum Format() const;

  int _width = 0;
  int _height = 0;
  int _samples = 0;
  bool _withOutput = false;
  bool _finished = false;
  ColorTarget _scene;
  GLuint _depth = 0;
  GLuint _multisampled = 0;
  GLuint _multisampledColor = 0;
  GLuint _multisampledDepth = 0;
  ColorTarget _half[2];
  ColorTarget _quarter[2];
  ColorTarget _output;
};

}  // namespace Gearvolt
