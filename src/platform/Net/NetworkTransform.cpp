#include "platform/Net/NetworkTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/Net/NetworkManager.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

constexpr std::uint8_t TeleportFlag = 1;
constexpr float ComponentScale = 32767.0f / 0.70710678f;  // smallest three lie within ±1/√2

}  // namespace

bool NetworkTransform::IsAuthority() const { return IsServerAuthoritative() ? IsServer() : IsOwner(); }

void NetworkTransform::Teleport(Vector3 position, Quaternion rotation) {
  if (IsSpawned() && !IsAuthority()) {
    Log::Warning("Network: only the authority teleports {}", Object().Name);
    return;
  }
  GetTransform().SetLocalPosition(position);
  GetTransform().SetLocalRotation(rotation);
  _teleportPending = true;
}

void NetworkTransform::Seed(double now) {
  _lastReceived = 0;
  _hasSent = false;
  _snapshots[0] = Snapshot{now, GetTransform().LocalPosition(), GetTransform().LocalRotation()};
  _snapshotCount = 1;
}

void NetworkTransform::OwnerChanged() {
  _lastReceived = 0;
  _hasSent = false;
}

void NetworkTransform::WritePose(ByteWriter& writer, Vector3 position, Quaternion rotation) {
  for (int axis = 0; axis < 3; ++axis) {
    const float metres = std::clamp(position[axis], -PositionRange, PositionRange);
    writer.PackedSigned(static_cast<std::int64_t>(std::lround(metres * 1000.0f)));
  }
  rotation = glm::normalize(rotation);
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
    const auto packed = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(scaled)));
    writer.Byte(static_cast<std::uint8_t>(packed));
    writer.Byte(static_cast<std::uint8_t>(packed >> 8));
  }
}

bool NetworkTransform::ReadPose(ByteReader& reader, Vector3& position, Quaternion& rotation) {
  constexpr std::int64_t Limit = static_cast<std::int64_t>(PositionRange) * 1000;
  for (int axis = 0; axis < 3; ++axis) {
    const std::int64_t millimetres = reader.PackedSigned();
    if (millimetres < -Limit || millimetres > Limit) reader.Fail();
    position[axis] = static_cast<float>(millimetres) / 1000.0f;
  }
  const std::uint8_t largest = reader.Byte();
  if (largest > 3) reader.Fail();
  float parts[4] = {};
  float sum = 0.0f;
  for (int i = 0; i < 4; ++i) {
    if (i == largest) continue;
    const std::uint16_t low = reader.Byte();
    const std::uint16_t high = reader.Byte();
    parts[i] = static_cast<float>(static_cast<std::int16_t>(low | (high << 8))) / ComponentScale;
    sum += parts[i] * parts[i];
  }
  if (reader.Failed() || sum > 1.01f) {
    reader.Fail();
    return false;
  }
  parts[largest] = std::sqrt(std::max(0.0f, 1.0f - sum));
  rotation = glm::normalize(Quaternion(parts[0], parts[1], parts[2], parts[3]));
  return true;
}

bool NetworkTransform::TakePose(double now, ByteWriter& body) {
  if (!_canCommit || !IsAuthority()) return false;
  if (!_teleportPending && now - _lastSent < SendInterval) return false;
  const Vector3 position = GetTransform().LocalPosition();
  const Quaternion rotation = GetTransform().LocalRotation();
  const bool moved = !_hasSent || glm::length(position - _sentPosition) > 0.0005f ||
                     std::fabs(glm::dot(rotation, _sentRotation)) < 0.999999f;
  if (!moved && !_teleportPending) return false;
  body.PackedUnsigned(++_sequence);
  body.Byte(_teleportPending ? TeleportFlag : 0);
  WritePose(body, position, rotation);
  _lastSent = now;
  _sentPosition = position;
  _sentRotation = rotation;
  _hasSent = true;
  _teleportPending = false;
  return true;
}

bool NetworkTransform::ReceivePose(double now, ByteReader& body) {
  const std::uint64_t sequence = body.PackedUnsigned();
  const std::uint8_t flags = body.Byte();
  Snapshot snapshot{now, Vector3(0.0f), IdentityRotation};
  if (!ReadPose(body, snapshot.Position, snapshot.Rotation) || flags > TeleportFlag || !body.AtEnd()) return false;
  if (sequence <= _lastReceived) return true;  // older than what we have: stale, not wrong
  _lastReceived = sequence;
  if (flags & TeleportFlag) {
    _snapshotCount = 0;
    GetTransform().SetLocalPosition(snapshot.Position);
    GetTransform().SetLocalRotation(snapshot.Rotation);
    snapshot.Time = now - InterpolationDelay;
  } else if (_snapshotCount > 0 &&
             _snapshots[static_cast<std::size_t>(_snapshotCount - 1)].Time < now - 1.5 * SendInterval) {
    // After a rest, start the glide one interval back rather than from when the object stopped.
    Snapshot rest = _snapshots[static_cast<std::size_t>(_snapshotCount - 1)];
    rest.Time = now - SendInterval;
    Push(rest);
  }
  Push(snapshot);
  return true;
}

void NetworkTransform::Push(const Snapshot& snapshot) {
  if (_snapshotCount == static_cast<int>(_snapshots.size())) {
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
  if (!after || before == after) {  // nothing to glide between: hold the nearest
    GetTransform().SetLocalPosition(before->Position);
    GetTransform().SetLocalRotation(before->Rotation);
    return;
  }
  const float t = static_cast<float>((shown - before->Time) / std::max(1e-6, after->Time - before->Time));
  GetTransform().SetLocalPosition(glm::mix(before->Position, after->Position, t));
  GetTransform().SetLocalRotation(glm::slerp(before->Rotation, after->Rotation, t));
}

}  // namespace Gearvolt
