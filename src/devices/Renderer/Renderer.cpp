/*
 * Renders one frame: each camera of the given world becomes a picture, and the interface is drawn
 * on top. Render picks a target for a camera and hands over to RenderCamera, which collects what
 * is visible, uploads instances, draws the optional shadow map and the scene, resolves it, then
 * either stretches the result or post-processes it. The steps pass data through members (_list,
 * _time, _saturation, _shadowsReady, _lightViewProjection), so they depend on that order and
 * cannot be called on their own. RenderToImage reuses the same path with targets of its own.
 */
#include "devices/Renderer/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "devices/Renderer/Shaders.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

Renderer::Renderer()
    : _mesh(Shaders::MeshVertex, Shaders::MeshFragment),
      _vertexLit(Shaders::VertexLitVertex, Shaders::VertexLitFragment),
      _vertexLitTextured(Shaders::VertexLitVertex, Shaders::VertexLitFragment, "#define TEXTURED\n"),
      _depth(Shaders::DepthVertex, Shaders::DepthFragment),
      _blob(Shaders::BlobVertex, Shaders::BlobFragment),
      _blobFinished(Shaders::BlobVertex, Shaders::BlobFragment, "#define FINISHED\n"),
      _bright(Shaders::FullScreenVertex, Shaders::BrightFragment),
      _blur(Shaders::FullScreenVertex, Shaders::BlurFragment),
      _composite(Shaders::FullScreenVertex, Shaders::CompositeFragment),
      _upscale(Shaders::FullScreenVertex, Shaders::UpscaleFragment),
      _canvas(Shaders::CanvasVertex, Shaders::CanvasFragment),
      _billboard(""),
      _billboardFinished("#define FINISHED\n") {
  // From here on buffers and vertex arrays are made, and the programs above are already compiled,
  // so a GL context must be current before construction.
  glGenVertexArrays(1, &_emptyVao);
  PrepareBlobs();
  PrepareCanvas();
  PrepareEffects();
}

Renderer::~Renderer() {
  glDeleteVertexArrays(1, &_emptyVao);
  glDeleteVertexArrays(1, &_blobVao);
  glDeleteBuffers(1, &_blobCorners);
  glDeleteBuffers(1, &_blobInstances);
  glDeleteVertexArrays(1, &_canvasVao);
  glDeleteBuffers(1, &_canvasVertices);
  glDeleteBuffers(1, &_canvasIndices);
  glDeleteVertexArrays(1, &_effectVao);
  glDeleteBuffers(1, &_effectVertices);
  glDeleteBuffers(1, &_effectIndices);
  // The shadow map objects start at 0 and are not made in the constructor, so they may never have
  // existed.
  if (_shadowFramebuffer) glDeleteFramebuffers(1, &_shadowFramebuffer);
  if (_shadowTexture) glDeleteTextures(1, &_shadowTexture);
}

void Renderer::Render(const World& world, Vector2 drawableSize, const DrawList2D* overlay) {
  const auto started = std::chrono::steady_clock::now();
  _stats = {};
  _time = static_cast<float>(world.Time().Time);
  const int width = static_cast<int>(drawableSize.x);
  const int height = static_cast<int>(drawableSize.y);
  bool drewScreen = false;
  for (const Camera* camera : Camera::All()) {
    // Camera::All also lists cameras of other worlds, so the address of the world decides which
    // ones belong to this frame.
    if (&camera->GetWorld() != &world) continue;
    if (camera->Target) {
      FrameTargets& targets = TargetsFor(*camera, camera->Target->Width, camera->Target->Height);
      RenderCamera(*camera, targets, targets.Output().Framebuffer,
                   {camera->Target->Width, camera->Target->Height, false, false});
      // Linked after drawing, so that whatever shows this image id next samples the picture just
      // finished.
      _cache.LinkImage(camera->Target->ImageId, targets.Output().Texture);
    } else {
      const QualitySettings& quality = Quality::Current();
      const float scale = std::clamp(quality.RenderScale, 0.25f, 1.0f);
      // With RenderScale 0.5 a 1920 x 1080 screen is drawn at 960 x 540; a scale of 0.1 is raised
      // to 0.25 and gives 480 x 270. The lower bound of 1 keeps a minimised window from asking for
      // an empty target.
      _screen.Prepare(std::max(static_cast<int>(std::lround(static_cast<float>(width) * scale)), 1),
                      std::max(static_cast<int>(std::lround(static_cast<float>(height) * scale)), 1), quality.Msaa,
                      false, quality.VertexLighting);
      // The first screen camera passes false for Blend and later ones true, so they go over the
      // picture already there.
      RenderCamera(*camera, _screen, 0, {width, height, drewScreen, quality.VertexLighting});
      drewScreen = true;
    }
  }
  // Without a screen camera nothing has covered the default framebuffer, and the overlay would
  // land on stale contents.
  if (!drewScreen) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Color background = SceneLighting::Active().Background;
    glClearColor(background.R, background.G, background.B, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (overlay) DrawCanvas(*overlay, drawableSize);
  _stats.CpuMilliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

FrameTargets& Renderer::TargetsFor(const Camera& camera, int width, int height) {
  // The map makes the targets on first use and keeps references valid when it grows. Cameras that
  // share an image id share one entry.
  FrameTargets& targets = _textures[camera.Target->ImageId];
  targets.Prepare(width, height, Quality::Current().Msaa, true);
  return targets;
}

void Renderer::RenderCamera(const Camera& camera, FrameTargets& targets, GLuint output, const Pass& pass) {
  const float aspect = static_cast<float>(pass.Width) / static_cast<float>(std::max(pass.Height, 1));
  const QualitySettings& quality = Quality::Current();
  const Lighting& light = SceneLighting::Active();
  _list.Collect(camera, aspect, !quality.ShadowMap);
  _stats.Visible += _list.Visible;
  _stats.Culled += _list.Culled;
  // Cleared for each camera, so that none samples a shadow map left by the one before; DrawScene
  // and SetFrameUniforms read the flag.
  _shadowsReady = false;
  if (quality.ShadowMap) {
    _lightViewProjection = LightViewProjection(camera, light);
    _list.CollectShadowCasters(camera.GetWorld(), _lightViewProjection);
  }
  // Instances must be complete before the first draw, because batches address ranges of this one
  // buffer by their First index.
  _cache.UploadInstances(_list.Instances);
  if (quality.ShadowMap) DrawShadowMap(quality.ShadowMapSize);
  // Stays 0 for linear pictures, as their saturation belongs to the finishing pass and must not be
  // applied twice.
  _saturation = pass.Finished ? std::clamp(camera.Post.Saturation, -100.0f, 100.0f) : 0.0f;
  DrawScene(camera, light, targets, aspect, pass.Finished);
  targets.Resolve();
  if (pass.Finished && !camera.Post.Blurs()) {
    Upscale(targets, output, pass);
  } else {
    PostProcessing(camera, targets, output, pass);
  }
}

ImageData Renderer::RenderToImage(const Camera& camera, int width, int height) {
  FrameTargets targets;
  targets.Prepare(width, height, Quality::Current().Msaa, true);
  // Set here as well, since this can run without Render and scrolling textures take their offsets
  // from _time.
  _time = static_cast<float>(camera.GetWorld().Time().Time);
  RenderCamera(camera, targets, targets.Output().Framebuffer, {width, height, false, false});
  ImageData image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
  glBindFramebuffer(GL_FRAMEBUFFER, targets.Output().Framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

ImageData Renderer::ReadScreen(Vector2 drawableSize) const {
  const int width = static_cast<int>(drawableSize.x);
  const int height = static_cast<int>(drawableSize.y);
  ImageData image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Rgba.data());
  // GL returns the bottom row first, while an image starts at the top.
  FlipRows(image);
  return image;
}

}  // namespace Gearvolt
