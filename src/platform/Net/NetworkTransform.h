#pragma once
/// Replicates its object's local position and rotation. The authority (the server, or the owner
/// when the component is not server-authoritative) sends at the network's send tick while the
/// pose changes by more than a player can see, quantised and unreliable; the other peers
/// interpolate between the poses they receive, a little behind, and snap on a teleport.

#include <array>
#include <cstdint>

#include "platform/Net/NetworkBehaviour.h"
#include "platform/Scene/Transform.h"

namespace Gearvolt {

class NetworkTransform : public NetworkBehaviour {
 public:
  /// How far behind the newest pose the others show the object.
  static constexpr double InterpolationDelay = 0.1;
  /// Positions travel in steps of this many metres; beyond `PositionRange` they are clamped.
  static constexpr float PositionStep = 0.005f;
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
  /// Writes the pose flags, then the pose; a turn about the vertical axis alone takes a yaw.
  static void WritePose(ByteWriter& writer, Vector3 position, Quaternion rotation, bool teleport = false);
  static bool ReadPose(ByteReader& reader, Vector3& position, Quaternion& rotation, bool& teleport);
  /// Whether a wrapping sequence lies 1 to 127 ahead of `newest`.
  static bool IsNewer(std::uint8_t sequence, std::uint8_t newest);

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
  /// Writes the pose when it is `due` and has changed visibly, or a teleport at once, where it
  /// stands in the frame of the call; false when there is nothing to send.
  bool TakePose(ByteWriter& body, bool due);
  /// Takes a pose that arrived; false when it is malformed.
  bool ReceivePose(double now, ByteReader& body);
  void Push(const Snapshot& snapshot);
  void Interpolate(double now);

  std::array<Snapshot, 8> _snapshots{};
  int _snapshotCount = 0;
  std::uint8_t _sequence = 0;      // last sent; wraps
  std::uint8_t _lastReceived = 0;  // newest taken
  bool _hasReceived = false;
  Vector3 _sentPosition{0.0f};
  Quaternion _sentRotation = IdentityRotation;
  bool _canCommit = true;
  bool _teleportPending = false;
  bool _hasSent = false;
};

}  // namespace Gearvolt
