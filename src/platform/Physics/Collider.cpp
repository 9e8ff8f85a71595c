/*
 * Turns collider fields into Bullet shapes and hands colliders to the physics world as they are
 * enabled, disabled or destroyed. In the world, questions about carrier, motion and bounds are
 * answered from the collider's state; outside it, from the scene tree or with an empty default.
 * Each shape type pairs MakeShape with a ShapeKey, and a changed key makes the scene rebuild the
 * shape.
 */
#include "platform/Physics/Collider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <cstring>

#include "platform/Physics/BulletScene.h"
#include "platform/Physics/RigidBody.h"

namespace Gearvolt {
namespace {

std::uint64_t NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}

/// FNV-1a over the bytes of the values.
template <class... Values>
std::uint64_t KeyOf(const Values&... values) {
  std::uint64_t hash = 1469598103934665603ull;
  auto add = [&hash](const auto& value) {
    unsigned char bytes[sizeof(value)];
    std::memcpy(bytes, &value, sizeof(value));
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  };
  (add(values), ...);
  return hash;
}

float Largest(Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

/// Keeps the triangles alive as long as the shape that reads them.
struct MeshStore {
  explicit MeshStore(const TriangleMesh& mesh) {
    // An incomplete triangle at the end is dropped, so 7 indices give two triangles. An index past
    // the vertices throws from at().
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
      Triangles.addTriangle(ToBullet(mesh.Vertices.at(mesh.Indices[i])),
                            ToBullet(mesh.Vertices.at(mesh.Indices[i + 1])),
                            ToBullet(mesh.Vertices.at(mesh.Indices[i + 2])));
    }
  }
  btTriangleMesh Triangles;
};

// MeshStore has to stay the first base: it is built before, and destroyed after, the Bullet shape
// that reads Triangles.
class OwnedMeshShape final : MeshStore, public btBvhTriangleMeshShape {
 public:
  explicit OwnedMeshShape(const TriangleMesh& mesh) : MeshStore(mesh), btBvhTriangleMeshShape(&Triangles, true) {}
};

}  // namespace

Collider::Collider() : _serial(NextSerial()) {}

Collider::~Collider() {
  if (_world) _world->Remove(*this, false);
}

RigidBody* Collider::AttachedBody() const {
  RigidBody* body = Object().GetInParent<RigidBody>();
  return body && body->IsActiveAndEnabled() ? body : nullptr;
}

SceneObject& Collider::BodyObject() const {
  // The carrier noted when the state was built, so the answer holds steady until the collider is
  // rebuilt.
  if (_state) return *_state->Carrier;
  RigidBody* body = AttachedBody();
  return body ? body->Object() : Object();
}

ColliderMotion Collider::Motion() const {
  if (_state) return _state->Motion;
  return MovesItself() || AttachedBody() ? ColliderMotion::Kinematic : ColliderMotion::Static;
}

Vector3 Collider::Velocity() const {
  if (const RigidBody* body = AttachedBody(); body && body->Shape()) return body->Velocity();
  return _state ? _state->StepVelocity : Vector3(0.0f);
}

bool Collider::InWorld() const { return _world != nullptr && _state != nullptr; }

ColliderBounds Collider::WorldBounds() const {
  if (!_state) return {};
  btVector3 low;
  btVector3 high;
  _state->Object->getCollisionShape()->getAabb(_state->Object->getWorldTransform(), low, high);
  return {FromBullet(low), FromBullet(high)};
}

void Collider::Refresh() {
  if (!InWorld()) return;
  // Pull divides by the seconds it is given to find a velocity, so a refresh passes the length of
  // a fixed step.
  _world->_impl->Pull(*this, World::FixedStep);
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Of(GetWorld())) world->Add(*this);
}

void Collider::OnDisable() {
  if (_world) _world->Remove(*this, true);
}

void Collider::OnDestroy() {
  if (PhysicsWorld* world = PhysicsWorld::Of(GetWorld())) world->Forget(*this);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale) const {
  // Bullet takes half extents: a Size of (2, 1, 2) at scale 1 becomes (1, 0.5, 1). A mirrored
  // scale still gives positive ones.
  return std::make_unique<btBoxShape>(ToBullet(glm::abs(Size * scale) * 0.5f));
}

std::uint64_t BoxCollider::ShapeKey() const { return KeyOf(Size); }

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 scale) const {
  // A sphere can't stretch unevenly, so a scale of (1, 3, 2) triples the radius.
  return std::make_unique<btSphereShape>(Radius * Largest(scale));
}

std::uint64_t SphereCollider::ShapeKey() const { return KeyOf(Radius); }

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 scale) const {
  const float radius = Radius * std::max(std::abs(scale.x), std::abs(scale.z));
  const float height = std::max(Height * std::abs(scale.y) - 2.0f * radius, 0.0f);
  return std::make_unique<btCapsuleShape>(radius, height);
}

std::uint64_t CapsuleCollider::ShapeKey() const { return KeyOf(Radius, Height); }

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vector3 scale) const {
  // Without a whole triangle the collider still gets a shape, one that touches nothing, so the
  // rest of the build needs no special case.
  if (!Mesh || Mesh->Indices.size() < 3) return std::make_unique<btEmptyShape>();
  auto shape = std::make_unique<OwnedMeshShape>(*Mesh);
  shape->setLocalScaling(ToBullet(scale));
  return shape;
}

// Keyed by address: assigning another mesh rebuilds the shape, while triangles changed in place go
// unnoticed.
std::uint64_t MeshCollider::ShapeKey() const { return KeyOf(reinterpret_cast<std::uintptr_t>(Mesh.get())); }

}  // namespace Gearvolt
