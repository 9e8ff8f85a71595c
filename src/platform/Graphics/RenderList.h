#pragma once
/// What one camera sees this frame, culled and grouped so that like meshes draw in one call.
/// Its vectors keep their room from frame to frame.

#include <cstdint>
#include <vector>

#include "platform/Graphics/Camera.h"
#include "platform/Graphics/Frustum.h"
#include "platform/Graphics/MeshRenderer.h"

namespace Gearvolt {

struct DrawInstance {
  Matrix4 Model{1.0f};
  Vector4 Tint{1.0f};
};

/// Instances [First, First + Count) of one mesh with one material.
struct DrawBatch {
  const MeshAsset* Mesh = nullptr;
  const Material* Surface = nullptr;
  std::uint32_t First = 0;
  std::uint32_t Count = 0;
};

/// A soft dark spot on the ground under something.
struct BlobShadow {
  Vector3 Position{0.0f};
  float Radius = 0.5f;
  float Opacity = 1.0f;
};

class RenderList {
 public:
  /// Gathers what `camera` sees in its world. Casters get a blob shadow when `blobsForCasters`.
  void Collect(const Camera& camera, float aspect, bool blobsForCasters);
  /// Gathers every shadow caster of `world` inside the light's view; call after Collect.
  void CollectShadowCasters(const World& world, const Matrix4& lightViewProjection);

  std::vector<DrawInstance> Instances;
  std::vector<DrawBatch> Opaque;
  /// Far to near.
  std::vector<DrawBatch> Transparent;
  std::vector<BlobShadow> Blobs;
  std::vector<DrawBatch> Casters;
  int Visible = 0;
  int Culled = 0;

 private:
  struct Item {
    const MeshRenderer* Renderer;
    Matrix4 Model;
    float Distance;
  };
  void AddBlob(const MeshRenderer& renderer, const Bounds& bounds, const Frustum& frustum, float ground);
  void Group(std::vector<Item>& items, std::vector<DrawBatch>& batches, bool sortByDistance);

  std::vector<Item> _opaque;
  std::vector<Item> _transparent;
};

}  // namespace Gearvolt
