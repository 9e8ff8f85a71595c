/*
 * Derives world poses from local ones and keeps parent and child links in step. World setters
 * convert into the parent's space and store only local values, then take a fresh stamp from one
 * counter shared by all transforms. Reads compare the newest stamp on the way to the root with the
 * cached one, so a moved ancestor is noticed on the next read without visiting its descendants.
 */
#include "platform/Scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

const Transform::WorldPose& Transform::Placed() const {
  const std::uint64_t stamp = ChainVersion();
  if (_placed.Stamp == stamp) return _placed;
  // The scale applies first, then the rotation, then the translation.
  const Matrix4 local = glm::translate(Matrix4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                        glm::scale(Matrix4(1.0f), _localScale);
  if (_parent) {
    const WorldPose& parent = _parent->Placed();
    _placed.ToWorld = parent.ToWorld * local;
    // Rotation is multiplied separately, because scale and skew in the matrix would spoil one
    // extracted from it.
    _placed.Rotation = parent.Rotation * _localRotation;
  } else {
    _placed.ToWorld = local;
    _placed.Rotation = _localRotation;
  }
  _placed.Stamp = stamp;
  return _placed;
}

Vector3 Transform::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(Vector3 position) {
  _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
  Touch();
}

void Transform::SetRotation(Quaternion rotation) {
  // Normalizing keeps rounding errors from building up in the stored rotation over repeated sets.
  _localRotation = _parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation;
  Touch();
}

Vector3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::TransformPoint(Vector3 local) const { return Vector3(Placed().ToWorld * Vector4(local, 1.0f)); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return Vector3(WorldToLocal() * Vector4(world, 1.0f)); }

void Transform::LookAt(Vector3 worldTarget, Vector3 up) { SetRotation(LookRotation(worldTarget - Position(), up)); }

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  // A parent from this transform's own subtree would close a loop, and the walks up to the root
  // would never end.
  if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
  // The world pose has to be read before the link changes, since afterwards it would come from the
  // new parent.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();
  if (_parent) std::erase(_parent->_children, this);
  _parent = parent;
  Touch();
  if (_parent) {
    _parent->_children.push_back(this);
    _object._sceneId = _parent->_object._sceneId;
  }
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vector3 parentScale = _parent ? _parent->LossyScale() : Vector3(1.0f);
    // World scale 6 under a parent of -2 gives 6 / 2 * -1 = -3, which multiplies back to 6. The
    // floor of 1e-6 avoids division by zero.
    _localScale = scale / glm::max(glm::abs(parentScale), Vector3(1e-6f)) * glm::sign(parentScale);
  }
}

Transform* Transform::Find(const std::string& name) const {
  for (Transform* child : _children) {
    if (child->_object.Name == name) return child;
  }
  // Direct children were all tried first, so a child wins over an earlier sibling's grandchild.
  for (Transform* child : _children) {
    if (Transform* found = child->Find(name)) return found;
  }
  return nullptr;
}

int Transform::SiblingIndex() const {
  if (!_parent) return 0;
  auto at = std::find(_parent->_children.begin(), _parent->_children.end(), this);
  return static_cast<int>(at - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  std::erase(siblings, this);
  // The index counts places after removal: moving A to 2 in A, B, C gives B, C, A.
  const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), this);
}

std::uint64_t Transform::ChainVersion() const {
  std::uint64_t newest = _version;
  // Stamps are unique and rising, so a change to any link in the chain exceeds every earlier
  // maximum.
  for (const Transform* at = _parent; at; at = at->_parent) newest = std::max(newest, at->_version);
  return newest;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at; at = at->_parent) {
    if (at == &ancestor) return true;
  }
  return false;
}

}  // namespace Gearvolt
