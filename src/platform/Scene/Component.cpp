/*
 * Keeps a component's enabled flag and event subscriptions in step with the world, and hands
 * routine calls to the world's runner. A subscription carries its own attach and detach closures
 * and an Attached flag, so it can be switched on and off without knowing the event's type. The
 * world is reached through `_object`, which SceneObject sets only after construction, so a
 * component's constructor can't use these calls.
 */
#include "platform/Scene/Component.h"

#include <algorithm>

#include "platform/Scene/RoutineRunner.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

World& Component::GetWorld() const { return _object->GetWorld(); }

void Component::SetEnabled(bool enabled) {
  if (enabled == _enabled) return;
  _enabled = enabled;
  // Before creation or on an inactive object only the flag changes; SceneObject::ApplyActivation
  // reads it when the object becomes active.
  if (!_created || _destroying || !_object->ActiveInHierarchy()) return;
  if (enabled) {
    GetWorld().Enable(*this);
  } else {
    GetWorld().Disable(*this);
  }
}

Component::~Component() { DropSubscriptions(); }

void Component::FixedUpdate() { GetWorld().Lacks(*this, UpdatePass::FixedUpdate); }

void Component::Update() { GetWorld().Lacks(*this, UpdatePass::Update); }

void Component::LateUpdate() { GetWorld().Lacks(*this, UpdatePass::LateUpdate); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) { GetWorld().Routines().Stop(routine); }

void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }

bool Component::IsRunning(RoutineHandle routine) const { return GetWorld().Routines().IsRunning(routine); }

void Component::AddSubscription(Subscription subscription) {
  if (_destroying) return;
  // A null Source, which the function overload of Listen passes, never counts as repeated: its
  // handlers are told apart by tag.
  const bool repeated = subscription.Source && std::any_of(_subscriptions.begin(), _subscriptions.end(), [&](auto& s) {
                          return s.Source == subscription.Source && s.Method == subscription.Method;
                        });
  if (repeated) return;
  _subscriptions.push_back(std::move(subscription));
  Subscription& added = _subscriptions.back();
  if (!added.WhileEnabled || _live) {
    added.Attached = true;
    added.Attach();
  }
}

void Component::SetLiveSubscriptions(bool live) {
  for (Subscription& subscription : _subscriptions) {
    // The closures hold a plain reference to the event, so neither may run once its lifetime has
    // expired.
    if (!subscription.WhileEnabled || subscription.Attached == live || subscription.Lifetime.expired()) continue;
    subscription.Attached = live;
    if (live) {
      subscription.Attach();
    } else {
      subscription.Detach();
    }
  }
}

void Component::DropSubscriptions() {
  // The list is emptied before the first Detach, so a nested call finds nothing to detach twice.
  std::vector<Subscription> dropped;
  dropped.swap(_subscriptions);
  for (Subscription& subscription : dropped) {
    if (subscription.Attached && !subscription.Lifetime.expired()) subscription.Detach();
  }
}

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroying && _object->ActiveInHierarchy(); }

}  // namespace Gearvolt
