/*
 * Takes six inward-facing planes from a view-projection matrix and tests boxes and points against
 * them; a negative distance to one plane is enough to reject.
 */
#include "platform/Graphics/Frustum.h"

namespace Gearvolt {

Frustum::Frustum(const Matrix4& m) {
  // glm indexes as m[column][row], so a row is gathered across the four columns.
  const Vector4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
  const Vector4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
  const Vector4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
  const Vector4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
  // Clip x >= -w becomes dot(row3 + row0, p) >= 0, and x <= w becomes row3 - row0; y and z follow
  // alike.
  _planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (Vector4& plane : _planes) plane /= glm::length(Vector3(plane));
}

bool Frustum::Intersects(const Bounds& box) const {
  if (box.IsEmpty()) return false;
  for (const Vector4& plane : _planes) {
    // The corner farthest along the plane's normal.
    const Vector3 far{plane.x >= 0.0f ? box.Max.x : box.Min.x, plane.y >= 0.0f ? box.Max.y : box.Min.y,
                      plane.z >= 0.0f ? box.Max.z : box.Min.z};
    if (glm::dot(Vector3(plane), far) + plane.w < 0.0f) return false;
  }
  return true;
}

bool Frustum::Contains(Vector3 point) const {
  for (const Vector4& plane : _planes) {
    if (glm::dot(Vector3(plane), point) + plane.w < 0.0f) return false;
  }
  return true;
}

}  // namespace Gearvolt
