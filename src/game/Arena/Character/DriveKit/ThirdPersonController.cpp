/*
 * Moves the robot in Update and turns the camera target in LateUpdate, both from the polled input
 * state. Within Update the order matters: the vertical velocity is settled first from the grounded
 * flag of the previous frame, the flag is then refreshed, and the move applies both velocities in
 * one call. After the move, the controller's speed decides between idle and walk, and a change
 * goes to the network component. Freezing skips both halves of the frame.
 */
#include "game/Arena/Character/DriveKit/ThirdPersonController.h"

#include <cmath>

#include "game/Arena/Character/DriveKit/DriveKitInputs.h"
#include "game/Arena/Character/DriveKit/NetworkMovementSync.h"
#include "game/Arena/Character/DriveKit/Smoothing.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Data/Events/GameEvents.h"
#include "platform/Physics/CharacterController.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/World.h"

namespace DriveKit {
using namespace Gearvolt;
namespace {

/// Rounds to the nearest thousandth, halves to even.
float Thousandths(float value) { return std::nearbyint(value * 1000.0f) / 1000.0f; }

// Adds or takes off at most one turn before clamping, so 365 becomes 5; min must not exceed max.
float ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return std::clamp(angle, min, max);
}

}  // namespace

void ThirdPersonController::Awake() {
  _networkMovementSync = Get<NetworkMovementSync>();
  _identity = Get<NetworkIdentity>();
  ListenWhileEnabled(GameEvents::OnPlayerFrosted, &ThirdPersonController::SetFrozenState);
  ListenWhileEnabled(GameEvents::OnGameOver, &ThirdPersonController::CloseScript);
}

void ThirdPersonController::Start() {
  // Seeded from the target's present yaw, so that the first LateUpdate does not swing it round to
  // 0.
  if (SceneObject* target = GameCameraCameraTarget.Get()) _gameCameraTargetYaw = target->GetTransform().EulerAngles().y;
  _controller = Get<CharacterController>();
  _input = Get<DriveKitInputs>();
  _jumpTimeoutDelta = JumpTimeout;
  _fallTimeoutDelta = FallTimeout;
}

void ThirdPersonController::SetFrozenState(std::uint64_t ownerClientID, bool isFrozen) {
  // The event names one robot, so the controllers of other robots ignore it.
  if (_identity && static_cast<std::int32_t>(ownerClientID) == _identity->GetUniqueID()) _isFrozen = isFrozen;
}

float ThirdPersonController::CameraYaw() const {
  const RobotLinks* links = _identity ? &_identity->Links() : nullptr;
  return links && links->CameraYaw ? links->CameraYaw() : 0.0f;
}

void ThirdPersonController::Update() {
  if (_isFrozen || !_controller || !_input) return;
  const float seconds = GetWorld().Time().DeltaTime;
  JumpAndGravity(seconds);
  GroundedCheck();
  Move(seconds);
}

void ThirdPersonController::JumpAndGravity(float seconds) {
  if (Grounded) {
    _fallTimeoutDelta = FallTimeout;
    // A small steady fall, in place of one that keeps growing, holds the robot to the ground.
    if (_verticalVelocity < 0.0f) _verticalVelocity = -2.0f;
    // Launch speed that just reaches JumpHeight: with 1.2 and -15 it is the root of 36, so 6.
    if (_input->jump && _jumpTimeoutDelta <= 0.0f) _verticalVelocity = std::sqrt(JumpHeight * -2.0f * Gravity);
    if (_jumpTimeoutDelta >= 0.0f) _jumpTimeoutDelta -= seconds;
  } else {
    // Refilled in the air, so the robot must stand for JumpTimeout seconds before it can jump
    // again.
    _jumpTimeoutDelta = JumpTimeout;
    if (_fallTimeoutDelta >= 0.0f) _fallTimeoutDelta -= seconds;
    _input->jump = false;
  }
  if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * seconds;
}

void ThirdPersonController::GroundedCheck() {
  const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
  if (!physics) {
    Grounded = _controller->IsGrounded();
    return;
  }
  const Vector3 at = GetTransform().Position() + Vector3{0.0f, GroundedOffset, 0.0f};
  const auto touched = physics->OverlapSphere(at, GroundedRadius, GroundLayers, TriggerQuery::Ignore);
  // The robot's own collider must not count, or it could stand on itself in mid-air.
  Grounded = std::any_of(touched.begin(), touched.end(),
                         [this](const Collider* collider) { return &collider->Object() != &Object(); });
}

void ThirdPersonController::Move(float seconds) {
  const bool stick = glm::dot(_input->move, _input->move) >= 1e-10f;
  const float targetSpeed = stick ? MoveSpeed : 0.0f;
  const Vector3 velocity = _controller->Velocity();
  const float currentSpeed = glm::length(Vector3{velocity.x, 0.0f, velocity.z});
  const float inputFactor = _input->analogMovement ? glm::length(_input->move) : 1.0f;
  const float t = std::clamp(seconds * SpeedChangeRate, 0.0f, 1.0f);
  // Blends from the controller's reported speed, not from the last _speed. With a frame of 0.02 s,
  // t is 0.2, so a full stick from rest gives 0.4, and 0.72 on the next frame if the robot moved
  // freely.
  _speed = Thousandths(currentSpeed + (targetSpeed * inputFactor * _ultiSpeed - currentSpeed) * t);
  if (stick) {
    const Vector3 direction{_input->move.x, 0.0f, _input->move.y};
    _targetRotation = Yaw(direction) + CameraYaw();
    const float yaw = Smoothing::SmoothDampAngle(GetTransform().EulerAngles().y, _targetRotation, _rotationVelocity,
                                                 RotationSmoothTime, seconds);
    GetTransform().SetRotation(FromEuler({0.0f, yaw, 0.0f}));
  }
  // Travel follows the target heading at once while the body turns smoothly; with the stick
  // released the last heading stays, and the robot slows along it.
  const Vector3 heading = FromEuler({0.0f, _targetRotation, 0.0f}) * Axis::Forward;
  _controller->Move(heading * _speed * seconds + Vector3{0.0f, _verticalVelocity, 0.0f} * seconds);
  UpdateState();
}

void ThirdPersonController::UpdateState() {
  const float speed = glm::length(_controller->Velocity());
  MovementState next = _state;
  if (speed < WalkThreshold && _state == MovementState::Walk) next = MovementState::Idle;
  if (speed >= WalkThreshold && _state == MovementState::Idle) next = MovementState::Walk;
  // Only a change is passed on, which keeps network calls off ordinary frames.
  if (next == _state) return;
  _state = next;
  if (_networkMovementSync) _networkMovementSync->OnAction(_state);
}

void ThirdPersonController::LateUpdate() {
  if (_isFrozen || !_input) return;
  CameraRotation(GetWorld().Time().DeltaTime);
}

void ThirdPersonController::CameraRotation(float seconds) {
  // The test is on the squared length, so look input shorter than 0.1 is ignored.
  if (glm::dot(_input->look, _input->look) >= 0.01f && !LockCameraPosition) {
    _gameCameraTargetYaw += _input->look.x * seconds;
    _gameCameraTargetPitch += _input->look.y * seconds;
  }
  _gameCameraTargetYaw = ClampAngle(_gameCameraTargetYaw, -3.4e38f, 3.4e38f);
  _gameCameraTargetPitch = ClampAngle(_gameCameraTargetPitch, BottomClamp, TopClamp);
  if (SceneObject* target = GameCameraCameraTarget.Get()) {
    target->GetTransform().SetRotation(
        FromEuler({_gameCameraTargetPitch + CameraAngleOverride, _gameCameraTargetYaw, 0.0f}));
  }
}

}  // namespace DriveKit
