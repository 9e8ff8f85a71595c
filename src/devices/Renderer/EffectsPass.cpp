/*
 * Draws the lines, trails and particles of the camera's world, in that order, as geometry turned
 * to the camera. DrawEffects picks the shader and shared state; DrawRibbon and DrawParticles build
 * vertices in `_effectData` and `_effectIndexData`, and FlushEffect uploads and draws them. Each
 * ribbon is a draw of its own, while particle systems gather until the look changes. `_ribbon`,
 * `_effect` and the two lists are scratch state shared between these methods, so the order of
 * calls matters.
 */
#include <algorithm>

#include "devices/Renderer/Renderer.h"
#include "devices/Renderer/Shaders.h"
#include "platform/Scene/Transform.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

void SetEffectBlend(BlendMode blend) {
  glEnable(GL_BLEND);
  if (blend == BlendMode::Additive) {
    // Additive light leaves the target's alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

}  // namespace

Renderer::EffectShader::EffectShader(const char* defines)
    : Program(Shaders::BillboardVertex, Shaders::BillboardFragment, defines) {
  const GlProgram& p = Program;
  // Listed in the order of the uniform struct's fields, which this brace list fills by position.
  Uniforms = {p.Uniform("uViewProjection"), p.Uniform("uMain"),      p.Uniform("uNoise"), p.Uniform("uMainTransform"),
              p.Uniform("uNoiseTransform"), p.Uniform("uBaseColor"), p.Uniform("uBoost"), p.Uniform("uSaturation")};
}

// Records the layout of EffectVertex once. The index buffer stays bound through the vertex array,
// so FlushEffect need not bind it again.
void Renderer::PrepareEffects() {
  glGenVertexArrays(1, &_effectVao);
  glBindVertexArray(_effectVao);
  glGenBuffers(1, &_effectVertices);
  glBindBuffer(GL_ARRAY_BUFFER, _effectVertices);
  glGenBuffers(1, &_effectIndices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _effectIndices);
  constexpr auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(EffectVertex, Uv)));  // NOLINT
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(EffectVertex, Rgba)));  // NOLINT
  glBindVertexArray(0);
}

void Renderer::DrawEffects(const Camera& camera, const Matrix4& viewProjection, bool finished) {
  const World& world = camera.GetWorld();
  const Transform& eye = camera.GetTransform();
  _effect = finished ? &_billboardFinished : &_billboard;
  _effect->Program.Use();
  SetUniform(_effect->Uniforms.ViewProjection, viewProjection);
  SetUniform(_effect->Uniforms.Main, 0);
  SetUniform(_effect->Uniforms.Noise, 1);
  SetUniform(_effect->Uniforms.Saturation, _saturation);
  // Effects do not write depth, so one cannot hide another drawn later. The mask also blocks depth
  // clears, which is why it is restored at the end.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  for (const LineRenderer* line : LineRenderer::All()) {
    if (&line->GetWorld() != &world || line->Points.size() < 2) continue;
    _ribbon.clear();
    const Matrix4 toWorld = line->UseWorldSpace ? Matrix4(1.0f) : line->GetTransform().LocalToWorld();
    for (Vector3 point : line->Points) _ribbon.emplace_back(Vector3(toWorld * Vector4(point, 1.0f)), 0.0f);
    float length = 0.0f;
    for (std::size_t i = 1; i < _ribbon.size(); ++i) {
      // First the distance along the line, then below its share of the whole: points at 0, 1 and 4
      // get 0, 0.25 and 1.
      length += glm::distance(_ribbon[i - 1].first, _ribbon[i].first);
      _ribbon[i].second = length;
    }
    // The lower bound avoids dividing by zero when all points coincide.
    for (auto& point : _ribbon) point.second /= std::max(length, 1e-6f);
    DrawRibbon(line->Style, eye.Position());
  }
  for (const TrailRenderer* trail : TrailRenderer::All()) {
    if (&trail->GetWorld() != &world || trail->PointCount() < 1) continue;
    _ribbon.clear();
    // The object's present position leads at 0, so a single stored point is enough for a ribbon.
    _ribbon.emplace_back(trail->GetTransform().Position(), 0.0f);
    for (int i = trail->PointCount() - 1; i >= 0; --i) {
      const TrailPoint& point = trail->PointAt(i);
      const auto age = static_cast<float>(trail->Now() - point.Time);
      // Age as a share of the lifetime: 0.5 of 2 seconds gives 0.25.
      _ribbon.emplace_back(point.Position, std::clamp(age / std::max(trail->Lifetime, 1e-3f), 0.0f, 1.0f));
    }
    DrawRibbon(trail->Style, eye.Position());
  }
  // Systems that look alike and follow each other draw in one call, in the same order.
  _effectData.clear();
  // DrawRibbon leaves its geometry in both lists after drawing, so they are emptied before
  // particles append to them.
  _effectIndexData.clear();
  const ParticleSystem* pending = nullptr;
  for (const ParticleSystem* system : ParticleSystem::All()) {
    if (&system->GetWorld() != &world || system->ParticleCount() == 0) continue;
    // The gathered quads are drawn before a different look adds its own. Looks A, A, B, A take
    // three draws, as order is kept.
    if (pending && !LookAlike(*pending, *system)) FlushParticles(*pending);
    DrawParticles(*system, eye.Right(), eye.Up());
    pending = system;
  }
  if (pending) FlushParticles(*pending);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Appends one quad per particle along the camera's right and up axes. The transform moves the
// centres only; the size comes from SizeOf unscaled.
void Renderer::DrawParticles(const ParticleSystem& system, Vector3 right, Vector3 up) {
  const Matrix4 toWorld = system._worldSpace ? Matrix4(1.0f) : system.GetTransform().LocalToWorld();
  for (int i = 0; i < system.ParticleCount(); ++i) {
    const Particle& particle = system.ParticleAt(i);
    const Vector3 centre = Vector3(toWorld * Vector4(particle.Position, 1.0f));
    const float half = system.SizeOf(particle) * 0.5f;
    const std::uint32_t rgba = system.ColorOf(particle).ToRgba();
    const auto base = static_cast<std::uint32_t>(_effectData.size());
    for (int corner = 0; corner < 4; ++corner) {
      // Corners 0 to 3 get uv (0,0), (1,0), (0,1) and (1,1), which become offsets of -1 or 1 times
      // half the size.
      const Vector2 uv{static_cast<float>(corner & 1), static_cast<float>(corner >> 1)};
      _effectData.push_back({centre + (right * (uv.x * 2.0f - 1.0f) + up * (uv.y * 2.0f - 1.0f)) * half, uv, rgba});
    }
    // `base` shifts the indices past earlier quads: the second quad uses 4, 5, 6 and 5, 7, 6.
    _effectIndexData.insert(_effectIndexData.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
  }
}

// Compares what FlushParticles hands to FlushEffect. Any further per-system setting used there
// must be compared here too, or merged systems would all draw with the look of the last one.
bool Renderer::LookAlike(const ParticleSystem& a, const ParticleSystem& b) {
  return a._texture == b._texture && a._blend == b._blend && a._brightness == b._brightness;
}

void Renderer::FlushParticles(const ParticleSystem& look) {
  const Texture* texture = look._texture ? look._texture.get() : TextureKit::SoftDot().get();
  FlushEffect(nullptr, texture, look._blend, look._brightness);
  _effectData.clear();
  _effectIndexData.clear();
}

void Renderer::DrawRibbon(const RibbonStyle& style, Vector3 eye) {
  _effectData.clear();
  _effectIndexData.clear();
  const std::size_t count = _ribbon.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vector3 at = _ribbon[i].first;
    // Runs from the previous point to the next; an end point uses itself for the missing
    // neighbour.
    const Vector3 tangent = _ribbon[std::min(i + 1, count - 1)].first - _ribbon[i > 0 ? i - 1 : 0].first;
    Vector3 side = glm::cross(tangent, eye - at);
    // A ribbon pointing at the eye, or coinciding neighbours, gives a zero cross product, which
    // normalize would turn into NaN.
    side = glm::length(side) > 1e-6f ? glm::normalize(side) : Axis::Right;
    const float t = _ribbon[i].second;
    // Widths from 2 to 0 at t 0.25 give a half width of 0.75.
    const float half = 0.5f * (style.StartWidth + (style.EndWidth - style.StartWidth) * t);
    const std::uint32_t rgba = Color::Lerp(style.StartColor, style.EndColor, t).ToRgba();
    _effectData.push_back({at - side * half, {t, 0.0f}, rgba});
    _effectData.push_back({at + side * half, {t, 1.0f}, rgba});
    // The first pair of vertices has no segment behind it; pair 1 has b = 2 and joins vertices 0
    // to 3.
    if (i == 0) continue;
    const auto b = static_cast<std::uint32_t>(2 * i);
    _effectIndexData.insert(_effectIndexData.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
  }
  const Material* surface = style.Surface.get();
  FlushEffect(surface, surface ? surface->MainTexture.Image.get() : nullptr,
              surface ? surface->Blend : BlendMode::Additive, style.Brightness);
}

void Renderer::FlushEffect(const Material* surface, const Texture* texture, BlendMode blend, float brightness) {
  if (_effectIndexData.empty()) return;
  glBindVertexArray(_effectVao);
  glBindBuffer(GL_ARRAY_BUFFER, _effectVertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_effectData.size() * sizeof(EffectVertex)), _effectData.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_effectIndexData.size() * sizeof(std::uint32_t)),
               _effectIndexData.data(), GL_STREAM_DRAW);
  const EffectUniforms& u = _effect->Uniforms;
  const Material fallback;
  const Material& look = surface ? *surface : fallback;
  // Colour goes from gamma-encoded to linear, 0.5 becoming about 0.22; alpha is no light value and
  // stays as it is.
  const Vector3 base = glm::pow(Vector3{look.BaseColor.R, look.BaseColor.G, look.BaseColor.B}, Vector3{2.2f});
  SetUniform(u.BaseColor, Vector4{base, look.BaseColor.A});
  SetUniform(u.Boost, brightness);
  SetUniform(u.MainTransform, Vector4{look.MainTexture.Scale, look.MainTexture.Offset + look.ScrollSpeed * _time});
  SetUniform(u.NoiseTransform, Vector4{look.Noise.Scale, look.Noise.Offset + look.NoiseScrollSpeed * _time});
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _cache.Texture(texture));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, _cache.Texture(look.Noise.Image.get()));
  SetEffectBlend(blend);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_effectIndexData.size()), GL_UNSIGNED_INT, nullptr);
  ++_stats.DrawCalls;
  _stats.Triangles += static_cast<int>(_effectIndexData.size() / 3);
  glBindVertexArray(0);
}

}  // namespace Gearvolt
