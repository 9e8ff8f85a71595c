/*
 * Some motions here advance by frame time, and the others are endless tweens that swing between
 * two values. The frame-driven ones need no setup beyond their design values. The tweened ones
 * read their starting value when they begin, so the glide waits a frame for the layout before it
 * measures.
 */
#include "game/Frontend/Widgets/LoopingMotions.h"

#include "platform/Scene/World.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void ImageScroller::LateUpdate() {
  if (!_rawImage) return;
  const Vector2 step = Vector2(_xSpeed, _ySpeed) * GetWorld().Time().DeltaTime;
  Vector4& uv = _rawImage->Uv;
  // Both corners move by the same step, which keeps the rectangle's size: at speed 0.1 a frame of
  // 0.02 seconds shifts it by 0.002.
  uv = {uv.x + step.x, uv.y + step.y, uv.z + step.x, uv.w + step.y};
}

void PlayLoadingTextAnimation::OnEnable() {
  if (!_loadingTxt) return;
  Label& label = *_loadingTxt;
  Tweens::Kill(label);
  Tweens::Fade(
      label, [&label] { return label.Tint.A; }, [&label](float a) { label.Tint.A = a; }, _minFadeValue, _animationSpeed)
      .SetLoops(-1, LoopType::Yoyo);
}

void PlayLoadingTextAnimation::OnDisable() {
  // The loop has no end of its own, so it is stopped here.
  if (_loadingTxt) Tweens::Kill(*_loadingTxt);
}

void UIAnimationPositionTransformYoyo::Start() { StartRoutine(GlideOnceLaidOut()); }

Routine UIAnimationPositionTransformYoyo::GlideOnceLaidOut() {
  co_await NextFrame();  // both rectangles have been laid out by now
  if (!_rectTransform || !_targetRectTransform) co_return;
  RectTransform& self = *_rectTransform;
  // Turns screen distance into the rectangle's own units: 200 pixels at a scale of 2 become 100.
  // The floor avoids dividing by zero.
  const float unit = std::max(self.UnitScale(), 1e-6f);
  const Vector2 offset = (_targetRectTransform->ScreenRect().Center() - self.ScreenRect().Center()) / unit;
  Tweens::To<Vector2>(
      self, [&self] { return self.Position; }, [&self](Vector2 p) { self.Position = p; }, self.Position + offset,
      _periodTime)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Yoyo);
}

void JumpLoop::OnEnable() {
  Transform& transform = GetTransform();
  Tweens::To<float>(
      transform, [&transform] { return transform.LocalPosition().y; },
      [&transform](float y) {
        // Reads the position afresh on each step, so changes made elsewhere to x and z survive.
        Vector3 at = transform.LocalPosition();
        at.y = y;
        transform.SetLocalPosition(at);
      },
      transform.LocalPosition().y + _jumpDistance, _jumpSpeed)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Yoyo);
}

void RotateThisX::Update() { GetTransform().Rotate({_rotateSpeed * GetWorld().Time().DeltaTime, 0.0f, 0.0f}); }

void RotateThisY::Update() { GetTransform().Rotate({0.0f, _rotateSpeed * GetWorld().Time().DeltaTime, 0.0f}); }

}  // namespace Gearvolt
