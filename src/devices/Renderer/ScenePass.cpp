/*
 * Draws the lit scene of one camera into its scene framebuffer. DrawScene clears, sets the
 * per-frame uniforms, then draws opaque batches, blob shadows, effects and transparent batches, in
 * that order because the later ones blend over colour and test against depth that the earlier ones
 * wrote. Finished pictures use the vertex-lit programs and display colours; the others use the
 * mesh program and linear light. RenderCamera must have filled _list, _saturation, _shadowsReady
 * and _lightViewProjection and uploaded the instances beforehand.
 */
#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "devices/Renderer/Renderer.h"
#include "platform/Scene/Transform.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

namespace {

// Display colour to linear light by a plain power of 2.2, matching the shaders: 0.5 becomes about
// 0.218. Alpha is dropped, so callers carry it separately.
Vector3 Linear(Color color) { return glm::pow(Vector3{color.R, color.G, color.B}, Vector3{2.2f}); }

// Opaque leaves the blend function as it was, which has no effect while blending is off; the other
// modes set it again each time.
void SetBlend(BlendMode mode) {
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  // Adds light but keeps the target's alpha, so a glow does not change how opaque the picture is.
  if (mode == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  // Alpha accumulates as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  if (mode == BlendMode::Transparent)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// A display colour with the saturation the finished shaders give: -100 grey, 0 as it is.
Vector3 Desaturated(Color color, float saturation) {
  const Vector3 rgb{color.R, color.G, color.B};
  const float grey = glm::dot(rgb, Vector3{0.2126f, 0.7152f, 0.0722f});
  // Above 0 the mix runs past the colour itself: at 100 the factor is 2, so a channel of 0.2 with
  // grey 0.5 would reach -0.1. The maximum stops it at 0.
  return glm::max(glm::mix(Vector3{grey}, rgb, 1.0f + saturation / 100.0f), Vector3{0.0f});
}

}  // namespace

Renderer::MeshShader::MeshShader(const char* vertex, const char* fragment, const char* defines)
    : Program(vertex, fragment, defines) {
  const GlProgram& p = Program;
  // Filled by position, so this order must match the members of MeshUniforms. All are GLint, and a
  // swap would compile without complaint. GL gives -1 for a name a program lacks, such as uShadow
  // in the vertex-lit one, and ignores writes to it.
  Uniforms = MeshUniforms{p.Uniform("uViewProjection"),
                          p.Uniform("uLightViewProjection"),
                          p.Uniform("uMainTransform"),
                          p.Uniform("uNoiseTransform"),
                          p.Uniform("uBaseColor"),
                          p.Uniform("uEmission"),
                          p.Uniform("uUnlit"),
                          p.Uniform("uMain"),
                          p.Uniform("uNoise"),
                          p.Uniform("uEye"),
                          p.Uniform("uSunDirection"),
                          p.Uniform("uSunColor"),
                          p.Uniform("uSkyColor"),
                          p.Uniform("uGroundColor"),
                          p.Uniform("uRimColor"),
                          p.Uniform("uFogColor"),
                          p.Uniform("uFog"),
                          p.Uniform("uShadowStrength"),
                          p.Uniform("uShadowMap"),
                          p.Uniform("uShadow"),
                          p.Uniform("uShadowTexel"),
                          p.Uniform("uSaturation")};
}

// Sets what stays the same for all batches of one camera. Uniform values belong to a program, so
// DrawBatches may switch between programs later without setting these again, but every program the
// pass uses has to go through here first.
void Renderer::SetFrameUniforms(const MeshShader& shader, const Camera& camera, const Lighting& light,
                                const Matrix4& viewProjection) {
  shader.Program.Use();
  const MeshUniforms& u = shader.Uniforms;
  SetUniform(u.ViewProjection, viewProjection);
  SetUniform(u.LightViewProjection, _lightViewProjection);
  SetUniform(u.Eye, camera.GetTransform().Position());
  // The shaders use the direction as given, without normalising it; it must not be zero.
  SetUniform(u.SunDirection, glm::normalize(light.SunDirection));
  SetUniform(u.SunColor, Linear(light.SunColor) * light.SunIntensity);
  SetUniform(u.SkyColor, Linear(light.SkyColor) * light.AmbientIntensity);
  SetUniform(u.GroundColor, Linear(light.GroundColor) * light.AmbientIntensity);
  SetUniform(u.RimColor, Linear(light.RimColor) * light.RimIntensity);
  SetUniform(u.FogColor, Linear(light.FogColor));
  SetUniform(u.Fog, Vector2{light.FogStart, light.FogEnd});
  SetUniform(u.ShadowStrength, light.ShadowStrength);
  SetUniform(u.ShadowMap, _shadowsReady ? 1 : 0);
  // The size is 0 until a shadow map has been made, and the bound avoids dividing by it.
  SetUniform(u.ShadowTexel, 1.0f / static_cast<float>(std::max(_shadowSize, 1)));
  // Samplers are tied to fixed units: 0 main, 1 noise, 2 shadow. DrawScene and DrawBatches bind to
  // the same numbers, and a shadow sampler may not share a unit with an ordinary one.
  SetUniform(u.Main, 0);
  SetUniform(u.Noise, 1);
  SetUniform(u.Shadow, 2);
  SetUniform(u.Saturation, _saturation);
}

void Renderer::DrawScene(const Camera& camera, const Lighting& light, const FrameTargets& targets, float aspect,
                         bool finished) {
  glBindFramebuffer(GL_FRAMEBUFFER, targets.SceneFramebuffer());
  glViewport(0, 0, targets.Width(), targets.Height());
  const Color background = camera.ClearToBackground ? light.Background : camera.ClearColor;
  // The clear colour must be in the space the target holds: display gamma with saturation when
  // finished, linear light otherwise.
  const Vector3 clear = finished ? Desaturated(background, _saturation) : Linear(background);
  glClearColor(clear.x, clear.y, clear.z, camera.ClearToBackground ? 1.0f : camera.ClearColor.A);
  // glClear obeys the depth mask, so with writing off the old depth would survive.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // space is left-handed
  glCullFace(GL_BACK);
  const Matrix4 viewProjection = camera.Projection(aspect) * camera.View();
  if (finished) {
    SetFrameUniforms(_vertexLit, camera, light, viewProjection);
    SetFrameUniforms(_vertexLitTextured, camera, light, viewProjection);
  } else {
    SetFrameUniforms(_mesh, camera, light, viewProjection);
  }
  // Bound once for the whole pass, as DrawBatches touches only units 0 and 1.
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, _shadowsReady ? _shadowTexture : 0);
  DrawBatches(_list.Opaque, finished);
  DrawBlobs(viewProjection, light, finished);
  DrawEffects(camera, viewProjection, finished);
  // Transparent surfaces are still hidden by opaque ones but write no depth, so they do not cut
  // holes into each other.
  glDepthMask(GL_FALSE);
  DrawBatches(_list.Transparent, finished);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

const Renderer::MeshShader& Renderer::ShaderFor(const Material& material, bool finished) const {
  if (!finished) return _mesh;
  // One image in either slot is enough to need the textured variant; plain materials skip both
  // texture reads.
  return material.MainTexture.Image || material.Noise.Image ? _vertexLitTextured : _vertexLit;
}

void Renderer::DrawBatches(const std::vector<DrawBatch>& batches, bool finished) {
  // Starts as null, so the first batch sets its program whatever was in use before; after that
  // only a change does.
  const MeshShader* current = nullptr;
  for (const DrawBatch& batch : batches) {
    const Material& material = *batch.Surface;
    const GpuMesh& mesh = _cache.Mesh(*batch.Mesh);
    const MeshShader& shader = ShaderFor(material, finished);
    if (&shader != current) shader.Program.Use();
    current = &shader;
    const MeshUniforms& u = shader.Uniforms;
    SetBlend(material.Blend);
    material.DoubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    const Vector3 base = Linear(material.BaseColor);
    SetUniform(u.BaseColor, Vector4{base, material.BaseColor.A});
    SetUniform(u.Emission, Linear(material.Emission));
    SetUniform(u.Unlit, material.Shading == ShadingModel::Unlit ? 1 : 0);
    const TextureSlot& main = material.MainTexture;
    const TextureSlot& noise = material.Noise;
    // Scrolling moves the offset by speed times time: 0.1 a second gives 0.5 after five seconds.
    SetUniform(u.MainTransform, Vector4{main.Scale, main.Offset + material.ScrollSpeed * _time});
    SetUniform(u.NoiseTransform, Vector4{noise.Scale, noise.Offset + material.NoiseScrollSpeed * _time});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _cache.Texture(main.Image.get()));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _cache.Texture(noise.Image.get()));
    glBindVertexArray(mesh.Vao);
    // Follows the vertex array, because attribute pointers are stored in the one that is bound. ES
    // 3.0 has no base instance for draws, so the start of the batch must come from the pointers.
    _cache.BindInstances(batch.First);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.Count));
    ++_stats.DrawCalls;
    // A mesh of 36 indices drawn 10 times counts 12 * 10 = 120 triangles.
    _stats.Triangles += mesh.IndexCount / 3 * static_cast<int>(batch.Count);
  }
  glBindVertexArray(0);
}

void Renderer::PrepareBlobs() {
  const float corners[8] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
  glGenVertexArrays(1, &_blobVao);
  glBindVertexArray(_blobVao);
  glGenBuffers(1, &_blobCorners);
  glBindBuffer(GL_ARRAY_BUFFER, _blobCorners);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &_blobInstances);
  // The attribute pointer remembers the buffer bound at this moment. DrawBlobs refills that same
  // buffer, so the vertex array stays valid without being set up again.
  glBindBuffer(GL_ARRAY_BUFFER, _blobInstances);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
  // Advances once per instance, so the four corners of a strip share one blob.
  glVertexAttribDivisor(1, 1);
  glBindVertexArray(0);
}

void Renderer::DrawBlobs(const Matrix4& viewProjection, const Lighting& light, bool finished) {
  if (_list.Blobs.empty()) return;
  _blobData.clear();
  for (const BlobShadow& blob : _list.Blobs) {
    // The height is left out: blobs lie flat at the ground height, and the second component holds
    // z.
    _blobData.push_back({blob.Position.x, blob.Position.z, blob.Radius, blob.Opacity});
  }
  glBindBuffer(GL_ARRAY_BUFFER, _blobInstances);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_blobData.size() * sizeof(Vector4)), _blobData.data(),
               GL_STREAM_DRAW);
  const GlProgram& blob = finished ? _blobFinished : _blob;
  blob.Use();
  SetUniform(blob.Uniform("uViewProjection"), viewProjection);
  // Raised slightly above the ground, so that the two do not fight for the same depth.
  SetUniform(blob.Uniform("uLift"), light.GroundHeight + 0.015f);
  SetUniform(blob.Uniform("uStrength"), std::clamp(light.ShadowStrength, 0.0f, 1.0f));
  SetUniform(blob.Uniform("uSaturation"), _saturation);
  SetBlend(BlendMode::Transparent);
  // A shadow must not hide what is drawn later; writing is restored below for the passes that
  // follow.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(_blobVao);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_blobData.size()));
  ++_stats.DrawCalls;
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace Gearvolt
