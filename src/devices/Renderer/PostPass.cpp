/*
 * Turns a drawn scene into the final picture through a chain of full-screen passes. PostProcessing
 * optionally makes a blurred bloom picture at half size and a blurred focus picture at quarter
 * size, then combines them with the scene colour and depth; Upscale instead draws the scene
 * through a single program. Both read the plain scene textures, so a multisampled scene has to be
 * resolved beforehand. Each pass sets its own framebuffer and viewport, because the one before
 * leaves its own behind.
 */
#include <algorithm>

#include "devices/Renderer/Renderer.h"

namespace Gearvolt {

// Draws one triangle with no vertex buffers, so the vertex shader has only gl_VertexID to work
// from. GLES 3 still gets a vertex array bound, though it is empty.
void Renderer::FullScreen() {
  glBindVertexArray(_emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++_stats.DrawCalls;
}

/// Blurs `from` in place, through `spare`, across and then down.
void Renderer::Blur(ColorTarget& from, ColorTarget& spare, float spread) {
  _blur.Use();
  const GLint step = _blur.Uniform("uStep");
  SetUniform(_blur.Uniform("uSource"), 0);
  glActiveTexture(GL_TEXTURE0);
  // A texture cannot be read while it is being drawn into, so the first direction lands in the
  // spare and the second returns to the source.
  glBindFramebuffer(GL_FRAMEBUFFER, spare.Framebuffer);
  glViewport(0, 0, spare.Width, spare.Height);
  glBindTexture(GL_TEXTURE_2D, from.Texture);
  // Converts a spread in texels to texture coordinates: 2 texels on a picture 960 wide give 2 /
  // 960, about 0.002.
  SetUniform(step, Vector2{spread / static_cast<float>(from.Width), 0.0f});
  FullScreen();
  glBindFramebuffer(GL_FRAMEBUFFER, from.Framebuffer);
  glViewport(0, 0, from.Width, from.Height);
  glBindTexture(GL_TEXTURE_2D, spare.Texture);
  SetUniform(step, Vector2{0.0f, spread / static_cast<float>(from.Height)});
  FullScreen();
}

void Renderer::Upscale(const FrameTargets& targets, GLuint output, const Pass& pass) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindFramebuffer(GL_FRAMEBUFFER, output);
  glViewport(0, 0, pass.Width, pass.Height);
  if (pass.Blend) {
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up properly: a source alpha of 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  _upscale.Use();
  SetUniform(_upscale.Uniform("uFlip"), output != 0 ? 1.0f : 0.0f);
  SetUniform(_upscale.Uniform("uSource"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, targets.Scene().Texture);
  FullScreen();
  glDisable(GL_BLEND);
}

void Renderer::PostProcessing(const Camera& camera, FrameTargets& targets, GLuint output, const Pass& pass) {
  const int width = pass.Width, height = pass.Height;
  const bool blend = pass.Blend;
  const PostProcess& post = camera.Post;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  const bool bloom = Quality::Current().Bloom && !pass.Finished && post.BloomIntensity > 0.0f;
  if (bloom) {
    // Fetched before the binds below, since a first request creates the picture and changes the
    // bindings.
    ColorTarget& half = targets.Half(0);
    _bright.Use();
    SetUniform(_bright.Uniform("uSource"), 0);
    SetUniform(_bright.Uniform("uThreshold"), post.BloomThreshold);
    SetUniform(_bright.Uniform("uTexel"), Vector2{1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height)});
    glBindFramebuffer(GL_FRAMEBUFFER, half.Framebuffer);
    glViewport(0, 0, half.Width, half.Height);
    glBindTexture(GL_TEXTURE_2D, targets.Scene().Texture);
    FullScreen();
    // Widening passes, so that a glow reaches well beyond what shines.
    Blur(half, targets.Half(1), 1.0f);
    Blur(half, targets.Half(1), 2.0f);
    Blur(half, targets.Half(1), 4.0f);
  }
  const bool focus = post.Blurs();
  if (focus) {
    ColorTarget& quarter = targets.Quarter(0);
    _blur.Use();
    SetUniform(_blur.Uniform("uSource"), 0);
    // With a zero step the blur program spreads nothing and only brings the scene down to quarter
    // size.
    SetUniform(_blur.Uniform("uStep"), Vector2{0.0f});
    glBindFramebuffer(GL_FRAMEBUFFER, quarter.Framebuffer);
    glViewport(0, 0, quarter.Width, quarter.Height);
    glBindTexture(GL_TEXTURE_2D, targets.Scene().Texture);
    FullScreen();
    // The spread grows with the picture's height, so the blur covers a similar share of it at any
    // resolution. A MaxBlur of 6 at height 1440 gives 6 * 2 / 4 / 3 = 1; at 360 it gives 0.25,
    // which is raised to 0.5.
    const float spread = std::max(post.MaxBlur * static_cast<float>(targets.Height()) / 720.0f / 4.0f / 3.0f, 0.5f);
    Blur(quarter, targets.Quarter(1), spread);
    Blur(quarter, targets.Quarter(1), spread * 0.5f);
  }
  // The blur passes leave a smaller target and viewport set, so both are set again here.
  glBindFramebuffer(GL_FRAMEBUFFER, output);
  glViewport(0, 0, width, height);
  if (blend) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  _composite.Use();
  // Pictures drawn into textures are stored top row first, like every other image.
  SetUniform(_composite.Uniform("uFlip"), output != 0 ? 1.0f : 0.0f);
  SetUniform(_composite.Uniform("uScene"), 0);
  SetUniform(_composite.Uniform("uDepth"), 1);
  SetUniform(_composite.Uniform("uBlurred"), 2);
  SetUniform(_composite.Uniform("uBloom"), 3);
  SetUniform(_composite.Uniform("uBloomIntensity"), bloom ? post.BloomIntensity : 0.0f);
  SetUniform(_composite.Uniform("uSaturation"), std::clamp(post.Saturation, -100.0f, 100.0f));
  SetUniform(_composite.Uniform("uFocus"), focus ? 1 : 0);
  SetUniform(_composite.Uniform("uLens"), Vector4{post.FocusDistance, post.FocalLength, post.Aperture, post.MaxBlur});
  SetUniform(_composite.Uniform("uClip"), Vector2{camera.Near, camera.Far});
  SetUniform(_composite.Uniform("uFinished"), pass.Finished ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, targets.Scene().Texture);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, targets.SceneDepth());
  glActiveTexture(GL_TEXTURE2);
  // Black stands in for a skipped effect, so that its sampler does not read a texture left over on
  // that unit.
  glBindTexture(GL_TEXTURE_2D, focus ? targets.Quarter(0).Texture : _cache.Black());
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D, bloom ? targets.Half(0).Texture : _cache.Black());
  FullScreen();
  // Texture uploads and target creation bind to whichever unit is active, so unit 0 is made
  // current again.
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
}

}  // namespace Gearvolt
