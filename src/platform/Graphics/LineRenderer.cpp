/*
 * Registers enabled ribbons for the renderer, makes their material on demand and records trails in
 * a fixed ring of timed points. LateUpdate feeds the object's position to Sample, which drops
 * expired points at the front before it adds one at the back.
 */
#include "platform/Graphics/LineRenderer.h"

#include "platform/Graphics/EnabledList.h"
#include "platform/Scene/Transform.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

// Takes the pointer by reference so that a new material stays in the style; one already set is
// returned unchanged.
Material& EnsureMaterial(std::shared_ptr<Material>& surface) {
  if (!surface) {
    surface = Material::Make(Color::White());
    surface->Blend = BlendMode::Additive;
    surface->Shading = ShadingModel::Unlit;
  }
  return *surface;
}

}  // namespace

void LineRenderer::SetPosition(int index, Vector3 point) {
  if (index >= 0 && index < static_cast<int>(Points.size())) Points[static_cast<std::size_t>(index)] = point;
}

Material& LineRenderer::GetMaterial() { return EnsureMaterial(Style.Surface); }
const std::vector<LineRenderer*>& LineRenderer::All() { return EnabledList<LineRenderer>::Items(); }
void LineRenderer::OnEnable() { EnabledList<LineRenderer>::Add(this); }
void LineRenderer::OnDisable() { EnabledList<LineRenderer>::Remove(this); }

const TrailPoint& TrailRenderer::PointAt(int index) const {
  // Wraps around the ring: with 48 slots and _first at 46, index 3 is slot 1.
  return _points[static_cast<std::size_t>((_first + index) % static_cast<int>(_points.size()))];
}

void TrailRenderer::Sample(Vector3 position, double now) {
  _now = now;
  const int capacity = static_cast<int>(_points.size());
  // Points lie in time order, so the loop stops at the first live one. It runs before the distance
  // check, so the trail of a resting object still fades away.
  while (_count > 0 && now - PointAt(0).Time > Lifetime) {
    _first = (_first + 1) % capacity;
    --_count;
  }
  if (_count > 0 && glm::distance(PointAt(_count - 1).Position, position) < MinVertexDistance) return;
  // In a full ring the oldest point gives up its slot to the new one.
  if (_count == capacity) {
    _first = (_first + 1) % capacity;
    --_count;
  }
  _points[static_cast<std::size_t>((_first + _count) % capacity)] = {position, now};
  ++_count;
}

Material& TrailRenderer::GetMaterial() { return EnsureMaterial(Style.Surface); }
const std::vector<TrailRenderer*>& TrailRenderer::All() { return EnabledList<TrailRenderer>::Items(); }

void TrailRenderer::OnEnable() {
  EnabledList<TrailRenderer>::Add(this);
  Clear();
}

void TrailRenderer::LateUpdate() { Sample(GetTransform().Position(), GetWorld().Time().Time); }
void TrailRenderer::OnDisable() { EnabledList<TrailRenderer>::Remove(this); }

}  // namespace Gearvolt
