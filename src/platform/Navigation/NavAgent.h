#pragma once
/// Walks its object across the navigation mesh towards a destination, keeping clear of other
/// agents and never leaving the mesh.

#include <vector>

#include "platform/Navigation/NavQuery.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class Navigation;

struct NavAgentDesign {
  float Speed = 3.5f;
  float Acceleration = 8.0f;
  /// Degrees per second at which it turns to face where it goes.
  float AngularSpeed = 120.0f;
  /// It stops this far short of the destination.
  float StoppingDistance = 0.0f;
  float Radius = 0.5f;
  AreaMask Areas = AllAreas;
  bool UpdateRotation = true;
};

class NavAgent final : public Component, public Designed<NavAgentDesign> {
 public:
  /// Plans a path there at once; false, and the old plan kept, when no path can start or end.
  bool SetDestination(Vector3 target);
  [[nodiscard]] Vector3 Destination() const { return _destination; }
  void ResetPath();

  [[nodiscard]] bool IsStopped() const { return _stopped; }
  /// A stopped agent keeps its path but stands still.
  void SetIsStopped(bool stopped) { _stopped = stopped; }

  [[nodiscard]] bool HasPath() const { return _next < _path.Corners.size(); }
  [[nodiscard]] PathStatus Status() const { return _path.Status; }
  [[nodiscard]] const std::vector<Vector3>& Corners() const { return _path.Corners; }
  /// Along the path from where it stands to its end; 0 without a path.
  [[nodiscard]] float RemainingDistance() const;
  [[nodiscard]] bool IsOnNavMesh() const { return _onMesh; }
  /// Moves it at once to the mesh point nearest `position`; false when there is none near.
  bool Warp(Vector3 position);
  [[nodiscard]] Vector3 Velocity() const { return _velocity; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class Navigation;

  void Join(Navigation& navigation);
  void Leave();
  void Place();
  [[nodiscard]] Vector3 Desired(Vector3 at, float seconds);
  [[nodiscard]] Vector3 Avoidance(Vector3 at, Vector3 desired) const;
  [[nodiscard]] Vector3 Separation(Vector3 at, float seconds) const;
  void Face(Vector3 velocity, float seconds);

  Navigation* _navigation = nullptr;
  NavPath _path;
  std::size_t _next = 0;  // the corner it is heading for
  Vector3 _destination{0.0f};
  Vector3 _velocity{0.0f};
  float _sinceReplan = 0.0f;
  bool _stopped = false;
  bool _onMesh = false;
};

}  // namespace Gearvolt
