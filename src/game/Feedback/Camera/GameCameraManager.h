#pragma once
/// The match camera: follows the local robot, shakes at hits and heavy shots, turns the picture
/// grey, blurred and muffled while the local robot is dead, and goes back to the menu view four
/// seconds after game over.

#include <functional>

#include "platform/Graphics/Camera.h"
#include "platform/Graphics/CameraRig.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

/// One kind of shake; the strength in metres (canvas units for the hangar backdrop).
struct LowHitShake {
  float Duration = 0.25f;
  float Strenght = 0.3f;
  int Vibrato = 20;
  float Randomness = 90.0f;
};

/// What the rig drives besides its own camera and rig.
struct GameCameraParts {
  /// The hangar backdrop that the equip shake jolts.
  Handle<SceneObject> HangarBackground{};
  LowHitShake HitShake{};
  LowHitShake EquipShake{};
  /// Switches the muffling of the game's sound on or off.
  std::function<void(bool on)> LowPassFilter{};
};

class GameCameraManager final : public Component, public Singleton<GameCameraManager> {
 public:
  static constexpr float MatchPitch = 65.0f;
  static constexpr float EndPitch = 15.6f;
  static constexpr float DeadSaturation = -100.0f;
  static constexpr float DeadFocusDistance = 0.0f;
  static constexpr float SharpFocusDistance = 2.3f;
  static constexpr float BackToMenuDelay = 4.0f;

  /// The rig and the camera sit on this object.
  explicit GameCameraManager(GameCameraParts parts) : _parts(std::move(parts)) {}

  void SetCameraLookRoot(SceneObject* root);
  void SetCameraFollow(SceneObject* root);
  /// A new shake replaces a running one.
  void PlayHitShake();
  void PlayEquipShake();
  void OnPlayerDead();
  void OnGameEnd();
  [[nodiscard]] Camera* GetMainCamera() const { return _camera.Get(); }

 protected:
  void Awake() override;

 private:
  void OnPlayerSpawn();
  void OnGameStart();
  void OnGameOver();
  Routine BackToMenuView();
  void SetLook(float saturation, float focusDistance);
  void Muffle(bool on);
  static void Shake(SceneObject* target, const LowHitShake& shake);

  GameCameraParts _parts;
  Handle<CameraRig> _rig;
  Handle<Camera> _camera;
  Handle<SceneObject> _cameraLookTransform;
  bool _isFirstSpawn = true;
  Vector3 _defaultPosition{0.0f};
  Quaternion _defaultRotation = IdentityRotation;
  float _defaultPitch = 0.0f;
};

}  // namespace Gearvolt
