#pragma once
/// Composes one mesh from kit parts, each with its own colour and place, so that a whole prop
/// or robot part draws in one call.

#include "platform/Graphics/Mesh.h"

namespace Gearvolt {

/// Where a part sits in the model: position, Euler angles in degrees, scale.
struct Placement {
  Vector3 Position{0.0f};
  Vector3 Rotation{0.0f};
  Vector3 Scale{1.0f};

  [[nodiscard]] Matrix4 ToMatrix() const;
};

class ModelBuilder {
 public:
  /// Adds a part painted `color`; a `glow` of 1 makes it shine.
  ModelBuilder& Add(Mesh part, Color color, const Placement& at = {}, float glow = 0.0f);
  /// Adds the part and its mirror image across the model's X = 0 plane.
  ModelBuilder& AddMirrored(const Mesh& part, Color color, const Placement& at = {}, float glow = 0.0f);
  /// Adds a finished model (keeping its colours) at a place.
  ModelBuilder& AddModel(const Mesh& model, const Placement& at = {});

  [[nodiscard]] const Mesh& Peek() const { return _mesh; }
  [[nodiscard]] Mesh Build() && { return std::move(_mesh); }
  [[nodiscard]] Mesh Build() const& { return _mesh; }

 private:
  Mesh _mesh;
};

}  // namespace Gearvolt
