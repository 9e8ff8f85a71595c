#pragma once
/// Draws a mesh with a material at its object's transform.

#include <memory>

#include "platform/Graphics/Material.h"
#include "platform/Graphics/Mesh.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {

/// How a thing darkens the ground: not at all, with a soft spot below it, or with a real shadow
/// where the quality allows (a spot otherwise).
enum class ShadowMode : std::uint8_t { None, Blob, Cast };

class MeshRenderer final : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<MeshAsset> mesh, std::shared_ptr<Material> material)
      : _mesh(std::move(mesh)), _material(std::move(material)) {}

  [[nodiscard]] const std::shared_ptr<MeshAsset>& MeshSource() const { return _mesh; }
  void SetMesh(std::shared_ptr<MeshAsset> mesh) { _mesh = std::move(mesh); }
  /// The material this renderer may share with others.
  [[nodiscard]] const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  /// Replaces the material; a copy of its own that the renderer held is let go.
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
  }
  /// This renderer's own copy of its material, made on first call; changing it changes no other.
  Material& OwnMaterial();

  ShadowMode Shadows = ShadowMode::Cast;
  /// Radius of the blob shadow in metres; 0 takes it from the mesh's footprint.
  float BlobRadius = 0.0f;
  /// Multiplies the material colour for this renderer alone, without a material of its own.
  Color Tint = Color::White();

  /// The box around the mesh in the world; builds the mesh if it was not yet.
  [[nodiscard]] Bounds WorldBounds() const;
  [[nodiscard]] bool CanDraw() const { return _mesh && _material; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<MeshAsset> _mesh;
  std::shared_ptr<Material> _material;
  bool _ownsMaterial = false;
};

}  // namespace Gearvolt
