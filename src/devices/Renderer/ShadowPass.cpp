/*
 * Fits an orthographic light view around the ground the camera looks at, then draws the depth of
 * the shadow casters into a texture through it. LightViewProjection only computes a matrix;
 * DrawShadowMap reads `_lightViewProjection`, so that field must hold the current matrix before it
 * runs. The texture is rebuilt only when the requested size changes.
 */
#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "devices/Renderer/Renderer.h"
#include "platform/Scene/Transform.h"

namespace Gearvolt {
namespace {

/// Where the camera looks on the ground, where shadows matter most.
Vector3 FocusPoint(const Camera& camera, float ground) {
  const Vector3 eye = camera.GetTransform().Position();
  const Vector3 forward = camera.GetTransform().Forward();
  // Distance along the view ray to the ground: an eye 10 above it with forward.y at -0.5 gives -10
  // / -0.5 = 20. Level or rising views get a fixed 20, which also avoids dividing by zero.
  const float distance = forward.y < -0.05f ? (ground - eye.y) / forward.y : 20.0f;
  return eye + forward * std::clamp(distance, 0.0f, 60.0f);
}

}  // namespace

Matrix4 Renderer::LightViewProjection(const Camera& camera, const Lighting& light) const {
  constexpr float Reach = 24.0f;
  const Vector3 direction = glm::normalize(light.SunDirection);
  // lookAt needs an up vector that is not parallel to the view, so a nearly vertical sun takes
  // another axis.
  const Vector3 up = std::abs(direction.y) > 0.99f ? Axis::Forward : Axis::Up;
  const Vector3 focus = FocusPoint(camera, light.GroundHeight);
  Matrix4 view = glm::lookAtLH(focus - direction * 60.0f, focus, up);
  // Snap to whole texels so that shadow edges hold still while the camera moves.
  const float texel = 2.0f * Reach / static_cast<float>(Quality::Current().ShadowMapSize);
  // The world origin in light space shows how far the texel grid has drifted; only x and y shift,
  // as z is depth.
  const Vector4 origin = view * Vector4(0.0f, 0.0f, 0.0f, 1.0f);
  view = glm::translate(Matrix4(1.0f), Vector3{std::round(origin.x / texel) * texel - origin.x,
                                               std::round(origin.y / texel) * texel - origin.y, 0.0f}) *
         view;
  return glm::orthoLH_NO(-Reach, Reach, -Reach, Reach, 1.0f, 140.0f) * view;
}

void Renderer::DrawShadowMap(int size) {
  if (_shadowSize != size) {
    if (_shadowTexture) glDeleteTextures(1, &_shadowTexture);
    if (!_shadowFramebuffer) glGenFramebuffers(1, &_shadowFramebuffer);
    // glTexStorage2D fixes a texture's size for good, so a new size needs a new texture, while the
    // framebuffer is reused.
    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling yields the result of a depth comparison, not the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    _shadowSize = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
  glViewport(0, 0, size, size);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depth away from the light, more on steep slopes, so that lit surfaces do not
  // shadow themselves.
  glPolygonOffset(2.0f, 4.0f);
  _depth.Use();
  SetUniform(_depth.Uniform("uViewProjection"), _lightViewProjection);
  for (const DrawBatch& batch : _list.Casters) {
    const GpuMesh& mesh = _cache.Mesh(*batch.Mesh);
    glBindVertexArray(mesh.Vao);
    _cache.BindInstances(batch.First);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.Count));
    ++_stats.DrawCalls;
    _stats.Triangles += mesh.IndexCount / 3 * static_cast<int>(batch.Count);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  _shadowsReady = true;
}

}  // namespace Gearvolt
