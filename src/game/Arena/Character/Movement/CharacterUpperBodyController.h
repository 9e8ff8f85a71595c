#pragma once
/// Aims the local robot's upper body: the aim stick turns it smoothly to a world heading and
/// shows an aim line while held; auto-aim turns it at once toward the nearest enemy in reach.
/// Releasing the stick and auto-aim both announce a shot.

#include "platform/Net/NetworkBehaviour.h"
#include "platform/Physics/PhysicsLayers.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class IDamageable;
class LineRenderer;
class NetworkIdentity;
class SceneObject;

struct UpperBodyAimDesign {
  Handle<SceneObject> _upperBodyTransforms;
  float _weaponRange = 8.0f;
  LayerMask _raycastTargetLayers = AllLayers;
  float _autoAimDistance = 5.0f;
  float RotationSmoothTime = 0.12f;
  Handle<LineRenderer> lineRenderer;
};

class CharacterUpperBodyController final : public NetworkBehaviour, public Designed<UpperBodyAimDesign> {
 public:
  static constexpr float LineStep = 0.08f;
  static constexpr float LineStepSeconds = 0.006f;

  /// The aim stick's value while it is held; call it every frame of the hold.
  void ApplyUpperBodyRotationInput(Vector2 input);
  void OnFingerUp();
  /// The aim stick was taken away: the line goes, and no shot is announced.
  void CancelAim();
  void HandleAutoAim();
  [[nodiscard]] float GetAutoAimDistance() const { return _autoAimDistance; }
  [[nodiscard]] bool IsAiming() const { return _isWeaponHandleOn; }

 protected:
  void Awake() override;
  void Start() override;
  void OnNetworkSpawn() override;
  void LateUpdate() override;

 private:
  [[nodiscard]] Transform* UpperBody() const;
  [[nodiscard]] IDamageable* NearestEnemy() const;
  void DrawAimLine(Transform& body);
  Routine WidenLine();
  Routine NarrowLine();

  float _rotationVelocity = 1.0f;
  float _targetRotation = 0.0f;
  float _rotation = 0.0f;
  bool _isWeaponHandleOn = false;
  Quaternion _lastLookRotation = IdentityRotation;
  float _rendererWidthStart = 0.0f;
  float _rendererWidthEnd = 0.0f;
  RoutineHandle _lineRoutine;
  NetworkIdentity* _identity = nullptr;
};

}  // namespace Gearvolt
