#pragma once
/// Baked test scenes, and Detour's answer on the same mesh to check ours against.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NavBake.h"
#include "platform/Navigation/NavQuery.h"

namespace Gearvolt {

/// A 20 m square floor with its top at y = 0, plus `more` (a scene description's lines).
inline std::shared_ptr<const NavMesh> Bake(const std::string& more) {
  std::string error;
  const auto scene = ReadNavScene("agent 0.4 2 0.4\ncell 0.1 0.05\nground 0 -0.5 0 20 1 20\n" + more, error);
  EXPECT_TRUE(scene) << error;
  if (!scene) return nullptr;
  const auto mesh = BakeNavMesh(*scene, error);
  EXPECT_TRUE(mesh) << error;
  return mesh ? std::make_shared<const NavMesh>(*mesh) : nullptr;
}

/// Detour's straight path over the same polygons, from and to the same points.
class DetourReference {
 public:
  explicit DetourReference(const NavMesh& mesh);
  ~DetourReference();
  DetourReference(const DetourReference&) = delete;
  DetourReference& operator=(const DetourReference&) = delete;

  /// Length of Detour's path, or a negative number when it finds none.
  [[nodiscard]] float PathLength(Vector3 start, Vector3 end) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace Gearvolt
