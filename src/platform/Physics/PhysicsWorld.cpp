/*
 * Ties one World to a Bullet simulation and runs it from the world's Physics stage. Add and Remove
 * keep the collider list and the Bullet objects in step, and Rebuild remakes a collider's Bullet
 * side when something that shaped it changes. Step pulls collider state in, simulates, pushes
 * results back and only then gathers contacts. Of finds the physics of a world through a static
 * registry that the constructor and destructor maintain.
 */
#include "platform/Physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/Physics/BulletScene.h"
#include "platform/Physics/RigidBody.h"

namespace Gearvolt {
namespace {

std::vector<std::pair<const World*, PhysicsWorld*>>& Registry() {
  static std::vector<std::pair<const World*, PhysicsWorld*>> registry;
  return registry;
}

/// Bullet's pools start at 4096 entries each; a match needs far fewer, and grows past 128 on
/// the heap if it must.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 128;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
  return info;
}

// Smaller serial first, so (9, 4) and (4, 9) both become (4, 9) and the ignore set answers the
// same either way round.
std::pair<std::uint64_t, std::uint64_t> KeyOf(const Collider& a, const Collider& b) {
  const std::uint64_t first = a.Serial();
  const std::uint64_t second = b.Serial();
  return first < second ? std::pair(first, second) : std::pair(second, first);
}

}  // namespace

PhysicsScene::PhysicsScene(World& world)
    : Scene(world),
      Configuration(SmallPools()),
      Dispatcher(&Configuration),
      Dynamics(&Dispatcher, &Broadphase, &Solver, &Configuration) {
  Filter.Scene = this;
  // Bullet stores only the pointer; Filter is a member of the scene, so it lives beside the world
  // that calls it.
  Dynamics.getPairCache()->setOverlapFilterCallback(&Filter);
  Dynamics.setGravity(btVector3(0, -9.81f, 0));
}

PhysicsScene::~PhysicsScene() = default;

PhysicsWorld::PhysicsWorld(World& world) : _impl(std::make_unique<PhysicsScene>(world)) {
  Registry().emplace_back(&world, this);
  _impl->SystemId = world.AddSystem(Stage::Physics, [this](float seconds) { Step(seconds); });
  for (Collider* collider : world.FindAll<Collider>()) {
    if (collider->IsActiveAndEnabled()) Add(*collider);
  }
}

PhysicsWorld::~PhysicsWorld() {
  _impl->Scene.RemoveSystem(_impl->SystemId);
  // Iterates over a copy because Remove erases from Colliders. No exits are reported during
  // teardown.
  for (Collider* collider : std::vector<Collider*>(_impl->Colliders)) Remove(*collider, false);
  std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
}

PhysicsWorld* PhysicsWorld::Of(const World& world) {
  // Searched from the back, so the physics world registered last wins if several share one World.
  for (auto at = Registry().rbegin(); at != Registry().rend(); ++at) {
    if (at->first == &world) return at->second;
  }
  return nullptr;
}

LayerTable& PhysicsWorld::Layers() { return _impl->Layers; }
const LayerTable& PhysicsWorld::Layers() const { return _impl->Layers; }

Vector3 PhysicsWorld::Gravity() const { return FromBullet(_impl->Dynamics.getGravity()); }

void PhysicsWorld::SetGravity(Vector3 gravity) {
  _impl->Dynamics.setGravity(ToBullet(gravity));
  for (Collider* collider : _impl->Colliders) {
    // Bullet keeps gravity in each body and its setGravity passes over sleeping ones, so colliders
    // that own a body are built again.
    if (collider->_state->Body) Rebuild(*collider);
  }
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider._world) return;
  collider._world = this;
  _impl->Colliders.push_back(&collider);
  _impl->Build(collider);
}

void PhysicsWorld::Remove(Collider& collider, bool report) {
  if (collider._world != this) return;
  // Exits must go out before the pairs are erased, since ReportExits finds them in Pairs. Queued
  // controller hits go too, or the next gathering would bring the collider back.
  if (report) _impl->ReportExits(collider);
  std::erase_if(_impl->Pairs, [&](const ContactPair& p) { return p.A == &collider || p.B == &collider; });
  std::erase_if(_impl->MoveHits, [&](const ContactPair& p) { return p.A == &collider || p.B == &collider; });
  _impl->Unbuild(collider);
  std::erase(_impl->Colliders, &collider);
  collider._world = nullptr;
}

// Separate from Remove, which leaves IgnoredPairs alone, so an ignored pair stays ignored while a
// collider is out of the world.
void PhysicsWorld::Forget(const Collider& collider) {
  std::erase_if(_impl->IgnoredPairs,
                [&](const auto& key) { return key.first == collider.Serial() || key.second == collider.Serial(); });
}

void PhysicsWorld::Rebuild(Collider& collider) {
  if (collider._world != this) return;
  _impl->Unbuild(collider);
  _impl->Build(collider);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (ignore == IsIgnoring(a, b)) return;
  if (ignore) {
    _impl->IgnoredPairs.insert(KeyOf(a, b));
  } else {
    _impl->IgnoredPairs.erase(KeyOf(a, b));
  }
  // Pairs already made by the broadphase are only filtered again when an object re-enters.
  Rebuild(a);
}

bool PhysicsWorld::IsIgnoring(const Collider& a, const Collider& b) const { return _impl->Ignored(a, b); }

bool PhysicsScene::Ignored(const Collider& a, const Collider& b) const {
  return !IgnoredPairs.empty() && IgnoredPairs.count(KeyOf(a, b)) > 0;
}

void PhysicsWorld::Step(float seconds) {
  PhysicsScene& impl = *_impl;
  // A changed layer matrix does not refilter pairs the broadphase already holds, so every collider
  // re-enters once per new revision.
  if (impl.LayerRevision != impl.Layers.Revision()) {
    impl.LayerRevision = impl.Layers.Revision();
    for (Collider* collider : std::vector<Collider*>(impl.Colliders)) Rebuild(*collider);
  }
  for (Collider* collider : impl.Colliders) impl.Pull(*collider, seconds);
  // With zero substeps Bullet advances by exactly the given time in one step, with no accumulator
  // or interpolation.
  impl.Dynamics.stepSimulation(seconds, 0, seconds);
  for (Collider* collider : impl.Colliders) impl.PushBack(*collider);
  impl.GatherContacts();
}

std::size_t PhysicsWorld::ContactCount() const { return _impl->Pairs.size(); }

void PhysicsWorld::PressPointer(Vector3 origin, Vector3 direction, LayerMask mask) {
  // An unfinished press is released first, so at most one collider is held at a time.
  ReleasePointer();
  const auto hit = Raycast(origin, direction, 1e6f, mask);
  if (!hit) return;
  _impl->Pressed = hit->Target;
  ForEachListener<PointerListener>(hit->Target->Object(), [](PointerListener& l) { l.OnMouseDown(); });
}

void PhysicsWorld::ReleasePointer() {
  Collider* pressed = _impl->Pressed.Get();
  // Reset before the listeners run, so a release made from inside OnMouseUp finds nothing pressed.
  _impl->Pressed.Reset();
  if (!pressed) return;
  ForEachListener<PointerListener>(pressed->Object(), [](PointerListener& l) { l.OnMouseUp(); });
}

}  // namespace Gearvolt
