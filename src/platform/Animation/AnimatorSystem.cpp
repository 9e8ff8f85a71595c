/*
 * Keeps a world's animators in a list and advances them in that order from a system in the Animate
 * stage. An event handler may add or remove animators during the loop, so removal then only
 * empties the slot, and the empty slots are swept out afterwards.
 */
#include "platform/Animation/AnimatorSystem.h"

#include <algorithm>

#include "platform/Animation/Animator.h"

namespace Gearvolt {

AnimatorSystem::AnimatorSystem(World& world)
    : _world(world), _systemId(world.AddSystem(Stage::Animate, [this](float seconds) { Advance(seconds); })) {}

// The registered callback captures this object, so it must be gone before the object is.
AnimatorSystem::~AnimatorSystem() { _world.RemoveSystem(_systemId); }

void AnimatorSystem::Add(Animator& animator) {
  if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) _animators.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
  auto at = std::find(_animators.begin(), _animators.end(), &animator);
  if (at == _animators.end()) return;
  // Erasing here would shift the later animators down, and the loop would skip one.
  if (_advancing) {
    *at = nullptr;
  } else {
    _animators.erase(at);
  }
}

int AnimatorSystem::Count() const {
  return static_cast<int>(std::count_if(_animators.begin(), _animators.end(), [](Animator* a) { return a; }));
}

void AnimatorSystem::Advance(float seconds) {
  _advancing = true;
  // Animators enabled by an event handler join next frame.
  const std::size_t count = _animators.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animator* animator = _animators[i];
    if (animator && animator->IsActiveAndEnabled() && !animator->IsBeingDestroyed()) animator->Advance(seconds);
  }
  _advancing = false;
  std::erase(_animators, nullptr);
}

}  // namespace Gearvolt
