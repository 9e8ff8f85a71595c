/*
 * Keeps the renderer listed while it is enabled, and gives it a private material only when one is
 * asked for.
 */
#include "platform/Graphics/MeshRenderer.h"

#include "platform/Graphics/EnabledList.h"
#include "platform/Scene/Transform.h"

namespace Gearvolt {

// Copies once, then returns the same copy until SetSharedMaterial resets the flag; without a
// material it starts from a default one.
Material& MeshRenderer::OwnMaterial() {
  if (!_ownsMaterial) {
    _material = std::make_shared<Material>(_material ? *_material : Material{});
    _ownsMaterial = true;
  }
  return *_material;
}

Bounds MeshRenderer::WorldBounds() const {
  return _mesh ? _mesh->LocalBounds().Transformed(GetTransform().LocalToWorld()) : Bounds{};
}

void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Remove(this); }

}  // namespace Gearvolt
