#pragma once
/// Shapes that take part in physics: solid ones block and collide, triggers only report who is
/// inside them. A collider's layer is its object's layer.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Core/Math.h"
#include "platform/Scene/SceneObject.h"

class btCollisionShape;

namespace Gearvolt {

class PhysicsWorld;
class RigidBody;
struct ColliderState;
struct PhysicsScene;
struct PairFilter;

/// How a collider moves, which decides what it may report.
enum class ColliderMotion { Static, Kinematic, Dynamic };

/// A collider's box in the world.
struct ColliderBounds {
  Vector3 Min{0.0f};
  Vector3 Max{0.0f};
  [[nodiscard]] Vector3 Center() const { return (Min + Max) * 0.5f; }
  [[nodiscard]] Vector3 Size() const { return Max - Min; }
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  [[nodiscard]] virtual bool Trigger() const = 0;
  /// The shape's centre in the object's own space.
  [[nodiscard]] virtual Vector3 Offset() const = 0;

  [[nodiscard]] int Layer() const { return Object().Layer; }
  /// The body that carries this collider: on its own object or the nearest above it.
  [[nodiscard]] RigidBody* AttachedBody() const;
  /// The object that hears contacts for the body: the body's, or this collider's own.
  [[nodiscard]] SceneObject& BodyObject() const;
  [[nodiscard]] ColliderMotion Motion() const;
  /// Whether it moves itself, by sweeps, rather than with a body or not at all.
  [[nodiscard]] virtual bool MovesItself() const { return false; }
  /// World velocity of the collider's carrier at the start of the step.
  [[nodiscard]] virtual Vector3 Velocity() const;

  /// Whether the collider is in the physics world now (enabled, with a world to be in).
  [[nodiscard]] bool InWorld() const;
  [[nodiscard]] ColliderBounds WorldBounds() const;
  /// Applies changed fields, layer, scale or pose at once instead of at the next step.
  void Refresh();
  /// Creation order, for a stable order of contacts.
  [[nodiscard]] std::uint64_t Serial() const { return _serial; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The shape in Bullet's terms at the object's world scale.
  [[nodiscard]] virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const = 0;
  /// A number that changes whenever the fields that make the shape change.
  [[nodiscard]] virtual std::uint64_t ShapeKey() const = 0;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsScene;
  friend struct PairFilter;
  friend class RigidBody;
  friend class CharacterController;

  std::unique_ptr<ColliderState> _state;
  PhysicsWorld* _world = nullptr;
  std::uint64_t _serial;
};

/// A collider whose fields live in a design struct, so content can write
/// `Add<BoxCollider>({.Size = {2, 1, 2}, .IsTrigger = true})`.
template <class Design>
class ShapedCollider : public Collider, public Designed<Design> {
 public:
  [[nodiscard]] bool Trigger() const override { return this->IsTrigger; }
  [[nodiscard]] Vector3 Offset() const override { return this->Center; }
};

struct BoxColliderDesign {
  Vector3 Size{1.0f};
  Vector3 Center{0.0f};
  bool IsTrigger = false;
};

struct SphereColliderDesign {
  float Radius = 0.5f;
  Vector3 Center{0.0f};
  bool IsTrigger = false;
};

/// Upright: the capsule's axis is the object's Y axis; Height counts both caps.
struct CapsuleColliderDesign {
  float Radius = 0.5f;
  float Height = 2.0f;
  Vector3 Center{0.0f};
  bool IsTrigger = false;
};

struct TriangleMesh {
  std::vector<Vector3> Vertices;
  std::vector<std::uint32_t> Indices;  // three a triangle
};

/// Triangles that never move with a body: ground, ramps, walls of any shape.
struct MeshColliderDesign {
  std::shared_ptr<const TriangleMesh> Mesh;
  Vector3 Center{0.0f};
  bool IsTrigger = false;
};

class BoxCollider final : public ShapedCollider<BoxColliderDesign> {
 protected:
  [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;
  [[nodiscard]] std::uint64_t ShapeKey() const override;
};

class SphereCollider final : public ShapedCollider<SphereColliderDesign> {
 protected:
  [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;
  [[nodiscard]] std::uint64_t ShapeKey() const override;
};

class CapsuleCollider final : public ShapedCollider<CapsuleColliderDesign> {
 protected:
  [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;
  [[nodiscard]] std::uint64_t ShapeKey() const override;
};

class MeshCollider final : public ShapedCollider<MeshColliderDesign> {
 protected:
  [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;
  [[nodiscard]] std::uint64_t ShapeKey() const override;
};

}  // namespace Gearvolt
