#pragma once
/// Making tweens: every kind the game plays, all with an out-quad ease unless told otherwise.
/// A static class; each call returns the new tween for chaining its settings.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/Core/Math.h"
#include "platform/Scene/Transform.h"
#include "platform/Tween/TweenRunner.h"

namespace Gearvolt {

enum class RotateMode {
  Shortest,   // the shortest way to the end rotation
  Beyond360,  // through the Euler angles as given, so 720 about Y turns twice
};

/// Settings of a shake: `Vibrato` changes of direction a second, each within `Randomness`
/// degrees of the opposite of the last.
struct ShakeSettings {
  Vector3 Strength{1.0f};
  int Vibrato = 10;
  float Randomness = 90.0f;
  bool FadeOut = true;
};

class Tweens {
 public:
  Tweens() = delete;

  static Tween Move(Transform& transform, Vector3 to, float duration);
  static Tween MoveLocal(Transform& transform, Vector3 to, float duration);
  static Tween Scale(Transform& transform, Vector3 to, float duration);
  static Tween Scale(Transform& transform, float to, float duration) { return Scale(transform, Vector3(to), duration); }
  /// To world Euler angles.
  static Tween Rotate(Transform& transform, Vector3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
  static Tween RotateLocal(Transform& transform, Vector3 degrees, float duration,
                           RotateMode mode = RotateMode::Shortest);
  /// Turns about the vertical axis only, until the forward faces `point`.
  static Tween LookAtYaw(Transform& transform, Vector3 point, float duration);
  /// Arcs to world `to`: `jumps` hops of height `power` while it moves.
  static Tween Jump(Transform& transform, Vector3 to, float power, int jumps, float duration);

  /// Swings out by `punch` and back, `vibrato` times, each backswing `elasticity` of the swing.
  static Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
  /// In local Euler degrees.
  static Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1.0f);
  /// Shakes the local position; its chance comes from the world's seed.
  static Tween ShakePosition(Transform& transform, float duration, ShakeSettings settings = {});
  /// Shakes the local rotation, strength in degrees.
  static Tween ShakeRotation(Transform& transform, float duration, ShakeSettings settings = {});
  /// Wobbles the local scale about where it stands, as a share of one.
  static Tween ShakeScale(Transform& transform, float duration, ShakeSettings settings = {});

  /// Any value through a getter and a setter: a float, a 2-, 3- or 4-vector (a colour).
  template <class V>
  static Tween To(TweenTarget target, std::function<V()> get, std::function<void(V)> set, V to, float duration);
  /// A property of a tracked target through its getter and setter: To(image, &Image::Alpha, &Image::SetAlpha, 0, 1).
  template <class T, class V>
  static Tween To(T& target, V (T::*get)() const, void (T::*set)(V), std::type_identity_t<V> to, float duration) {
    return To<V>(
        target, [&target, get] { return (target.*get)(); }, [&target, set](V v) { (target.*set)(v); }, to, duration);
  }

  /// A float such as an alpha, an image fill or a slider value.
  static Tween Fade(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration) {
    return To<float>(target, std::move(get), std::move(set), to, duration);
  }
  static Tween Fill(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration) {
    return To<float>(target, std::move(get), std::move(set), to, duration);
  }
  static Tween SliderValue(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float to,
                           float duration) {
    return To<float>(target, std::move(get), std::move(set), to, duration);
  }
  /// A rectangle's size.
  static Tween Size(TweenTarget target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                    float duration) {
    return To<Vector2>(target, std::move(get), std::move(set), to, duration);
  }

  /// Ends every tween of `target` in the current world; says how many there were.
  static int Kill(TweenTarget target, bool complete = false);
  [[nodiscard]] static int Count(TweenTarget target);

 private:
  template <class V>
  class ValueTrack;
  static Tween Play(World& world, TweenTarget target, std::unique_ptr<TweenTrack> track, float duration) {
    return TweenRunner::Of(world).Play(target, std::move(track), duration);
  }
};

/// Moves a value from where it was when the tween began to `to`.
template <class V>
class Tweens::ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<V()> get, std::function<void(V)> set, V to)
      : _get(std::move(get)), _set(std::move(set)), _to(to) {}
  void Begin() override { _from = _get(); }
  void Apply(float t, float, int cycle) override {
    const V step = _to - _from;
    _set(_from + step * (t + static_cast<float>(cycle)));
  }

 private:
  std::function<V()> _get;
  std::function<void(V)> _set;
  V _from{};
  V _to;
};

template <class V>
Tween Tweens::To(TweenTarget target, std::function<V()> get, std::function<void(V)> set, V to, float duration) {
  return Play(World::Current(), target, std::make_unique<ValueTrack<V>>(std::move(get), std::move(set), to), duration);
}

}  // namespace Gearvolt
