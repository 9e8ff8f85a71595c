#pragma once
/// Draws what the platform's graphics data describe: every camera of a world, lit and
/// post-processed, then the interface's draw list on top. Needs a current ES 3 context.

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "devices/Renderer/FrameTargets.h"
#include "devices/Renderer/GlProgram.h"
#include "devices/Renderer/GpuCache.h"
#include "platform/Graphics/DrawList2D.h"
#include "platform/Graphics/Lighting.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Graphics/Quality.h"
#include "platform/Graphics/RenderList.h"

namespace Gearvolt {

class World;

/// What the last frame cost, for benchmarks and the developer overlay.
struct RenderStats {
  int DrawCalls = 0;
  /// Of those, the interface's: one a batch of the draw list.
  int InterfaceDrawCalls = 0;
  int Triangles = 0;
  int Visible = 0;
  int Culled = 0;
  /// Time spent in Render on the processor, without waiting for the GPU.
  double CpuMilliseconds = 0.0;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws every enabled camera of `world`, in depth order, then `overlay` over the screen.
  void Render(const World& world, Vector2 drawableSize, const DrawList2D* overlay = nullptr);
  /// Draws one camera into a picture of its own and reads it back: icons, avatars, map cards.
  ImageData RenderToImage(const Camera& camera, int width, int height);
  /// The screen as drawn by the last Render; call it before the buffers are swapped.
  [[nodiscard]] ImageData ReadScreen(Vector2 drawableSize) const;

  /// An image that draw-list batches show by id.
  void SetImage(std::uint32_t id, const ImageData& image) { _cache.SetImage(id, image); }
  /// The glyph atlas of the draw list, with signed distances in its alpha channel (0.5 on the edge).
  void SetGlyphAtlas(const ImageData& atlas) { _cache.SetGlyphAtlas(atlas); }
  /// Uploads the atlas only when its revision differs from the one uploaded last.
  void SetGlyphAtlas(const ImageData& atlas, std::uint32_t revision) {
    if (revision == _atlasRevision) return;
    _cache.SetGlyphAtlas(atlas);
    _atlasRevision = revision;
  }

  [[nodiscard]] const RenderStats& Stats() const { return _stats; }

 private:
  struct MeshUniforms {
    GLint ViewProjection, LightViewProjection, MainTransform, NoiseTransform, BaseColor, Emission, Unlit, Main, Noise,
        Eye, SunDirection, SunColor, SkyColor, GroundColor, RimColor, FogColor, Fog, ShadowStrength, ShadowMap, Shadow,
        ShadowTexel, Saturation;
  };
  /// A mesh program with its uniforms looked up once.
  struct MeshShader {
    MeshShader(const char* vertex, const char* fragment, const char* defines = "");
    GlProgram Program;
    MeshUniforms Uniforms;
  };
  /// How one camera's picture is drawn: into linear light for a finishing pass, or finished in
  /// the shaders (Low's screen picture) and stretched over the output.
  struct Pass {
    int Width, Height;
    bool Blend;
    bool Finished;
  };
  void PrepareBlobs();
  void PrepareCanvas();
  void RenderCamera(const Camera& camera, FrameTargets& targets, GLuint output, const Pass& pass);
  [[nodiscard]] Matrix4 LightViewProjection(const Camera& camera, const Lighting& light) const;
  void DrawShadowMap(int size);
  void DrawScene(const Camera& camera, const Lighting& light, const FrameTargets& targets, float aspect, bool finished);
  void SetFrameUniforms(const MeshShader& shader, const Camera& camera, const Lighting& light,
                        const Matrix4& viewProjection);
  void DrawBatches(const std::vector<DrawBatch>& batches, bool finished);
  [[nodiscard]] const MeshShader& ShaderFor(const Material& material, bool finished) const;
  void DrawEffects(const Camera& camera, const Matrix4& viewProjection, bool finished);
  void DrawBlobs(const Matrix4& viewProjection, const Lighting& light, bool finished);
  void PostProcessing(const Camera& camera, FrameTargets& targets, GLuint output, const Pass& pass);
  void Upscale(const FrameTargets& targets, GLuint output, const Pass& pass);
  void Blur(ColorTarget& from, ColorTarget& spare, float spread);
  void DrawCanvas(const DrawList2D& list, Vector2 drawableSize);
  void FullScreen();
  FrameTargets& TargetsFor(const Camera& camera, int width, int height);

  GpuCache _cache;
  RenderList _list;
  RenderStats _stats;
  MeshShader _mesh;
  MeshShader _vertexLit;
  MeshShader _vertexLitTextured;
  GlProgram _depth;
  GlProgram _blob;
  GlProgram _blobFinished;
  GlProgram _bright;
  GlProgram _blur;
  GlProgram _composite;
  GlProgram _upscale;
  GlProgram _canvas;
  GLuint _emptyVao = 0;
  GLuint _blobVao = 0;
  GLuint _blobCorners = 0;
  GLuint _blobInstances = 0;
  GLuint _canvasVao = 0;
  GLuint _canvasVertices = 0;
  GLuint _canvasIndices = 0;
  GLuint _shadowFramebuffer = 0;
  GLuint _shadowTexture = 0;
  int _shadowSize = 0;
  bool _shadowsReady = false;
  Matrix4 _lightViewProjection{1.0f};
  float _time = 0.0f;
  std::uint32_t _atlasRevision = 0;
  FrameTargets _screen;
  std::map<std::uint32_t, FrameTargets> _textures;
  std::vector<Vector4> _blobData;
  struct EffectVertex {
    Vector3 Position;
    Vector2 Uv;
    std::uint32_t Rgba;
  };
  struct EffectUniforms {
    GLint ViewProjection, Main, Noise, MainTransform, NoiseTransform, BaseColor, Boost, Saturation;
  };
  /// The billboard program of linear light, or the finished one, with its uniforms.
  struct EffectShader {
    explicit EffectShader(const char* defines);
    GlProgram Program;
    EffectUniforms Uniforms;
  };
  void PrepareEffects();
  void DrawParticles(const ParticleSystem& system, Vector3 right, Vector3 up);
  /// Appended systems share one call when they share texture, blend and brightness.
  static bool LookAlike(const ParticleSystem& a, const ParticleSystem& b);
  void FlushParticles(const ParticleSystem& look);
  void DrawRibbon(const RibbonStyle& style, Vector3 eye);
  void FlushEffect(const Material* surface, const Texture* texture, BlendMode blend, float brightness);
  EffectShader _billboard;
  EffectShader _billboardFinished;
  const EffectShader* _effect = &_billboard;  // the one this camera draws with
  float _saturation = 0.0f;
  GLuint _effectVao = 0;
  GLuint _effectVertices = 0;
  GLuint _effectIndices = 0;
  std::vector<EffectVertex> _effectData;
  std::vector<std::uint32_t> _effectIndexData;
  std::vector<std::pair<Vector3, float>> _ribbon;  // points and their place along, 0 to 1
};

/// Turns rows read from the bottom into rows from the top, and back.
void FlipRows(ImageData& image);
/// Writes an image as a PNG file; false when the file cannot be written.
bool WritePng(const std::string& path, const ImageData& image);
/// Reads a PNG file as rows from the top in RGBA; an empty image when it cannot be read.
ImageData ReadPng(const std::string& path);

}  // namespace Gearvolt
