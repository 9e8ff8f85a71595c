/*
 * Drives the camera rig, the picture's look and the sound muffling from match events. Awake stores
 * the menu pose, death and respawn switch the look, and game over starts a delayed routine that
 * restores the stored pose. Callers supply the follow and look targets, which death clears on the
 * rig.
 */
#include "game/Feedback/Camera/GameCameraManager.h"

#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

void GameCameraManager::Awake() {
  // The pose has to be read before anything moves the camera, because BackToMenuView returns to
  // exactly these values.
  _defaultPosition = GetTransform().Position();
  _defaultRotation = GetTransform().Rotation();
  TakeInstance();
  _rig = Get<CameraRig>();
  _camera = Get<Camera>();
  if (CameraRig* rig = _rig.Get()) {
    rig->Damping = Vector3(0.0f);
    _defaultPitch = rig->Pitch;
  }
  ListenWhileEnabled(GameplayEvents::OnLocalPlayerDead, &GameCameraManager::OnPlayerDead);
  ListenWhileEnabled(GameplayEvents::OnLocalPlayerRespawn, &GameCameraManager::OnPlayerSpawn);
  ListenWhileEnabled(GameEvents::OnGameOver, &GameCameraManager::OnGameOver);
  ListenWhileEnabled(GameEvents::OnGameStarted, &GameCameraManager::OnGameStart);
}

void GameCameraManager::SetCameraLookRoot(SceneObject* root) {
  _cameraLookTransform = root;
  if (CameraRig* rig = _rig.Get()) rig->LookAt = root;
}

void GameCameraManager::SetCameraFollow(SceneObject* root) {
  // Writes the same field as SetCameraLookRoot, so whichever setter ran last decides which object
  // PlayHitShake moves.
  _cameraLookTransform = root;
  if (CameraRig* rig = _rig.Get()) rig->Follow = root;
}

void GameCameraManager::Shake(SceneObject* target, const LowHitShake& shake) {
  if (!target) return;
  Transform& transform = target->GetTransform();
  Tweens::Kill(transform, true);  // a shake cut short would leave the root off its rest
  Tweens::ShakePosition(
      transform, shake.Duration,
      {.Strength = Vector3(shake.Strenght), .Vibrato = shake.Vibrato, .Randomness = shake.Randomness, .FadeOut = true});
}

void GameCameraManager::PlayHitShake() { Shake(_cameraLookTransform.Get(), _parts.HitShake); }

void GameCameraManager::PlayEquipShake() { Shake(_parts.HangarBackground.Get(), _parts.EquipShake); }

void GameCameraManager::OnPlayerDead() {
  if (CameraRig* rig = _rig.Get()) {
    // Only the rig lets go of its targets; _cameraLookTransform keeps the last root. OnPlayerSpawn
    // does not restore them, so the setters must be called again for the camera to follow once
    // more.
    rig->LookAt = nullptr;
    rig->Follow = nullptr;
  }
  SetLook(DeadSaturation, DeadFocusDistance);
  Muffle(true);
}

void GameCameraManager::OnPlayerSpawn() {
  SetLook(0.0f, SharpFocusDistance);
  // The first spawn normally follows no death, so it returns before the unmuffling that later
  // spawns need.
  if (_isFirstSpawn) {
    _isFirstSpawn = false;
    if (CameraRig* rig = _rig.Get()) rig->Damping = Vector3(0.0f);
    return;
  }
  Muffle(false);
}

void GameCameraManager::OnGameStart() {
  if (CameraRig* rig = _rig.Get()) rig->Pitch = MatchPitch;
}

void GameCameraManager::OnGameEnd() {
  if (CameraRig* rig = _rig.Get()) rig->Pitch = EndPitch;
}

void GameCameraManager::OnGameOver() { StartRoutine(BackToMenuView()); }

Routine GameCameraManager::BackToMenuView() {
  co_await Seconds(BackToMenuDelay);
  // Tweens on the camera are stopped and the rig's targets cleared before the pose is written, so
  // that neither pulls the camera away from the menu view.
  Tweens::Kill(GetTransform());
  SetCameraFollow(nullptr);
  SetCameraLookRoot(nullptr);
  if (CameraRig* rig = _rig.Get()) rig->Pitch = _defaultPitch;
  GetTransform().SetPositionAndRotation(_defaultPosition, _defaultRotation);
  // Resets look and sound here as well, since a match can end while the player is dead and no
  // respawn would undo the effects.
  SetLook(0.0f, SharpFocusDistance);
  Muffle(false);
}

void GameCameraManager::SetLook(float saturation, float focusDistance) {
  if (Camera* camera = _camera.Get()) {
    camera->Post.Saturation = saturation;
    camera->Post.FocusDistance = focusDistance;
  }
}

void GameCameraManager::Muffle(bool on) {
  if (_parts.LowPassFilter) _parts.LowPassFilter(on);
}

}  // namespace Gearvolt
