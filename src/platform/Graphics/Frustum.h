#pragma once
/// The six planes of a camera's view, for dropping what cannot be seen.

#include <array>

#include "platform/Graphics/Mesh.h"

namespace Gearvolt {

class Frustum {
 public:
  /// From a projection times view matrix with clip depth -w..w.
  explicit Frustum(const Matrix4& viewProjection);

  /// False only when the box lies wholly outside one plane; boxes near a corner may pass.
  [[nodiscard]] bool Intersects(const Bounds& box) const;
  [[nodiscard]] bool Contains(Vector3 point) const;

 private:
  std::array<Vector4, 6> _planes;  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace Gearvolt
