#pragma once
/// An upright capsule moved by sweeps: it slides along walls, climbs small steps and walkable
/// slopes, and keeps a thin skin between itself and whatever it stands on.

#include <cstdint>

#include "platform/Physics/Collider.h"

namespace Gearvolt {

/// Which sides of the capsule touched something during the last move.
enum class MoveContacts : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline MoveContacts operator|(MoveContacts a, MoveContacts b) {
  return static_cast<MoveContacts>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
inline bool Any(MoveContacts flags, MoveContacts which) {
  return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(which)) != 0;
}

/// The capsule stands on the object's position: its bottom is at Center.y - Height / 2.
struct CharacterControllerDesign {
  float Radius = 0.5f;
  float Height = 2.0f;
  Vector3 Center{0.0f, 1.0f, 0.0f};
  float StepOffset = 0.3f;
  /// The steepest walkable slope, in degrees.
  float SlopeLimit = 45.0f;
  float SkinWidth = 0.02f;
  bool IsTrigger = false;
};

class CharacterController final : public ShapedCollider<CharacterControllerDesign> {
 public:
  /// Moves by `motion` as far as the world allows and moves the object with it.
  MoveContacts Move(Vector3 motion);

  [[nodiscard]] bool IsGrounded() const { return _grounded; }
  [[nodiscard]] MoveContacts LastContacts() const { return _contacts; }
  /// What the last move achieved, per second of the frame it ran in.
  [[nodiscard]] Vector3 Velocity() const override { return _velocity; }
  [[nodiscard]] bool MovesItself() const override { return true; }

  /// Poses of a carry come a few times a second, so its last stretch before a stop is glided
  /// slower than it was driven: a carry hits at its fastest speed of this many seconds.
  static constexpr double CarryMemory = 0.15;

 protected:
  [[nodiscard]] std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;
  [[nodiscard]] std::uint64_t ShapeKey() const override;

 private:
  friend struct PhysicsScene;
  struct Sweep;
  Vector3 Slide(Vector3 from, Vector3 motion, bool flattenWalls, int iterations);
  [[nodiscard]] Sweep Cast(Vector3 from, Vector3 to) const;
  void Note(const Sweep& hit);
  Vector3 Depenetrate(Vector3 centre);
  [[nodiscard]] bool Walkable(Vector3 normal) const;
  /// Set down elsewhere by hand rather than by Move (a pose from its owner, a shove): reports
  /// what the carry ran into, as its own moves do; a jump farther than its radius reports nothing.
  void Carried(Vector3 from, Vector3 to, float seconds);

  Vector3 _velocity{0.0f};
  Vector3 _intended{0.0f};  // the motion asked for, per second: what a bump reports
  MoveContacts _contacts = MoveContacts::None;
  MoveContacts _slideContacts = MoveContacts::None;
  Vector3 _lastEnd{0.0f};   // where the last move left the object
  bool _mayOverlap = true;  // something may have moved into it since
  bool _grounded = false;
  float _carrySpeed = 0.0f;  // the fastest carry within CarryMemory
  double _carrySpeedAt = -1e300;
};

}  // namespace Gearvolt
