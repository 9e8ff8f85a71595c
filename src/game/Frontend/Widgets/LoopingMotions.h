#pragma once
/// Small motions that objects of the menus and matches repeat for ever: a scrolling tiled
/// picture, a breathing "loading" text, a bobbing pointer, a hop, a steady spin.

#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct ImageScrollerDesign {
  float _ySpeed = 0.0f;
  float _xSpeed = 0.1f;
};

/// Moves its image's texture rectangle each frame, keeping its size, so a tiled picture scrolls.
class ImageScroller final : public Component, public Designed<ImageScrollerDesign> {
 protected:
  void Awake() override { _rawImage = Get<Image>(); }
  void LateUpdate() override;

 private:
  Handle<Image> _rawImage;
};

struct PlayLoadingTextAnimationDesign {
  float _animationSpeed = 0.6f;
  float _minFadeValue = 0.35f;
  Handle<Label> _loadingTxt;
};

class PlayLoadingTextAnimation final : public Component, public Designed<PlayLoadingTextAnimationDesign> {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct PositionYoyoDesign {
  Handle<RectTransform> _targetRectTransform;
  float _periodTime = 0.6f;
};

/// Glides to where its target stands and back, for ever, at an even speed.
class UIAnimationPositionTransformYoyo final : public Component, public Designed<PositionYoyoDesign> {
 protected:
  void Awake() override { _rectTransform = Get<RectTransform>(); }
  void Start() override;

 private:
  Routine GlideOnceLaidOut();
  Handle<RectTransform> _rectTransform;
};

struct JumpLoopDesign {
  float _jumpSpeed = 0.5f;
  float _jumpDistance = 0.3f;
};

/// Rises by `_jumpDistance` and settles back, for ever.
class JumpLoop final : public Component, public Designed<JumpLoopDesign> {
 protected:
  void OnEnable() override;
};

struct RotateDesign {
  float _rotateSpeed = 90.0f;  // degrees a second
};

class RotateThisX final : public Component, public Designed<RotateDesign> {
 protected:
  void Update() override;
};

class RotateThisY final : public Component, public Designed<RotateDesign> {
 protected:
  void Update() override;
};

}  // namespace Gearvolt
