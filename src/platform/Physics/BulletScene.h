#pragma once
/// Inside the physics room only: the Bullet objects behind colliders and the world.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Physics/Collider.h"
#include "platform/Physics/Contacts.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) {
  return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z())};
}

/// The collider that owns a Bullet object, or null for a query's own probe.
inline Collider* Owner(const btCollisionObject* object) {
  return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

/// `component` as a T, or null. Whether a type is a T is learnt once per type, so that the many
/// components that listen for nothing cost no cast.
template <class T>
T* AsListener(Component& component) {
  static std::unordered_map<const std::type_info*, bool> listens;
  const auto [at, added] = listens.try_emplace(&typeid(component), false);
  if (added) at->second = dynamic_cast<T*>(&component) != nullptr;
  return at->second ? dynamic_cast<T*>(&component) : nullptr;
}

/// Calls `call` with each live component of `object` that is a T; safe against components
/// added by the calls themselves.
template <class T, class Call>
void ForEachListener(SceneObject& object, Call call) {
  const auto& components = object.Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].get();
    T* listener = AsListener<T>(*component);
    if (listener && component->IsActiveAndEnabled()) call(*listener);
  }
}

/// A collider's pose in the world: its object's pose with the shape's centre applied.
struct Pose {
  Vector3 Position{0.0f};
  Quaternion Rotation = IdentityRotation;
  bool operator==(const Pose&) const = default;
};

struct ColliderState {
  std::unique_ptr<btCollisionShape> Shape;
  std::unique_ptr<btCollisionObject> Object;  // a btRigidBody when the collider is a body's shape
  RigidBody* Body = nullptr;                  // set when it is
  SceneObject* Carrier = nullptr;             // the object that hears for it: its body's, or its own
  std::uint64_t Key = 0;
  std::uint64_t BodyKey = 0;
  Vector3 Scale{1.0f};
  bool Trigger = false;
  int Layer = 0;
  ColliderMotion Motion = ColliderMotion::Static;
  Pose Last;                   // pose last pushed to Bullet or read back from it
  std::uint64_t Version = 0;   // the transforms' stamp when Last was taken
  Vector3 StepVelocity{0.0f};  // velocity when the current step began
};

/// One pair of colliders touching, keyed by their serials.
struct ContactPair {
  std::uint64_t KeyA = 0;
  std::uint64_t KeyB = 0;
  Handle<Collider> A;
  Handle<Collider> B;
  bool Trigger = false;
  bool Entered = false;  // its entry has been heard
  Collision Contact;     // as seen from A
  bool operator<(const ContactPair& other) const { return KeyA != other.KeyA ? KeyA < other.KeyA : KeyB < other.KeyB; }
};

/// Lets Bullet pair only colliders that may touch: by layer, by motion and by ignore list.
struct PairFilter final : btOverlapFilterCallback {
  const PhysicsScene* Scene = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

struct PhysicsScene {
  explicit PhysicsScene(World& world);
  ~PhysicsScene();

  [[nodiscard]] bool MayTouch(const Collider& a, const Collider& b) const;
  [[nodiscard]] bool Ignored(const Collider& a, const Collider& b) const;
  [[nodiscard]] static bool Reports(const Collider& a, const Collider& b);
  /// Whether a query with `mask` and `triggers` sees `collider`.
  [[nodiscard]] static bool Sees(const Collider& collider, LayerMask mask, TriggerQuery triggers);

  void Build(Collider& collider);
  void MakeObject(Collider& collider, ColliderState& state);
  void Unbuild(Collider& collider);
  void Pull(Collider& collider, float seconds);
  void PushBack(Collider& collider);
  void Place(Collider& collider, const Pose& pose);
  static Pose PoseOf(const Collider& collider);

  [[nodiscard]] std::optional<ContactPair> Touching(const btPersistentManifold& manifold);
  void NoteOverlap(Collider& a, Collider& b, const btPersistentManifold& manifold);
  void GatherContacts();
  void AddControllerHit(Collider& controller, Collider& other, Vector3 point, Vector3 normal, Vector3 velocity);
  void Dispatch(std::vector<ContactPair>& previous);
  void ReportExits(const Collider& leaving);
  void Deliver(const ContactPair& pair, int phase);

  World& Scene;
  int SystemId = 0;
  LayerTable Layers;
  std::uint32_t LayerRevision = 0;
  btDefaultCollisionConfiguration Configuration;
  btCollisionDispatcher Dispatcher;
  btDbvtBroadphase Broadphase;
  btSequentialImpulseConstraintSolver Solver;
  btDiscreteDynamicsWorld Dynamics;
  PairFilter Filter;
  std::vector<Collider*> Colliders;  // in the world, in the order they entered
  std::set<std::pair<std::uint64_t, std::uint64_t>> IgnoredPairs;
  std::vector<ContactPair> Pairs;     // touching after the last step, sorted
  std::vector<ContactPair> Scratch;   // the pairs being gathered
  std::vector<ContactPair> MoveHits;  // controllers' sweep hits since the last step
  std::vector<std::pair<ContactPair, int>> Events;
  Handle<Collider> Pressed;
};

}  // namespace Gearvolt
