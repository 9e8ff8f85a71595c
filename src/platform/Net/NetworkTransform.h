#pragma once
/// Replicates its object's local position and rotation. The authority (the server, or the owner
/// when the component is not server-authoritative) sends 20 times a second while the pose
/// changes, quantised and unreliable; the other peers interpolate between the poses they
/// receive, a little behind, and snap on a teleport.

#include <array>
#include <cstdint>

#include "platform/Net/NetworkBehaviour.h"
#include "platform/Scene/Transform.h"

namespace Gearvolt {

class NetworkTransform : public NetworkBehaviour {
 public:
  static constexpr double SendInterval = 0.05;
  /// How far behind the newest pose the others show the object.
  static constexpr double InterpolationDelay = 0.1;
  /// Positions travel in millimetres; beyond this many metres from the origin they are clamped.
  static constexpr float PositionRange = 1.0e6f;

  /// False for an owner-authoritative transform.
  [[nodiscard]] virtual bool IsServerAuthoritative() const { return true; }
  /// Whether this peer writes the pose.
  [[nodiscard]] bool IsAuthority() const;
  /// A transform that may not commit never sends, even where it is the authority.
  [[nodiscard]] bool CanCommitToTransform() const { return _canCommit; }
  void SetCanCommitToTransform(bool canCommit) { _canCommit = canCommit; }
  /// Authority: moves at once and makes the others snap rather than glide.
  void Teleport(Vector3 position, Quaternion rotation);

  /// Quantised pose encoding, shared with the tests.
  static void WritePose(ByteWriter& writer, Vector3 position, Quaternion rotation);
  static bool ReadPose(ByteReader& reader, Vector3& position, Quaternion& rotation);

 private:
  friend class NetworkManager;

  struct Snapshot {
    double Time = 0.0;
    Vector3 Position{0.0f};
    Quaternion Rotation = IdentityRotation;
  };

  // The manager drives these, so that subclasses keep every callback for themselves.
  /// At spawn: the spawn pose is where the first glide starts from.
  void Seed(double now);
  /// The new authority counts its poses from its own start.
  void OwnerChanged();
  /// Writes the pose when one is due; false when there is nothing to send.
  bool TakePose(double now, ByteWriter& body);
  /// Takes a pose that arrived; false when it is malformed.
  bool ReceivePose(double now, ByteReader& body);
  void Push(const Snapshot& snapshot);
  void Interpolate(double now);

  std::array<Snapshot, 8> _snapshots{};
  int _snapshotCount = 0;
  std::uint64_t _sequence = 0;      // last sent
  std::uint64_t _lastReceived = 0;  // newest taken
  double _lastSent = -1e300;
  Vector3 _sentPosition{0.0f};
  Quaternion _sentRotation = IdentityRotation;
  bool _canCommit = true;
  bool _teleportPending = false;
  bool _hasSent = false;
};

}  // namespace Gearvolt
