/*
 * Turns the manifolds Bullet leaves after a step into enter, stay and exit calls on listeners.
 * GatherContacts collects touching pairs, adds the hits that AddControllerHit queued in MoveHits,
 * and sorts them by key into Pairs. Dispatch then compares that list with the previous one to
 * choose a phase for each pair, and Deliver tells both sides. The comparison is a merge, so it
 * needs both lists sorted and without duplicates. ReportExits serves a collider that leaves
 * between gatherings.
 */
#include <algorithm>
#include <optional>

#include "platform/Physics/BulletScene.h"
#include "platform/Physics/CharacterController.h"

namespace Gearvolt {
namespace {

/// Solid contacts within this distance count as touching; Bullet keeps points a little apart.
constexpr float ContactSlop = 0.01f;

enum Phase { Enter, Stay, Exit };

bool SameKey(const ContactPair& a, const ContactPair& b) { return a.KeyA == b.KeyA && a.KeyB == b.KeyB; }

/// Orders the pair by serial, so that the same two colliders always give the same key.
ContactPair MakePair(Collider& a, Collider& b, bool trigger, Collision contact) {
  // Swapping the sides also swaps Own with Other and negates the normal and relative velocity, so
  // the contact still reads from A's side. Serials 7 and 3 recurse once and give KeyA 3, KeyB 7.
  if (a.Serial() > b.Serial()) {
    contact = {&b, &a, contact.Point, -contact.Normal, -contact.RelativeVelocity};
    return MakePair(b, a, trigger, contact);
  }
  ContactPair pair;
  pair.KeyA = a.Serial();
  pair.KeyB = b.Serial();
  pair.A = &a;
  pair.B = &b;
  pair.Trigger = trigger;
  pair.Contact = contact;
  return pair;
}

Collision Mirrored(const Collision& c) { return {c.Other, c.Own, c.Point, -c.Normal, -c.RelativeVelocity}; }

// The collider's own object hears first, then its body's object. The address test keeps listeners
// from hearing twice when both are the same object.
template <class Listener, class Call>
void Tell(Collider& self, Call call) {
  SceneObject& own = self.Object();
  ForEachListener<Listener>(own, call);
  if (SceneObject& body = self.BodyObject(); &body != &own) ForEachListener<Listener>(body, call);
}

void TellTrigger(Collider& self, Collider& other, int phase) {
  Tell<TriggerListener>(self, [&](TriggerListener& l) {
    if (phase == Enter) l.OnTriggerEnter(other);
    if (phase == Stay) l.OnTriggerStay(other);
    if (phase == Exit) l.OnTriggerExit(other);
  });
}

void TellCollision(Collider& self, const Collision& collision, int phase) {
  Tell<CollisionListener>(self, [&](CollisionListener& l) {
    if (phase == Enter) l.OnCollisionEnter(collision);
    if (phase == Stay) l.OnCollisionStay(collision);
    if (phase == Exit) l.OnCollisionExit(collision);
  });
}

}  // namespace

float Collision::RelativeSpeed() const { return glm::length(RelativeVelocity); }

/// The pair a manifold stands for, when its two colliders really touch and may report it.
std::optional<ContactPair> PhysicsScene::Touching(const btPersistentManifold& manifold) {
  Collider* a = Owner(manifold.getBody0());
  Collider* b = Owner(manifold.getBody1());
  if (!a || !b || !a->_state || !b->_state) return std::nullopt;
  // One trigger side makes the whole pair a trigger pair, which also exempts it from the
  // solid-pair test below.
  const bool trigger = a->_state->Trigger || b->_state->Trigger;
  // Solid pairs without a dynamic side are a controller's business: its sweeps report them.
  if (!trigger && a->_state->Motion != ColliderMotion::Dynamic && b->_state->Motion != ColliderMotion::Dynamic) {
    NoteOverlap(*a, *b, manifold);
    return std::nullopt;
  }
  const btManifoldPoint* deepest = nullptr;
  for (int p = 0; p < manifold.getNumContacts(); ++p) {
    const btManifoldPoint& point = manifold.getContactPoint(p);
    // Of points at 0.02, 0.004 and -0.003, the first is too far away and the last is kept, since a
    // smaller distance means deeper.
    if (point.getDistance() <= ContactSlop && (!deepest || point.getDistance() < deepest->getDistance()))
      deepest = &point;
  }
  if (!deepest) return std::nullopt;
  const Vector3 velocity = a->_state->StepVelocity - b->_state->StepVelocity;
  // Bullet's normal on B points towards A, which matches a as Own before MakePair orders the
  // sides.
  return MakePair(*a, *b, trigger,
                  {a, b, FromBullet(deepest->getPositionWorldOnB()), FromBullet(deepest->m_normalWorldOnB), velocity});
}

/// Tells a controller that something went into it, so that its next move first pushes it out.
void PhysicsScene::NoteOverlap(Collider& a, Collider& b, const btPersistentManifold& manifold) {
  auto* controller = a.MovesItself() ? dynamic_cast<CharacterController*>(&a) : nullptr;
  if (!controller && b.MovesItself()) controller = dynamic_cast<CharacterController*>(&b);
  if (!controller || controller->_mayOverlap) return;
  for (int p = 0; p < manifold.getNumContacts(); ++p) {
    // Only penetration beyond half the skin counts: with a SkinWidth of 0.08, a distance of -0.03
    // is ignored and -0.05 sets the flag.
    if (manifold.getContactPoint(p).getDistance() < -0.5f * controller->SkinWidth) controller->_mayOverlap = true;
  }
}

void PhysicsScene::GatherContacts() {
  Scratch.clear();
  for (int i = 0; i < Dispatcher.getNumManifolds(); ++i) {
    if (auto pair = Touching(*Dispatcher.getManifoldByIndexInternal(i))) Scratch.push_back(*pair);
  }
  Scratch.insert(Scratch.end(), MoveHits.begin(), MoveHits.end());
  MoveHits.clear();
  // Where two pairs rank equal, the stable sort leaves the manifold's pair ahead of the controller
  // hit, and unique keeps the first.
  std::stable_sort(Scratch.begin(), Scratch.end());
  Scratch.erase(std::unique(Scratch.begin(), Scratch.end(), SameKey), Scratch.end());
  std::vector<ContactPair> previous = std::move(Pairs);
  // Pairs holds the new list before listeners run, so a collider removed by a listener has its
  // exits looked up among the current pairs.
  Pairs = std::move(Scratch);
  Dispatch(previous);
  previous.clear();
  Scratch = std::move(previous);  // keeps its capacity for the next step
}

void PhysicsScene::AddControllerHit(Collider& controller, Collider& other, Vector3 point, Vector3 normal,
                                    Vector3 velocity) {
  if (other.Trigger() || !MayTouch(controller, other)) return;
  // An other side without state counts as standing still. A controller at 3 along x against a
  // collider moving at 1 gives 2.
  const Vector3 relative = velocity - (other._state ? other._state->StepVelocity : Vector3(0.0f));
  MoveHits.push_back(MakePair(controller, other, false, {&controller, &other, point, normal, relative}));
}

void PhysicsScene::Dispatch(std::vector<ContactPair>& previous) {
  std::vector<std::pair<ContactPair, int>>& events = Events;
  events.clear();
  auto old = previous.begin();
  for (ContactPair& pair : Pairs) {
    // Old keys smaller than the current one have no match in the new list, so those pairs have
    // ended.
    while (old != previous.end() && *old < pair) {
      if (old->Entered) events.emplace_back(*old, Exit);
      ++old;
    }
    // A pair whose Entered flag was cleared has already had its exit, so touching again counts as
    // Enter, not Stay.
    const bool continued = old != previous.end() && SameKey(*old, pair) && old->Entered;
    if (old != previous.end() && SameKey(*old, pair)) ++old;
    events.emplace_back(pair, continued ? Stay : Enter);
    pair.Entered = true;
  }
  for (; old != previous.end(); ++old) {
    if (old->Entered) events.emplace_back(*old, Exit);
  }
  // Events are delivered after the merge because a listener may remove a collider, which erases
  // from Pairs and would invalidate the loop above.
  for (std::size_t i = 0; i < events.size(); ++i) Deliver(events[i].first, events[i].second);
}

void PhysicsScene::Deliver(const ContactPair& pair, int phase) {
  Collider* a = pair.A.Get();
  Collider* b = pair.B.Get();
  if (!a || !b) return;
  // Exit is exempt because it must still be heard when a side has left the world.
  if (phase != Exit && (!a->InWorld() || !b->InWorld())) return;
  if (pair.Trigger) {
    TellTrigger(*a, *b, phase);
    // Asked again because the listeners just called for a may have taken b out of the world.
    if (phase == Exit || b->InWorld()) TellTrigger(*b, *a, phase);
    return;
  }
  TellCollision(*a, pair.Contact, phase);
  if (phase == Exit || b->InWorld()) TellCollision(*b, Mirrored(pair.Contact), phase);
}

void PhysicsScene::ReportExits(const Collider& leaving) {
  std::vector<ContactPair> leavingPairs;
  for (ContactPair& pair : Pairs) {
    if ((pair.A == &leaving || pair.B == &leaving) && pair.Entered) {
      // Cleared before any listener runs, so a nested call does not report the same exit twice.
      // The copies keep the delivery loop independent of changes to Pairs.
      pair.Entered = false;
      leavingPairs.push_back(pair);
    }
  }
  for (const ContactPair& pair : leavingPairs) Deliver(pair, Exit);
}

}  // namespace Gearvolt
