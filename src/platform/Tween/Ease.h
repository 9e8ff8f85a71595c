#pragma once
/// The shapes a tween can follow from start to end.

namespace Gearvolt {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Count,
};

/// Progress along `ease` at time `t` in [0, 1]: 0 at the start and 1 at the end; back and
/// elastic shapes overshoot in between.
float ApplyEase(Ease ease, float t);

}  // namespace Gearvolt
