#pragma once
/// Where a scene object stands: local position, rotation and scale under an optional parent.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Core/Math.h"

namespace Gearvolt {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& object) : _object(object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] SceneObject& Object() const { return _object; }

  [[nodiscard]] Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 position) {
    _localPosition = position;
    Touch();
  }
  [[nodiscard]] Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    Touch();
  }
  [[nodiscard]] Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Touch();
  }
  [[nodiscard]] Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  [[nodiscard]] Vector3 Position() const;
  void SetPosition(Vector3 position);
  [[nodiscard]] Quaternion Rotation() const { return Placed().Rotation; }
  void SetRotation(Quaternion rotation);
  [[nodiscard]] Vector3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
  /// Scale of the whole chain, ignoring any skew that rotation under non-uniform scale makes.
  [[nodiscard]] Vector3 LossyScale() const;
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  [[nodiscard]] Vector3 Forward() const { return Rotation() * Axis::Forward; }
  [[nodiscard]] Vector3 Right() const { return Rotation() * Axis::Right; }
  [[nodiscard]] Vector3 Up() const { return Rotation() * Axis::Up; }

  [[nodiscard]] Matrix4 LocalToWorld() const { return Placed().ToWorld; }
  [[nodiscard]] Matrix4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
  [[nodiscard]] Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

  void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }
  /// Turns by Euler angles about the object's own axes.
  void Rotate(Vector3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }
  void LookAt(Vector3 worldTarget, Vector3 up = Axis::Up);

  [[nodiscard]] Transform* Parent() const { return _parent; }
  /// Moves under `parent` (or to the root); keeps the world pose unless told otherwise.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  [[nodiscard]] const std::vector<Transform*>& Children() const { return _children; }
  [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
  [[nodiscard]] Transform* Child(int index) const { return _children.at(static_cast<std::size_t>(index)); }
  /// The first child by that name, searched depth-first, or null.
  [[nodiscard]] Transform* Find(const std::string& name) const;
  [[nodiscard]] int SiblingIndex() const;
  void SetSiblingIndex(int index);
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

  /// A stamp that grows whenever this transform's local pose, scale or parent is set.
  [[nodiscard]] std::uint64_t Version() const { return _version; }
  /// The newest stamp from here up to the root: it grows whenever the world pose may have moved.
  [[nodiscard]] std::uint64_t ChainVersion() const;

 private:
  /// The world pose, worked out again only when the chain's stamp has moved on.
  struct WorldPose {
    Matrix4 ToWorld{1.0f};
    Quaternion Rotation = IdentityRotation;
    std::uint64_t Stamp = 0;
  };

  void Touch() { _version = ++Stamps; }
  [[nodiscard]] const WorldPose& Placed() const;

  static inline std::uint64_t Stamps = 0;
  SceneObject& _object;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vector3 _localPosition{0.0f};
  Quaternion _localRotation = IdentityRotation;
  Vector3 _localScale{1.0f};
  std::uint64_t _version = ++Stamps;
  mutable WorldPose _placed;
};

}  // namespace Gearvolt
