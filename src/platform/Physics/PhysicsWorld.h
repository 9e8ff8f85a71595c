#pragma once
/// The physics of one World: it steps in the world's Physics stage, keeps colliders where their
/// transforms are, moves bodies, reports contacts and answers queries.

#include <memory>
#include <optional>
#include <vector>

#include "platform/Core/Math.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsLayers.h"

namespace Gearvolt {

class World;
struct PhysicsScene;

struct RaycastHit {
  Collider* Target = nullptr;
  Vector3 Point{0.0f};
  Vector3 Normal{0.0f};
  float Distance = 0.0f;
};

/// Whether a query sees triggers.
enum class TriggerQuery { Ignore, Include };

class PhysicsWorld {
 public:
  /// Joins `world` at once: colliders already enabled in it enter this physics world.
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The physics of `world`, or null when it has none.
  static PhysicsWorld* Of(const World& world);

  [[nodiscard]] LayerTable& Layers();
  [[nodiscard]] const LayerTable& Layers() const;
  [[nodiscard]] Vector3 Gravity() const;
  void SetGravity(Vector3 gravity);

  /// The nearest collider along the ray on the layers of `mask`.
  [[nodiscard]] std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                  LayerMask mask = AllLayers,
                                                  TriggerQuery triggers = TriggerQuery::Include) const;
  /// Every collider along the ray, nearest first.
  [[nodiscard]] std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                   LayerMask mask = AllLayers,
                                                   TriggerQuery triggers = TriggerQuery::Include) const;
  /// Colliders whose shapes really reach into the sphere (not merely their bounding boxes),
  /// in creation order.
  [[nodiscard]] std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, LayerMask mask = AllLayers,
                                                     TriggerQuery triggers = TriggerQuery::Include) const;
  /// Colliders under a point of the flat world, seen along +Z, nearest first.
  [[nodiscard]] std::vector<RaycastHit> RaycastPoint2D(Vector2 point, LayerMask mask = AllLayers) const;

  /// Keeps the two colliders from touching and from reporting each other, until undone.
  void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  [[nodiscard]] bool IsIgnoring(const Collider& a, const Collider& b) const;

  /// A pointer press along a ray: the nearest collider hit hears OnMouseDown; the release
  /// goes to the same collider's object, wherever the pointer is then.
  void PressPointer(Vector3 origin, Vector3 direction, LayerMask mask = AllLayers);
  void ReleasePointer();

  /// One fixed step; the Physics stage calls it, tests may too.
  void Step(float seconds);
  /// Pairs touching after the last step.
  [[nodiscard]] std::size_t ContactCount() const;

 private:
  friend class Collider;
  friend struct PhysicsScene;
  friend class RigidBody;
  friend class CharacterController;

  void Add(Collider& collider);
  void Remove(Collider& collider, bool report);
  void Forget(const Collider& collider);
  void Rebuild(Collider& collider);

  std::unique_ptr<PhysicsScene> _impl;
};

}  // namespace Gearvolt
