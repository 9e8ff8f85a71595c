/*
 * Keeps the tuning values in a design struct and the running state in the component. Other code
 * acts on it through calls for freezing, for the speed factor and for switching off, and reads the
 * state through getters. The component pointers are borrowed, not owned: they are null until Awake
 * or Start has looked them up, and a frame's work begins by testing those it needs.
 */
#pragma once
/// Drives the local player's robot: it turns toward the stick (relative to the camera's
/// heading), blends its speed quickly up and down, slides along walls and falls under gravity.
/// A frozen robot does nothing at all.

#include "game/Data/Enums.h"
#include "platform/Net/NetworkBehaviour.h"
#include "platform/Physics/PhysicsLayers.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
class CharacterController;
class NetworkIdentity;
class NetworkMovementSync;
class SceneObject;
}  // namespace Gearvolt

namespace DriveKit {
using namespace Gearvolt;

class DriveKitInputs;

struct ThirdPersonDesign {
  float MoveSpeed = 2.0f;
  float RotationSmoothTime = 0.12f;
  // Share of the remaining speed gap closed per second of frame time; at 10, a frame of 0.1 s or
  // longer closes it whole.
  float SpeedChangeRate = 10.0f;
  float JumpHeight = 1.2f;
  // Must stay negative: the jump takes the root of JumpHeight * -2 * Gravity.
  float Gravity = -15.0f;
  float JumpTimeout = 0.5f;
  float FallTimeout = 0.15f;
  float GroundedOffset = -0.14f;
  float GroundedRadius = 0.28f;
  LayerMask GroundLayers = AllLayers;
  Handle<SceneObject> GameCameraCameraTarget;
  float TopClamp = 70.0f;
  float BottomClamp = -30.0f;
  float CameraAngleOverride = 0.0f;
  bool LockCameraPosition = false;
};

class ThirdPersonController final : public NetworkBehaviour, public Designed<ThirdPersonDesign> {
 public:
  static constexpr float WalkThreshold = 0.15f;

  bool Grounded = true;

  // Adds to a factor that starts at 1, so a boost of 0.5 gives 1.5 and is ended by passing -0.5.
  void ChangeUltiSpeed(float speed) { _ultiSpeed += speed; }
  void SetFrozenState(std::uint64_t ownerClientID, bool isFrozen);
  void CloseScript() { SetEnabled(false); }

  [[nodiscard]] float Speed() const { return _speed; }
  [[nodiscard]] float TargetRotation() const { return _targetRotation; }
  [[nodiscard]] MovementState State() const { return _state; }
  [[nodiscard]] bool IsFrozen() const { return _isFrozen; }
  [[nodiscard]] float UltiSpeed() const { return _ultiSpeed; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void JumpAndGravity(float seconds);
  void GroundedCheck();
  void Move(float seconds);
  void UpdateState();
  void CameraRotation(float seconds);
  [[nodiscard]] float CameraYaw() const;

  float _gameCameraTargetYaw = 0.0f;
  float _gameCameraTargetPitch = 0.0f;
  float _speed = 0.0f;
  float _targetRotation = 0.0f;
  // Spring state of the turn, carried from frame to frame by SmoothDampAngle.
  float _rotationVelocity = 0.0f;
  float _verticalVelocity = 0.0f;
  float _terminalVelocity = 53.0f;
  float _jumpTimeoutDelta = 0.0f;
  float _fallTimeoutDelta = 0.0f;
  bool _isFrozen = false;
  float _ultiSpeed = 1.0f;
  MovementState _state = MovementState::Idle;
  CharacterController* _controller = nullptr;
  DriveKitInputs* _input = nullptr;
  NetworkMovementSync* _networkMovementSync = nullptr;
  NetworkIdentity* _identity = nullptr;
};

}  // namespace DriveKit
