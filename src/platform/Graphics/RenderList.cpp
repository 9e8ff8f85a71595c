/*
 * Sorts the enabled renderers into instanced batches for a camera or a shadow map. Collect starts
 * the list anew, casters included, so CollectShadowCasters has to come after it and adds its
 * instances behind the camera's. Both fill a scratch list of items, which Group orders and turns
 * into batches, each covering a run of the shared Instances.
 */
#include "platform/Graphics/RenderList.h"

#include <algorithm>

#include "platform/Graphics/EnabledList.h"
#include "platform/Graphics/Lighting.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

bool Shows(const Camera& camera, const MeshRenderer& renderer) {
  if (!renderer.CanDraw() || &renderer.GetWorld() != &camera.GetWorld()) return false;
  const int layer = renderer.Object().Layer;
  // A layer outside 0 to 31 has no bit in the mask and always shows; testing that first also
  // avoids an invalid shift. Mask 5 shows layers 0 and 2 but not 1.
  return layer < 0 || layer > 31 || (camera.CullingMask >> layer) & 1u;
}

}  // namespace

void RenderList::Collect(const Camera& camera, float aspect, bool blobsForCasters) {
  Instances.clear();
  Opaque.clear();
  Transparent.clear();
  Blobs.clear();
  Casters.clear();
  _opaque.clear();
  _transparent.clear();
  Visible = Culled = 0;
  const Frustum frustum(camera.Projection(aspect) * camera.View());
  const Vector3 eye = camera.GetTransform().Position();
  const float ground = SceneLighting::Active().GroundHeight;
  for (const MeshRenderer* renderer : EnabledList<MeshRenderer>::Items()) {
    if (!Shows(camera, *renderer)) continue;
    const Matrix4 model = renderer->GetTransform().LocalToWorld();
    const Bounds bounds = renderer->MeshSource()->LocalBounds().Transformed(model);
    // Done before culling, because the spot can be in view while the thing above it is not;
    // AddBlob makes its own frustum test.
    if (renderer->Shadows == ShadowMode::Blob || (renderer->Shadows == ShadowMode::Cast && blobsForCasters)) {
      AddBlob(*renderer, bounds, frustum, ground);
    }
    if (!frustum.Intersects(bounds)) {
      ++Culled;
      continue;
    }
    ++Visible;
    const bool opaque = renderer->SharedMaterial()->Blend == BlendMode::Opaque;
    (opaque ? _opaque : _transparent).push_back({renderer, model, glm::distance(eye, bounds.Center())});
  }
  Group(_opaque, Opaque, false);
  Group(_transparent, Transparent, true);
}

void RenderList::AddBlob(const MeshRenderer& renderer, const Bounds& bounds, const Frustum& frustum, float ground) {
  const Vector3 size = bounds.Size();
  // Without a set radius, a footprint of 2 by 1 gives 1.3.
  const float radius = renderer.BlobRadius > 0.0f ? renderer.BlobRadius : 0.65f * std::max(size.x, size.z);
  const float height = std::max(bounds.Min.y - ground, 0.0f);
  // Fades evenly with the gap below the box: 0.5 at a height of 1.5, and nothing from 3 upwards.
  const float opacity = std::clamp(1.0f - height / 3.0f, 0.0f, 1.0f);
  // Nudged the way the sun throws shadows, so that some of the spot shows beside the thing.
  const Vector3 sun = glm::normalize(SceneLighting::Active().SunDirection);
  // Sideways travel for each unit of drop, times the height of the centre: sun (0.6, -0.8, 0) and
  // a centre 2 up shift the spot 1.5 along x. The floor of 0.3 limits the shift when the sun is
  // low.
  const Vector2 lean = Vector2{sun.x, sun.z} / std::max(-sun.y, 0.3f) * std::max(bounds.Center().y - ground, 0.0f);
  const Vector3 centre{bounds.Center().x + lean.x, ground, bounds.Center().z + lean.y};
  Bounds area;
  area.Encapsulate(centre - Vector3(radius, 0.0f, radius));
  area.Encapsulate(centre + Vector3(radius, 0.01f, radius));
  if (opacity > 0.0f && frustum.Intersects(area)) Blobs.push_back({centre, radius, opacity});
}

void RenderList::Group(std::vector<Item>& items, std::vector<DrawBatch>& batches, bool sortByDistance) {
  if (sortByDistance) {
    // Farthest first, since blending needs what lies behind to be drawn already; only neighbours
    // that share mesh and material then join a batch.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.Distance > b.Distance; });
  } else {
    // Which address comes first does not matter; sorting by it brings equal material and mesh
    // pairs together, for the fewest batches.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      const Material* ma = a.Renderer->SharedMaterial().get();
      const Material* mb = b.Renderer->SharedMaterial().get();
      return ma != mb ? ma < mb : a.Renderer->MeshSource().get() < b.Renderer->MeshSource().get();
    });
  }
  for (const Item& item : items) {
    const MeshAsset* mesh = item.Renderer->MeshSource().get();
    const Material* surface = item.Renderer->SharedMaterial().get();
    // A batch starts where the pair changes: items A, A, B on an empty list give A from 0 with 2
    // and B from 2 with 1.
    if (batches.empty() || batches.back().Mesh != mesh || batches.back().Surface != surface) {
      batches.push_back({mesh, surface, static_cast<std::uint32_t>(Instances.size()), 0});
    }
    Instances.push_back({item.Model, item.Renderer->Tint.ToVector()});
    ++batches.back().Count;
  }
}

void RenderList::CollectShadowCasters(const World& world, const Matrix4& lightViewProjection) {
  Casters.clear();
  // The camera's items are already grouped by now, so their scratch list can be used again.
  _opaque.clear();
  const Frustum frustum(lightViewProjection);
  for (const MeshRenderer* renderer : EnabledList<MeshRenderer>::Items()) {
    if (!renderer->CanDraw() || &renderer->GetWorld() != &world || renderer->Shadows != ShadowMode::Cast) continue;
    if (renderer->SharedMaterial()->Blend != BlendMode::Opaque) continue;
    const Matrix4 model = renderer->GetTransform().LocalToWorld();
    if (frustum.Intersects(renderer->MeshSource()->LocalBounds().Transformed(model))) {
      // Distance is left at 0 because opaque grouping does not read it.
      _opaque.push_back({renderer, model, 0.0f});
    }
  }
  Group(_opaque, Casters, false);
}

}  // namespace Gearvolt
