/*
 * Gathers parts into one mesh, painting each before it is appended under its placement's matrix.
 */
#include "platform/Graphics/ModelBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Gearvolt {

Matrix4 Placement::ToMatrix() const {
  // Applied right to left: scale, then rotation, then the move, so the position is neither scaled
  // nor turned.
  return glm::translate(Matrix4(1.0f), Position) * glm::mat4_cast(FromEuler(Rotation)) *
         glm::scale(Matrix4(1.0f), Scale);
}

ModelBuilder& ModelBuilder::Add(Mesh part, Color color, const Placement& at, float glow) {
  part.Paint(color, glow);
  _mesh.Append(part, at.ToMatrix());
  return *this;
}

ModelBuilder& ModelBuilder::AddMirrored(const Mesh& part, Color color, const Placement& at, float glow) {
  Add(part, color, at, glow);
  const Matrix4 mirror = glm::scale(Matrix4(1.0f), Vector3{-1.0f, 1.0f, 1.0f});
  Mesh painted = part;
  painted.Paint(color, glow);
  // Mirroring comes after placing, so a part at x = 2 gets its twin at x = -2.
  _mesh.Append(painted, mirror * at.ToMatrix());
  return *this;
}

ModelBuilder& ModelBuilder::AddModel(const Mesh& model, const Placement& at) {
  _mesh.Append(model, at.ToMatrix());
  return *this;
}

}  // namespace Gearvolt
