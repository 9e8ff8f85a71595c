/*
 * Switches the menu scene between its main view and the hangar and, in a separate component, turns
 * a camera rig from one pair of targets to another. Awake records the podium's position and scale,
 * which the return to the menu tweens back to, so it has to run before the podium is altered. Each
 * switch stops the podium's running tweens before starting new ones, then punches its own
 * backdrop.
 */
#include "game/Frontend/Menu/MainMenuWorldManager.h"

#include "game/Data/Events/HangarEvents.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

MainMenuWorldManager::MainMenuWorldManager(const MainMenuWorldDesign& design, MainMenuWorldParts parts)
    : _parts(std::move(parts)) {
  static_cast<MainMenuWorldDesign&>(*this) = design;
}

void MainMenuWorldManager::Awake() {
  if (SceneObject* podium = _parts._podiumTransform.Get()) {
    _podiumDefaultPosition = podium->GetTransform().Position();
    _mainMenuScale = podium->GetTransform().LossyScale();
  }
}

void MainMenuWorldManager::OnMainMenuStateBegin() {
  if (CameraRig* rig = _parts._virtualCamera.Get()) rig->SetEnabled(true);
  HangarEvents::OnItemPanelChanged.Raise();
  if (SceneObject* podium = _parts._podiumTransform.Get()) {
    Tweens::Kill(podium->GetTransform());
    Tweens::Move(podium->GetTransform(), _podiumDefaultPosition, _moveDuration);
    Tweens::Scale(podium->GetTransform(), _mainMenuScale, _moveDuration);
  }
  Punch(_parts._mainMenuBG);
}

void MainMenuWorldManager::OnHangarStateBegin() {
  // The rig goes off before the camera is placed, because while enabled it drives the camera and
  // would override the position set here.
  if (CameraRig* rig = _parts._virtualCamera.Get()) rig->SetEnabled(false);
  if (SceneObject* camera = _parts._camera.Get()) {
    camera->GetTransform().SetPositionAndRotation(_cameraHangarPosition, FromEuler(_cameraHangarAngles));
  }
  if (SceneObject* podium = _parts._podiumTransform.Get()) {
    Tweens::Kill(podium->GetTransform());
    // The target is a fixed scale, not a factor, so entering the hangar twice does not grow the
    // podium further.
    Tweens::Scale(podium->GetTransform(), 1.25f, _moveDuration);
  }
  Punch(_parts._hangarBG);
}

void MainMenuWorldManager::Punch(const Handle<SceneObject>& backdrop) {
  SceneObject* shown = backdrop.Get();
  if (!shown) return;
  // Ended where it rests, so that a quick switch back never leaves the backdrop swollen.
  Tweens::Kill(shown->GetTransform(), true);
  Tweens::PunchScale(shown->GetTransform(), _punch, _punchDuration, _punchVibrato, _punchElasticity)
      .SetEase(Ease::OutElastic);
}

Routine CameraSwitcher::Alternate() {
  // The first pair takes over after 5 seconds, the second after 10, the first again after 15;
  // until the first change the rig keeps the targets it came with.
  for (;;) {
    co_await Seconds(5.0f);
    Aim(_parts._target1Follow, _parts._target1Look);
    co_await Seconds(5.0f);
    Aim(_parts._target2Follor, _parts._target2Look);
  }
}

void CameraSwitcher::Aim(const Handle<SceneObject>& follow, const Handle<SceneObject>& look) {
  if (CameraRig* rig = _parts.camera1.Get()) {
    rig->Follow = follow;
    rig->LookAt = look;
  }
}

}  // namespace Gearvolt
