#pragma once
/// Chevrons on the floor round the local robot, each turned toward an enemy that is out of the
/// picture, nearest first: the player always knows which way the fight is.

#include <functional>
#include <vector>

#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

struct EnemyPointerDesign {
  /// The chevrons, one for each enemy out of view while there are enough; each points along +Z.
  std::vector<Handle<SceneObject>> Pointers{};
  /// How far from the robot's middle they lie.
  float Radius = 2.0f;
  /// Whether a point of the world is on the player's screen now.
  std::function<bool(Vector3)> InView{};
};

class EnemyPointers final : public Component, public Designed<EnemyPointerDesign> {
 public:
  /// The enemies out of view, nearest first, as seen from `self` of `team`.
  struct Target {
    Vector3 At;
    float Distance;
  };

 protected:
  void LateUpdate() override;

 private:
  std::vector<Target> OutOfView(Vector3 self, int team) const;
  void Show(std::size_t count, const std::vector<Target>& targets, Vector3 self);
};

}  // namespace Gearvolt
