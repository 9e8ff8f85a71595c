/*
 * Makes the tweens that move, turn, scale, punch and shake a transform. A call builds getters and
 * setters that hold the transform by reference, wraps them in a track where plain interpolation is
 * not enough, and starts it with the transform as target. The tracks here read their start value
 * in Begin, after any delay, so they continue from wherever the transform is by then. The
 * references stay usable because the runner stops calling a track once its target is gone.
 */
#include "platform/Tween/Tweens.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/Core/Random.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

using Getter = std::function<Vector3()>;
using Setter = std::function<void(Vector3)>;

/// Turns from the rotation at the start to one chosen then, the shortest way.
class TurnTrack final : public TweenTrack {
 public:
  TurnTrack(std::function<Quaternion()> get, std::function<void(Quaternion)> set, std::function<Quaternion()> end)
      : _get(std::move(get)), _set(std::move(set)), _end(std::move(end)) {}
  void Begin() override {
    _from = _get();
    // Asked for at the start of play rather than on creation, so an end that depends on the
    // transform's position is current after a delay.
    _to = _end();
  }
  // glm blends nearly equal rotations linearly, which leaves them slightly off unit length, hence
  // the normalize. The cycle is ignored, so incremental loops repeat the same turn.
  void Apply(float t, float, int) override { _set(glm::normalize(glm::slerp(_from, _to, t))); }

 private:
  std::function<Quaternion()> _get;
  std::function<void(Quaternion)> _set;
  std::function<Quaternion()> _end;
  Quaternion _from = IdentityRotation;
  Quaternion _to = IdentityRotation;
};

/// Adds an offset that starts and ends at zero to the value the tween began at.
class OffsetTrack : public TweenTrack {
 public:
  OffsetTrack(Getter get, Setter set) : _get(std::move(get)), _set(std::move(set)) {}
  void Begin() override { _base = _get(); }
  // Writes the remembered base plus the offset, so other changes to this value during the tween
  // are overwritten, and two such tweens on one value do not add up.
  void Apply(float t, float, int) override { _set(_base + Offset(t)); }

 protected:
  virtual Vector3 Offset(float t) = 0;

 private:
  Getter _get;
  Setter _set;
  Vector3 _base{0.0f};
};

// Swings back and forth along one vector as a sine with `vibrato` half waves. The strength drops
// in steps, one per half wave, and the swings against the vector are scaled by the elasticity.
class PunchTrack final : public OffsetTrack {
 public:
  PunchTrack(Getter get, Setter set, Vector3 punch, int vibrato, float elasticity)
      : OffsetTrack(std::move(get), std::move(set)),
        _punch(punch),
        _swings(static_cast<float>(std::max(vibrato, 1))),
        _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

 protected:
  Vector3 Offset(float t) override {
    // The sine of a multiple of pi is not exactly zero in floats; returning zero puts the value
    // back precisely on its base.
    if (t >= 1.0f) return Vector3(0.0f);
    const float swing = std::floor(t * _swings);
    const float wave = std::sin(Pi * _swings * t);
    // With 4 swings and elasticity 0.5, t = 0.375 lies in swing 1, where the wave is -1: strength
    // is 3/4 * 0.5 = 0.375, so the offset is -0.375 of the punch. Elasticity 0 removes the
    // backward swings.
    const float strength = (_swings - swing) / _swings * (wave < 0.0f ? _elasticity : 1.0f);
    return _punch * wave * strength;
  }

 private:
  Vector3 _punch;
  float _swings;
  float _elasticity;
};

// Lays out its whole path of random points on construction and then just walks along it, so
// repeated loops shake in the same way.
class ShakeTrack final : public OffsetTrack {
 public:
  ShakeTrack(Getter get, Setter set, float duration, ShakeSettings settings, Random chance)
      : OffsetTrack(std::move(get), std::move(set)) {
    // A vibrato of 10 over 0.5 seconds gives 5 steps and so 6 points. At least one step is kept
    // because Offset needs two points; with just one, both are zero and nothing moves.
    const int steps = std::max(1, static_cast<int>(std::lround(static_cast<float>(settings.Vibrato) * duration)));
    const float spread = std::clamp(settings.Randomness, 0.0f, 180.0f) / 180.0f;
    Vector3 direction = chance.OnUnitSphere();
    _points.assign(static_cast<std::size_t>(steps) + 1, Vector3(0.0f));
    for (int i = 1; i < steps; ++i) {
      // Each point heads back from the last one, bent by a random vector: a randomness of 90 gives
      // spread 0.5, so that vector weighs as much as the reversal. The tiny constant keeps the sum
      // off zero, which could not be normalized, when the two cancel out.
      direction = glm::normalize(-direction + chance.OnUnitSphere() * (spread * 2.0f) + Vector3(1e-4f));
      // With 5 steps the inner points keep 0.8, 0.6, 0.4 and 0.2 of the strength.
      const float fade = settings.FadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(steps) : 1.0f;
      _points[static_cast<std::size_t>(i)] = direction * settings.Strength * fade;
    }
  }

 protected:
  Vector3 Offset(float t) override {
    const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(_points.size() - 1);
    // With 6 points, t = 0.5 lands at 2.5, halfway between points 2 and 3. The cap makes t = 1 use
    // the last pair, at its far end, instead of reading past the points.
    const auto step = std::min(static_cast<std::size_t>(at), _points.size() - 2);
    return glm::mix(_points[step], _points[step + 1], at - static_cast<float>(step));
  }

 private:
  std::vector<Vector3> _points;  // the offset at each change of direction, zero at both ends
};

// Eased progress drives the straight path while linear progress drives the height, so the hops
// take equal time whatever the ease.
class JumpTrack final : public TweenTrack {
 public:
  JumpTrack(Transform& transform, Vector3 to, float power, int jumps)
      : _transform(transform), _to(to), _power(power), _jumps(static_cast<float>(std::max(jumps, 1))) {}
  void Begin() override { _from = _transform.Position(); }
  void Apply(float t, float linear, int) override {
    Vector3 at = glm::mix(_from, _to, t);
    // Taking the absolute value turns every half wave into a hop upwards: 2 jumps at 0.25 give the
    // full `power`. The end is left out so that rounding cannot keep the landing off `_to`.
    if (linear < 1.0f) at.y += _power * std::abs(std::sin(Pi * _jumps * linear));
    _transform.SetPosition(at);
  }

 private:
  Transform& _transform;
  Vector3 _from{0.0f};
  Vector3 _to;
  float _power;
  float _jumps;
};

World& WorldOf(Transform& transform) { return transform.Object().GetWorld(); }

Getter LocalEuler(Transform& transform) {
  // Capturing a reference parameter refers to the transform itself, so the lambda may outlive this
  // call.
  return [&transform] { return transform.LocalEulerAngles(); };
}
Setter SetLocalEuler(Transform& transform) {
  return [&transform](Vector3 degrees) { transform.SetLocalEulerAngles(degrees); };
}

}  // namespace

Tween Tweens::Move(Transform& transform, Vector3 to, float duration) {
  return To<Vector3>(
      transform, [&transform] { return transform.Position(); }, [&transform](Vector3 v) { transform.SetPosition(v); },
      to, duration);
}

Tween Tweens::MoveLocal(Transform& transform, Vector3 to, float duration) {
  return To<Vector3>(
      transform, [&transform] { return transform.LocalPosition(); },
      [&transform](Vector3 v) { transform.SetLocalPosition(v); }, to, duration);
}

Tween Tweens::Scale(Transform& transform, Vector3 to, float duration) {
  return To<Vector3>(
      transform, [&transform] { return transform.LocalScale(); },
      [&transform](Vector3 v) { transform.SetLocalScale(v); }, to, duration);
}

Tween Tweens::Rotate(Transform& transform, Vector3 degrees, float duration, RotateMode mode) {
  // Here the angles are interpolated as plain numbers, so 720 degrees stays different from 0. As
  // quaternions the two are the same rotation, and the branch below takes the shortest way to it.
  if (mode == RotateMode::Beyond360) {
    return To<Vector3>(
        transform, [&transform] { return transform.EulerAngles(); },
        [&transform](Vector3 v) { transform.SetEulerAngles(v); }, degrees, duration);
  }
  return Play(WorldOf(transform), transform,
              std::make_unique<TurnTrack>([&transform] { return transform.Rotation(); },
                                          [&transform](Quaternion q) { transform.SetRotation(q); },
                                          [degrees] { return FromEuler(degrees); }),
              duration);
}

Tween Tweens::RotateLocal(Transform& transform, Vector3 degrees, float duration, RotateMode mode) {
  if (mode == RotateMode::Beyond360) {
    return To<Vector3>(transform, LocalEuler(transform), SetLocalEuler(transform), degrees, duration);
  }
  // Same choice as in Rotate, but on the local rotation, so a turning parent still carries the
  // object along.
  return Play(WorldOf(transform), transform,
              std::make_unique<TurnTrack>([&transform] { return transform.LocalRotation(); },
                                          [&transform](Quaternion q) { transform.SetLocalRotation(q); },
                                          [degrees] { return FromEuler(degrees); }),
              duration);
}

Tween Tweens::LookAtYaw(Transform& transform, Vector3 point, float duration) {
  // Replaces just the yaw and keeps the other two angles. It runs when play begins and so aims
  // from the position at that time; `point` is a copy, so a moving goal is not followed.
  auto facing = [&transform, point] {
    const Vector3 euler = transform.EulerAngles();
    return FromEuler({euler.x, Yaw(point - transform.Position()), euler.z});
  };
  return Play(WorldOf(transform), transform,
              std::make_unique<TurnTrack>([&transform] { return transform.Rotation(); },
                                          [&transform](Quaternion q) { transform.SetRotation(q); }, facing),
              duration);
}

Tween Tweens::Jump(Transform& transform, Vector3 to, float power, int jumps, float duration) {
  return Play(WorldOf(transform), transform, std::make_unique<JumpTrack>(transform, to, power, jumps), duration);
}

Tween Tweens::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  // Works on the local position, so the object still follows a moving parent while it swings.
  auto track = std::make_unique<PunchTrack>([&transform] { return transform.LocalPosition(); },
                                            [&transform](Vector3 v) { transform.SetLocalPosition(v); }, punch, vibrato,
                                            elasticity);
  return Play(WorldOf(transform), transform, std::move(track), duration);
}

Tween Tweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  auto track =
      std::make_unique<PunchTrack>([&transform] { return transform.LocalScale(); },
                                   [&transform](Vector3 v) { transform.SetLocalScale(v); }, punch, vibrato, elasticity);
  return Play(WorldOf(transform), transform, std::move(track), duration);
}

Tween Tweens::PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  // Swings the Euler angles themselves, so `punch` is in degrees for each axis.
  auto track =
      std::make_unique<PunchTrack>(LocalEuler(transform), SetLocalEuler(transform), punch, vibrato, elasticity);
  return Play(WorldOf(transform), transform, std::move(track), duration);
}

Tween Tweens::ShakePosition(Transform& transform, float duration, ShakeSettings settings) {
  // `duration` goes to the track as well, where it sets how many points the path has; the random
  // source is used up during this call.
  auto track = std::make_unique<ShakeTrack>([&transform] { return transform.LocalPosition(); },
                                            [&transform](Vector3 v) { transform.SetLocalPosition(v); }, duration,
                                            settings, WorldOf(transform).NewRandom());
  return Play(WorldOf(transform), transform, std::move(track), duration);
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, ShakeSettings settings) {
  // The strength is in degrees here, since the offsets are added to Euler angles.
  auto track = std::make_unique<ShakeTrack>(LocalEuler(transform), SetLocalEuler(transform), duration, settings,
                                            WorldOf(transform).NewRandom());
  return Play(WorldOf(transform), transform, std::move(track), duration);
}

Tween Tweens::ShakeScale(Transform& transform, float duration, ShakeSettings settings) {
  // The offsets differ by axis, so the shake also distorts the proportions.
  auto track = std::make_unique<ShakeTrack>([&transform] { return transform.LocalScale(); },
                                            [&transform](Vector3 v) { transform.SetLocalScale(v); }, duration, settings,
                                            WorldOf(transform).NewRandom());
  return Play(WorldOf(transform), transform, std::move(track), duration);
}

// A target carries a key but no world, so this looks in the current one; tweens started on a
// transform of another world are not found.
int Tweens::Kill(TweenTarget target, bool complete) { return TweenRunner::Of(World::Current()).Kill(target, complete); }

int Tweens::Count(TweenTarget target) { return TweenRunner::Of(World::Current()).Count(target); }

}  // namespace Gearvolt
