/*
 * Moves an agent along a planned path each update, and snaps every step back onto the navigation
 * mesh. Update replans at intervals, asks for a desired velocity towards the next corner, bends it
 * around other agents, limits the change by the acceleration and then moves and turns the object.
 * An agent takes part only while joined to a Navigation, whose agent list it reads to keep its
 * distance, and only once it has been placed on the mesh.
 */
#include "platform/Navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/Navigation/Navigation.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

constexpr float ReplanInterval = 0.5f;
constexpr float CornerReached = 0.05f;
constexpr float LookAheadTime = 0.75f;

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
  const Vector3 difference = to - from;
  const float length = glm::length(difference);
  // Landing exactly on the target avoids overshoot: with steps of 0.8 towards 3.5, the values are
  // 0.8, 1.6, 2.4, 3.2 and 3.5. The tiny-length test prevents division by zero.
  return length <= maxStep || length < 1e-6f ? to : from + difference / length * maxStep;
}

}  // namespace

bool NavAgent::SetDestination(Vector3 target) {
  if (!_navigation || !_navigation->HasMesh() || !_onMesh) return false;
  NavPath path = _navigation->Query().FindPath(GetTransform().Position(), target, Areas);
  if (path.Status == PathStatus::Invalid) return false;
  _destination = target;
  _path = std::move(path);
  // Corner 0 is taken as the starting point, so walking begins at corner 1. A path of one corner
  // leaves HasPath false at once.
  _next = _path.Corners.size() > 1 ? 1 : _path.Corners.size();
  _sinceReplan = 0.0f;
  return true;
}

void NavAgent::ResetPath() {
  _path = {};
  _next = 0;
}

float NavAgent::RemainingDistance() const {
  if (!HasPath()) return 0.0f;
  // The first leg runs from the current position, not from the previous corner, so the result
  // shrinks as the agent walks.
  float distance = glm::distance(GetTransform().Position(), _path.Corners[_next]);
  for (std::size_t i = _next + 1; i < _path.Corners.size(); ++i) {
    distance += glm::distance(_path.Corners[i - 1], _path.Corners[i]);
  }
  return distance;
}

// On failure nothing changes, neither position, path nor _onMesh. On success the old path is
// dropped because it started elsewhere.
bool NavAgent::Warp(Vector3 position) {
  if (!_navigation || !_navigation->HasMesh()) return false;
  const auto found = _navigation->Query().FindNearest(position, NavQuery::SnapDistance, Areas);
  if (!found) return false;
  GetTransform().SetPosition(found->Position);
  _onMesh = true;
  _velocity = Vector3(0.0f);
  ResetPath();
  return true;
}

void NavAgent::OnEnable() {
  if (Navigation* navigation = Navigation::Of(GetWorld())) Join(*navigation);
}

void NavAgent::OnDisable() { Leave(); }

void NavAgent::Join(Navigation& navigation) {
  // Returning early when already joined keeps the agent from being listed twice.
  if (_navigation) return;
  _navigation = &navigation;
  navigation._agents.push_back(this);
  Place();
}

void NavAgent::Leave() {
  if (!_navigation) return;
  // Navigation holds a raw pointer to this agent, so it must be taken out before the link is
  // cleared.
  std::erase(_navigation->_agents, this);
  _navigation = nullptr;
  _onMesh = false;
}

void NavAgent::Place() {
  ResetPath();
  _onMesh = _navigation && _navigation->HasMesh() && Warp(GetTransform().Position());
}

void NavAgent::Update() {
  if (!_navigation || !_navigation->HasMesh() || !_onMesh) return;
  const float seconds = GetWorld().Time().DeltaTime;
  // The steps below divide by `seconds`, so a zero time step has to end here.
  if (seconds <= 0.0f) return;
  Transform& transform = GetTransform();
  const Vector3 at = transform.Position();
  if (_stopped) {
    _velocity = Vector3(0.0f);
    return;
  }
  _sinceReplan += seconds;
  // If replanning fails, the old path stays and _sinceReplan is not reset, so the next update
  // tries again.
  if (HasPath() && _sinceReplan >= ReplanInterval) SetDestination(_destination);
  const Vector3 desired = Desired(at, seconds);
  _velocity = MoveTowards(_velocity, desired + Avoidance(at, desired), Acceleration * seconds);
  // Separation shifts the position only and is not stored in _velocity, so a push neither builds
  // up speed nor turns the agent.
  const Vector3 wanted = at + (_velocity + Separation(at, seconds)) * seconds;
  const auto onMesh = _navigation->Query().FindNearest(wanted, 1.0f, Areas);
  if (!onMesh) return;
  transform.SetPosition(onMesh->Position);
  Face(_velocity, seconds);
}

/// Towards the next corner, slowing so as to stop on the last one rather than past it.
Vector3 NavAgent::Desired(Vector3 at, float seconds) {
  while (HasPath() && glm::length(Flat(_path.Corners[_next] - at)) < CornerReached) ++_next;
  if (!HasPath()) return Vector3(0.0f);
  const float remaining = RemainingDistance();
  // Arrival drops the path; Update then brakes the remaining velocity at the normal acceleration.
  if (remaining <= std::max(StoppingDistance, CornerReached)) {
    ResetPath();
    return Vector3(0.0f);
  }
  const Vector3 toCorner = Flat(_path.Corners[_next] - at);
  const float length = glm::length(toCorner);
  // With 0.2 left, no stopping distance and a step of 0.1, the speed is capped at 2, which ends
  // exactly at the goal. The later cap by `length` does the same for the next corner.
  const float speed = std::min(Speed, (remaining - StoppingDistance) / seconds);
  return toCorner / length * std::min(speed, length / seconds);
}

/// Steers to the right of agents ahead that come closer, so that two meeting head on pass
/// each other instead of pushing.
Vector3 NavAgent::Avoidance(Vector3 at, Vector3 desired) const {
  const float speed = glm::length(desired);
  if (speed < 1e-3f) return Vector3(0.0f);
  const Vector3 forward = desired / speed;
  const Vector3 right{forward.z, 0.0f, -forward.x};
  Vector3 steer(0.0f);
  for (const NavAgent* other : _navigation->Agents()) {
    if (other == this) continue;
    const Vector3 toOther = Flat(other->GetTransform().Position() - at);
    const float ahead = glm::dot(toOther, forward);
    const float aside = glm::dot(toOther, right);
    const float reach = Radius + other->Radius;
    // With both radii 0.5 and a speed of 3.5, this looks 1 + 3.5 * 0.75 = 3.625 ahead. An agent 1
    // ahead then has an urgency of about 0.72, fading to 0 at the limit.
    const float lookAhead = reach + speed * LookAheadTime;
    // Skips agents that are behind, too far ahead, or far enough aside to pass without touching.
    if (ahead <= 0.0f || ahead > lookAhead || std::abs(aside) > reach) continue;
    const float urgency = 1.0f - ahead / lookAhead;
    steer -= right * (aside > 0.0f ? 1.0f : -1.0f) * speed * urgency;  // away from its side; dead ahead, right
  }
  return steer;
}

/// Pushes apart agents that overlap, each taking half of the overlap.
Vector3 NavAgent::Separation(Vector3 at, float seconds) const {
  Vector3 push(0.0f);
  for (const NavAgent* other : _navigation->Agents()) {
    if (other == this) continue;
    const Vector3 away = Flat(at - other->GetTransform().Position());
    const float distance = glm::length(away);
    const float reach = Radius + other->Radius;
    if (distance >= reach) continue;
    const Vector3 direction = distance > 1e-4f ? away / distance : Vector3(1, 0, 0);
    // Dividing by `seconds` cancels the multiplication in Update: at distance 0.6 with a reach of
    // 1, this agent moves 0.2, half the overlap.
    push += direction * (reach - distance) * 0.5f / seconds;
  }
  return push;
}

void NavAgent::Face(Vector3 velocity, float seconds) {
  if (!UpdateRotation || glm::length(Flat(velocity)) < 0.1f) return;
  Transform& transform = GetTransform();
  const float current = transform.EulerAngles().y;
  // remainder picks the shorter way round: from 350 to 10 degrees it gives +20, not -340. At 120
  // degrees per second, a step of 0.1 then turns 12 of them.
  float turn = std::remainder(Yaw(velocity) - current, 360.0f);
  turn = std::clamp(turn, -AngularSpeed * seconds, AngularSpeed * seconds);
  transform.SetEulerAngles({0.0f, current + turn, 0.0f});
}

}  // namespace Gearvolt
