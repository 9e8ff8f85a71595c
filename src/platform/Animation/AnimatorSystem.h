#pragma once
/// The world's enabled animators, advanced once a frame in the Animate stage.

#include <vector>

#include "platform/Scene/World.h"

namespace Gearvolt {

class Animator;

class AnimatorSystem final : public WorldExtension {
 public:
  explicit AnimatorSystem(World& world);
  ~AnimatorSystem() override;

  static AnimatorSystem& Of(World& world) { return world.Extension<AnimatorSystem>(); }

  void Add(Animator& animator);
  /// Safe while the animators are being advanced.
  void Remove(Animator& animator);
  [[nodiscard]] int Count() const;

 private:
  void Advance(float seconds);

  World& _world;
  std::vector<Animator*> _animators;  // null where one left during an advance
  int _systemId;
  bool _advancing = false;
};

}  // namespace Gearvolt
