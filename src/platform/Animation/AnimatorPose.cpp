/*
 * Turns the layers' running states into values on scene objects. Rebind finds the part behind each
 * controller binding and notes its rest value; Pose has SampleInto add up the clips of one layer
 * at a time, mixes the layers in order and passes the results to Apply. _bound runs parallel to
 * the controller's bindings, so one index serves both. Every kind of value travels as a Vector4,
 * which gives them a single blending path.
 */
#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/Animation/Animator.h"

namespace Gearvolt {
namespace {

/// The part at a path of child names ("Arm/Hand") below `root`, or null.
SceneObject* FindPart(SceneObject& root, const std::string& path) {
  // An empty path skips the loop and gives the root itself.
  Transform* at = &root.GetTransform();
  std::size_t begin = 0;
  while (at && begin < path.size()) {
    // The last name has no slash after it, so find gives npos and min cuts it to the size.
    // "Arm/Hand" yields [0, 3), then [4, 8), and begin = 9 ends the loop.
    const std::size_t end = std::min(path.find('/', begin), path.size());
    const std::string_view name(path.data() + begin, end - begin);
    Transform* found = nullptr;
    for (Transform* child : at->Children()) {
      if (child->Object().Name == name) {
        found = child;
        break;
      }
    }
    at = found;
    begin = end + 1;
  }
  return at ? &at->Object() : nullptr;
}

Vector4 AsVector(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

Vector4 RestOf(SceneObject& part, TrackTarget target) {
  const Transform& transform = part.GetTransform();
  switch (target) {
    case TrackTarget::Position:
      return {transform.LocalPosition(), 0.0f};
    case TrackTarget::Rotation:
      return AsVector(transform.LocalRotation());
    case TrackTarget::Scale:
      return {transform.LocalScale(), 0.0f};
    case TrackTarget::Active:
      return Vector4(part.ActiveSelf() ? 1.0f : 0.0f);
    case TrackTarget::Float:
      break;
  }
  return Vector4(0.0f);
}

}  // namespace

void Animator::Rebind() {
  // The flag is cleared and all slots start afresh, so earlier setters and driven marks are
  // dropped. Rest becomes whatever the part holds at this moment.
  _needsRebind = false;
  const auto& bindings = _controller->Bindings();
  _bound.assign(bindings.size(), Bound{});
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const AnimatorBinding& binding = bindings[i];
    Bound& bound = _bound[i];
    SceneObject* part = FindPart(Object(), binding.Path);
    bound.Part = part;
    // A binding whose part is not found keeps its slot, so indices still match; Apply skips it
    // later.
    if (!part) continue;
    bound.Rest = RestOf(*part, binding.Target);
    if (binding.Target != TrackTarget::Float) continue;
    for (const FloatBinding& given : _floatBindings) {
      if (given.Path == binding.Path && given.Property == binding.Property) {
        bound.Setter = given.Setter;
        bound.Rest = Vector4(given.Rest);
      }
    }
    // A setter given for this path and property takes precedence over components on the part.
    if (bound.Setter) continue;
    for (const auto& component : part->Components()) {
      if (auto* floats = dynamic_cast<AnimatedFloats*>(component.get())) {
        bound.Floats = floats;
        bound.Rest = Vector4(floats->AnimatedFloat(binding.PropertyHash));
        break;
      }
    }
  }
}

void Animator::SampleInto(int layer, int state, double time, float weight) {
  const AnimatorState& s = StateAt(layer, state);
  const AnimationClip& clip = *s.Clip;
  // Time counts in clip lengths: 2.25 in a loop becomes 0.25, which is 0.5 seconds of a two-second
  // clip. A clip that does not loop holds its last pose past 1.
  const double wrapped = clip.Loop() ? time - std::floor(time) : std::clamp(time, 0.0, 1.0);
  const auto seconds = static_cast<float>(wrapped * clip.Length());
  const auto& tracks = clip.Tracks();
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    Bound& bound = _bound[static_cast<std::size_t>(s.TrackBindings[t])];
    Vector4 value = tracks[t].Sample(seconds);
    if (tracks[t].EulerKeys) value = AsVector(FromEuler(Vector3(value)));
    // A quaternion and its negative are the same rotation, but adding them with opposite signs
    // would cancel out. Flipping the second keeps the blend on the shorter way round.
    if (tracks[t].Target == TrackTarget::Rotation && bound.LayerWeight > 0.0f && glm::dot(bound.Layer, value) < 0.0f)
      value = -value;
    bound.Layer += value * weight;
    bound.LayerWeight += weight;
  }
}

void Animator::Pose() {
  for (Bound& bound : _bound) {
    // The previous frame's mark is kept so that a value no clip drives any longer can be put back
    // to rest below.
    bound.DrivenBefore = bound.Driven;
    bound.Driven = false;
    bound.Pose = bound.Rest;
  }
  for (std::size_t l = 0; l < _layers.size(); ++l) {
    const LayerRun& run = _layers[l];
    const int layer = static_cast<int>(l);
    for (Bound& bound : _bound) {
      bound.Layer = Vector4(0.0f);
      bound.LayerWeight = 0.0f;
    }
    // Fade 0.05 of 0.2 seconds gives 0.25, so the current state is sampled at 0.75 and the next at
    // 0.25. Without a next state the division is not made.
    const float fade = run.Next >= 0 ? std::clamp(run.Fade / run.FadeDuration, 0.0f, 1.0f) : 0.0f;
    SampleInto(layer, run.State, run.Time, 1.0f - fade);
    if (run.Next >= 0) SampleInto(layer, run.Next, run.NextTime, fade);
    const float weight = _controller->Layers()[l].Weight;
    for (Bound& bound : _bound) {
      // A binding this layer does not touch keeps what the layers before it produced.
      if (bound.LayerWeight <= 0.0f) continue;
      // A part only one side of a fade drives is faded to or from its rest.
      const Vector4 value = bound.Layer + bound.Rest * std::max(0.0f, 1.0f - bound.LayerWeight);
      // Each layer pulls the result so far towards its own value: with rest 0, a first layer of 10
      // at weight 1 gives 10, and a second of 20 at weight 0.5 gives 15.
      bound.Pose =
          bound.Driven ? bound.Pose + (value - bound.Pose) * weight : bound.Rest + (value - bound.Rest) * weight;
      bound.Driven = true;
    }
  }
  const auto& bindings = _controller->Bindings();
  for (std::size_t i = 0; i < _bound.size(); ++i) {
    Bound& bound = _bound[i];
    if (bound.Driven) {
      Apply(bound, bindings[i], bound.Pose);
    } else if (bound.DrivenBefore) {
      // Rest is written just once after driving stops; from then on the value is left alone, so
      // other code can change it.
      Apply(bound, bindings[i], bound.Rest);
    }
  }
}

void Animator::Apply(Bound& bound, const AnimatorBinding& binding, Vector4 value) {
  SceneObject* part = bound.Part.Get();
  if (!part) return;
  Transform& transform = part->GetTransform();
  switch (binding.Target) {
    case TrackTarget::Position:
      transform.SetLocalPosition(Vector3(value));
      break;
    case TrackTarget::Rotation: {
      const float length = glm::length(value);
      // A weighted sum of unit quaternions is shorter than one, so it is scaled back. Near zero
      // there is no direction left, and the old rotation stays.
      if (length > 1e-6f) transform.SetLocalRotation(Quaternion(value.w, value.x, value.y, value.z) / length);
      break;
    }
    case TrackTarget::Scale:
      transform.SetLocalScale(Vector3(value));
      break;
    case TrackTarget::Active:
      // A blended flag switches at the halfway point, and SetActive is called only on a real
      // change.
      if ((value.x >= 0.5f) != part->ActiveSelf()) part->SetActive(value.x >= 0.5f);
      break;
    case TrackTarget::Float:
      if (bound.Setter) {
        bound.Setter(value.x);
      } else if (bound.Floats) {
        bound.Floats->SetAnimatedFloat(binding.PropertyHash, value.x);
      }
      break;
  }
}

}  // namespace Gearvolt
