/*
 * Packs an object's pose into a few bytes on the authority and plays received poses back smoothly
 * elsewhere. When sending, TakePose decides whether a pose is worth a message and WritePose
 * encodes it. When receiving, ReceivePose decodes through ReadPose, drops stale sequences and
 * queues snapshots with Push, and Interpolate shows the object InterpolationDelay behind the
 * present from that queue. The queue must stay in ascending time order, and the write and read
 * functions must change together because they share one byte layout.
 */
#include "platform/Net/NetworkTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/Net/NetworkManager.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

constexpr std::uint8_t TeleportFlag = 1;
constexpr std::uint8_t YawFlag = 2;
constexpr float ComponentScale = 32767.0f / 0.70710678f;  // smallest three lie within ±1/√2
constexpr float YawScale = 65536.0f / 360.0f;
/// Turns of less than about a sixth of a degree are not worth a pose.
constexpr float VisibleTurn = 0.999999f;

void WriteShort(ByteWriter& writer, std::uint16_t value) {
  writer.Byte(static_cast<std::uint8_t>(value));
  writer.Byte(static_cast<std::uint8_t>(value >> 8));
}

std::uint16_t ReadShort(ByteReader& reader) {
  // Two statements fix the order, low byte first; inside one expression the order of the reads
  // would be unspecified.
  const std::uint16_t low = reader.Byte();
  const std::uint16_t high = reader.Byte();
  return static_cast<std::uint16_t>(low | (high << 8));
}

/// Whether `rotation` turns about the vertical axis alone, as a robot's chassis does.
bool IsYawOnly(Quaternion rotation) { return std::fabs(rotation.x) < 1e-4f && std::fabs(rotation.z) < 1e-4f; }

// A quaternion and its negation are the same rotation, so the signs are flipped to make the
// largest part positive. That part is left out, and the reader rebuilds it as a positive root.
void WriteSmallestThree(ByteWriter& writer, Quaternion rotation) {
  const float parts[4] = {rotation.w, rotation.x, rotation.y, rotation.z};
  int largest = 0;
  for (int i = 1; i < 4; ++i) {
    if (std::fabs(parts[i]) > std::fabs(parts[largest])) largest = i;
  }
  const float sign = parts[largest] < 0.0f ? -1.0f : 1.0f;
  writer.Byte(static_cast<std::uint8_t>(largest));
  for (int i = 0; i < 4; ++i) {
    if (i == largest) continue;
    const float scaled = std::clamp(parts[i] * sign * ComponentScale, -32767.0f, 32767.0f);
    WriteShort(writer, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(scaled))));
  }
}

bool ReadSmallestThree(ByteReader& reader, Quaternion& rotation) {
  const std::uint8_t largest = reader.Byte();
  // A bad index only marks the reader here; the check after the loop returns before it could index
  // `parts`.
  if (largest > 3) reader.Fail();
  float parts[4] = {};
  float sum = 0.0f;
  for (int i = 0; i < 4; ++i) {
    if (i == largest) continue;
    parts[i] = static_cast<float>(static_cast<std::int16_t>(ReadShort(reader))) / ComponentScale;
    sum += parts[i] * parts[i];
  }
  // Rounding can lift the sum slightly above 1, hence the tolerance here and the floor of zero
  // under the root. Three parts at full scale would sum to about 1.5 and are refused.
  if (reader.Failed() || sum > 1.01f) return false;
  parts[largest] = std::sqrt(std::max(0.0f, 1.0f - sum));
  rotation = glm::normalize(Quaternion(parts[0], parts[1], parts[2], parts[3]));
  return true;
}

}  // namespace

bool NetworkTransform::IsAuthority() const { return IsServerAuthoritative() ? IsServer() : IsOwner(); }

void NetworkTransform::Teleport(Vector3 position, Quaternion rotation) {
  if (IsSpawned() && !IsAuthority()) {
    Log::Warning("Network: only the authority teleports {}", Object().Name);
    return;
  }
  GetTransform().SetLocalPosition(position);
  GetTransform().SetLocalRotation(rotation);
  // Stays set until TakePose writes a pose, which then goes out off the tick and even without
  // visible movement.
  _teleportPending = true;
}

void NetworkTransform::Seed(double now) {
  _hasReceived = false;
  _hasSent = false;
  _snapshots[0] = Snapshot{now, GetTransform().LocalPosition(), GetTransform().LocalRotation()};
  _snapshotCount = 1;
}

// Forgetting the received sequence lets the new authority's first pose in whatever its number, and
// clearing `_hasSent` makes a new authority send even at rest. The snapshots stay, so the glide is
// not broken.
void NetworkTransform::OwnerChanged() {
  _hasReceived = false;
  _hasSent = false;
}

void NetworkTransform::WritePose(ByteWriter& writer, Vector3 position, Quaternion rotation, bool teleport) {
  rotation = glm::normalize(rotation);
  const bool yawOnly = IsYawOnly(rotation);
  writer.Byte(static_cast<std::uint8_t>((teleport ? TeleportFlag : 0) | (yawOnly ? YawFlag : 0)));
  for (int axis = 0; axis < 3; ++axis) {
    const float metres = std::clamp(position[axis], -PositionRange, PositionRange);
    // Rounds to the nearest step: 1.234 m becomes 247 steps and reads back as 1.235 m.
    writer.PackedSigned(static_cast<std::int64_t>(std::lround(metres / PositionStep)));
  }
  if (!yawOnly) {
    WriteSmallestThree(writer, rotation);
    return;
  }
  const float degrees = glm::degrees(2.0f * std::atan2(rotation.y, rotation.w));
  // The mask wraps negative angles into one turn: -90 degrees is -16384 steps, sent as 49152 and
  // read back as 270 degrees.
  WriteShort(writer, static_cast<std::uint16_t>(std::lround(degrees * YawScale) & 0xFFFF));
}

// Failures gather in the reader and are reported once at the end, so the outputs may already be
// changed when this returns false.
bool NetworkTransform::ReadPose(ByteReader& reader, Vector3& position, Quaternion& rotation, bool& teleport) {
  constexpr auto Limit = static_cast<std::int64_t>(PositionRange / PositionStep);
  const std::uint8_t flags = reader.Byte();
  if (flags > (TeleportFlag | YawFlag)) reader.Fail();
  teleport = (flags & TeleportFlag) != 0;
  for (int axis = 0; axis < 3; ++axis) {
    const std::int64_t steps = reader.PackedSigned();
    if (steps < -Limit || steps > Limit) reader.Fail();
    position[axis] = static_cast<float>(steps) * PositionStep;
  }
  if (flags & YawFlag) {
    const float degrees = static_cast<float>(ReadShort(reader)) / YawScale;
    rotation = glm::angleAxis(glm::radians(degrees), Vector3(0.0f, 1.0f, 0.0f));
  } else if (!ReadSmallestThree(reader, rotation)) {
    reader.Fail();
  }
  return !reader.Failed();
}

bool NetworkTransform::IsNewer(std::uint8_t sequence, std::uint8_t newest) {
  // The subtraction wraps at 256: 2 after 250 gives 8 and is newer, while 250 after 2 gives 248
  // and is stale.
  const auto ahead = static_cast<std::uint8_t>(sequence - newest);
  return ahead != 0 && ahead < 128;
}

bool NetworkTransform::TakePose(ByteWriter& body, bool due) {
  if (!_canCommit || !IsAuthority() || (!due && !_teleportPending)) return false;
  const Vector3 position = GetTransform().LocalPosition();
  const Quaternion rotation = GetTransform().LocalRotation();
  // Measured against the last pose sent, not the last frame, so slow drift adds up until it is
  // sent. The absolute dot product treats a negated quaternion as the same rotation.
  const bool moved = !_hasSent || glm::length(position - _sentPosition) >= PositionStep ||
                     std::fabs(glm::dot(rotation, _sentRotation)) < VisibleTurn;
  if (!moved && !_teleportPending) return false;
  body.Byte(++_sequence);
  WritePose(body, position, rotation, _teleportPending);
  _sentPosition = position;
  _sentRotation = rotation;
  _hasSent = true;
  _teleportPending = false;
  return true;
}

bool NetworkTransform::ReceivePose(double now, ByteReader& body) {
  const std::uint8_t sequence = body.Byte();
  bool teleport = false;
  Snapshot snapshot{now, Vector3(0.0f), IdentityRotation};
  // Decodes into a local snapshot first, so a malformed pose leaves the sequence, the queue and
  // the transform untouched.
  if (!ReadPose(body, snapshot.Position, snapshot.Rotation, teleport) || !body.AtEnd()) return false;
  if (_hasReceived && !IsNewer(sequence, _lastReceived)) return true;  // stale, not wrong
  _lastReceived = sequence;
  _hasReceived = true;
  constexpr double Interval = NetworkManager::PoseInterval;
  if (teleport) {
    _snapshotCount = 0;
    GetTransform().SetLocalPosition(snapshot.Position);
    GetTransform().SetLocalRotation(snapshot.Rotation);
    // Backdated so that Interpolate already counts it as reached and holds it, instead of waiting
    // out the delay.
    snapshot.Time = now - InterpolationDelay;
  } else if (_snapshotCount > 0 &&
             _snapshots[static_cast<std::size_t>(_snapshotCount - 1)].Time < now - 1.5 * Interval) {
    // After a rest, start the glide one interval back rather than from when the object stopped.
    Snapshot rest = _snapshots[static_cast<std::size_t>(_snapshotCount - 1)];
    // Without this, after a 10 s rest the shown time would already be 99% of the way to the new
    // pose, and the object would jump.
    rest.Time = now - Interval;
    Push(rest);
  }
  Push(snapshot);
  return true;
}

void NetworkTransform::Push(const Snapshot& snapshot) {
  if (_snapshotCount == static_cast<int>(_snapshots.size())) {
    // When full, the oldest snapshot is dropped and the rest shift down, keeping time order.
    std::move(_snapshots.begin() + 1, _snapshots.end(), _snapshots.begin());
    --_snapshotCount;
  }
  _snapshots[static_cast<std::size_t>(_snapshotCount++)] = snapshot;
}

void NetworkTransform::Interpolate(double now) {
  if (_snapshotCount == 0) return;
  const double shown = now - InterpolationDelay;
  const Snapshot* before = &_snapshots[0];
  const Snapshot* after = nullptr;
  for (int i = 0; i < _snapshotCount; ++i) {
    const Snapshot& at = _snapshots[static_cast<std::size_t>(i)];
    if (at.Time <= shown) {
      before = &at;
    } else {
      after = &at;
      break;
    }
  }
  // Both point at the first snapshot when every one is still in the future; `after` is null when
  // all are past, and the pose is held, not extrapolated.
  if (!after || before == after) {  // nothing to glide between: hold the nearest
    GetTransform().SetLocalPosition(before->Position);
    GetTransform().SetLocalRotation(before->Rotation);
    return;
  }
  // With snapshots at 1.00 and 1.05 and now at 1.12, the shown time is 1.02 and t is 0.4.
  const float t = static_cast<float>((shown - before->Time) / std::max(1e-6, after->Time - before->Time));
  GetTransform().SetLocalPosition(glm::mix(before->Position, after->Position, t));
  GetTransform().SetLocalRotation(glm::slerp(before->Rotation, after->Rotation, t));
}

}  // namespace Gearvolt
