#pragma once
/// Makes an object move under forces: the first collider on the same object becomes its shape.
/// Colliders on child objects follow it as kinematic parts and report to its object.

#include <cstdint>

#include "platform/Core/Math.h"
#include "platform/Scene/SceneObject.h"

class btRigidBody;

namespace Gearvolt {

class Collider;
struct PhysicsScene;

enum class ForceMode {
  Force,           // mass times acceleration, spread over the step
  Impulse,         // a change of momentum, at once
  Acceleration,    // ignores mass, spread over the step
  VelocityChange,  // ignores mass, at once
};

struct RigidBodyDesign {
  float Mass = 1.0f;
  /// Moved only by its transform; pushes dynamic bodies and reports triggers, but feels nothing.
  bool IsKinematic = false;
  bool UseGravity = true;
  float Drag = 0.0f;
  float AngularDrag = 0.05f;
  bool FreezeRotation = false;
};

class RigidBody final : public Component, public Designed<RigidBodyDesign> {
 public:
  [[nodiscard]] Vector3 Velocity() const;
  void SetVelocity(Vector3 velocity);
  [[nodiscard]] Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 radiansPerSecond);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  /// The collider that is the body's shape, or null while it has none in the world.
  [[nodiscard]] Collider* Shape() const { return _shape; }
  /// A number that changes whenever a field changes.
  [[nodiscard]] std::uint64_t Key() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsScene;

  void RebuildCarried();

  /// The Bullet body while it exists; velocities wait here while it does not.
  btRigidBody* _body = nullptr;
  Collider* _shape = nullptr;
  Vector3 _pendingVelocity{0.0f};
  Vector3 _pendingAngular{0.0f};
  Vector3 _kinematicVelocity{0.0f};
};

}  // namespace Gearvolt
