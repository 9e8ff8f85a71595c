/*
 * Draws a finished 2D list over the window's own framebuffer. PrepareCanvas records the vertex
 * layout and buffers once in a vertex array and must have run first. DrawCanvas uploads the whole
 * list anew on each call, then issues one draw per visible batch in list order, later ones
 * covering earlier ones since depth testing is off.
 */
#include <algorithm>
#include <cmath>

#include "devices/Renderer/Renderer.h"

namespace Gearvolt {
void Renderer::PrepareCanvas() {
  glGenVertexArrays(1, &_canvasVao);
  glBindVertexArray(_canvasVao);
  glGenBuffers(1, &_canvasVertices);
  glBindBuffer(GL_ARRAY_BUFFER, _canvasVertices);
  glGenBuffers(1, &_canvasIndices);
  // The vertex array remembers this index buffer binding, so DrawCanvas rebinds only the vertex
  // buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _canvasIndices);
  constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, Uv)));  // NOLINT
  glEnableVertexAttribArray(2);
  // Normalised colours reach the shader as 0 to 1, 255 becoming 1.0; the shading byte below is not
  // normalised, so 2 arrives as 2.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex2D, Rgba)));  // NOLINT
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex2D, OutlineRgba)));  // NOLINT
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex2D, OutlineWidth)));  // NOLINT
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex2D, Shading)));  // NOLINT
  glBindVertexArray(0);
}

void Renderer::DrawCanvas(const DrawList2D& list, Vector2 drawableSize) {
  if (list.Batches.empty() || list.Indices.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, static_cast<GLsizei>(drawableSize.x), static_cast<GLsizei>(drawableSize.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colour blends by source alpha, while the alpha channel adds up coverage as source +
  // destination * (1 - source).
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glBindVertexArray(_canvasVao);
  glBindBuffer(GL_ARRAY_BUFFER, _canvasVertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices.size() * sizeof(Vertex2D)), list.Vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices.size() * sizeof(std::uint32_t)),
               list.Indices.data(), GL_STREAM_DRAW);
  _canvas.Use();
  SetUniform(_canvas.Uniform("uScreen"), list.ScreenSize);
  SetUniform(_canvas.Uniform("uTexture"), 0);
  const Vector2 scale = drawableSize / list.ScreenSize;
  glActiveTexture(GL_TEXTURE0);
  for (const Batch2D& batch : list.Batches) {
    if (batch.IndexCount == 0) continue;
    // Clip holds x, y, width and height in list units. It is cut to the screen first, then scaled
    // to pixels: x -10 and width 30 leave 0 to 20 before scaling.
    const float left = std::max(batch.Clip.x, 0.0f) * scale.x;
    const float top = std::max(batch.Clip.y, 0.0f) * scale.y;
    const float right = std::min(batch.Clip.x + batch.Clip.z, list.ScreenSize.x) * scale.x;
    const float bottom = std::min(batch.Clip.y + batch.Clip.w, list.ScreenSize.y) * scale.y;
    if (right <= left || bottom <= top) continue;
    // GL counts scissor rows from the bottom. On a surface 200 pixels high, top 20 and bottom 60
    // give y 140 and height 40.
    glScissor(static_cast<GLint>(std::floor(left)), static_cast<GLint>(std::floor(drawableSize.y - bottom)),
              static_cast<GLsizei>(std::ceil(right - left)), static_cast<GLsizei>(std::ceil(bottom - top)));
    // White stands in for untextured batches, and for a Pixels batch whose id is outside the list.
    GLuint texture = _cache.White();
    if (batch.Texture.Source == TextureRef::Kind::GlyphAtlas) texture = _cache.GlyphAtlas();
    if (batch.Texture.Source == TextureRef::Kind::Image) texture = _cache.Image(batch.Texture.Id);
    if (batch.Texture.Source == TextureRef::Kind::Pixels && batch.Texture.Id < list.Textures.size()) {
      texture = _cache.Texture(list.Textures[batch.Texture.Id].get());
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    // With an index buffer bound the pointer is a byte offset: first index 6 is byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.FirstIndex * sizeof(std::uint32_t)));  // NOLINT
    ++_stats.DrawCalls;
    ++_stats.InterfaceDrawCalls;
    _stats.Triangles += static_cast<int>(batch.IndexCount / 3);
  }
  glBindVertexArray(0);
  // A scissor left on would also limit later clears.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace Gearvolt
