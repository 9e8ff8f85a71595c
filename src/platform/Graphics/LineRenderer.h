#pragma once
/// Ribbons that face the camera: a line through set points, and a trail left behind a moving
/// object. Both take their texture tiling from their material's named properties.

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Graphics/Material.h"
#include "platform/Scene/Component.h"

namespace Gearvolt {

/// How a ribbon looks along its length, from its first point to its last.
struct RibbonStyle {
  float StartWidth = 0.1f;
  float EndWidth = 0.1f;
  Color StartColor = Color::White();
  Color EndColor = Color::White();
  /// Additive and unlit unless told otherwise; its "_MainTex" and "_Noise" tile along the ribbon.
  std::shared_ptr<Material> Surface;
  /// Multiplies the colour; above 1 glows into the bloom.
  float Brightness = 1.0f;
};

class LineRenderer final : public Component {
 public:
  RibbonStyle Style;
  /// Points in the world, or in the object's space when UseWorldSpace is off.
  std::vector<Vector3> Points;
  bool UseWorldSpace = true;

  void SetPositionCount(int count) { Points.resize(static_cast<std::size_t>(std::max(count, 0))); }
  void SetPosition(int index, Vector3 point);
  /// The material, made on first call.
  Material& GetMaterial();
  [[nodiscard]] static const std::vector<LineRenderer*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct TrailPoint {
  Vector3 Position{0.0f};
  double Time = 0.0;
};

class TrailRenderer final : public Component {
 public:
  RibbonStyle Style;
  /// Seconds a point of the trail lasts.
  float Lifetime = 0.3f;
  /// The trail grows a point only after the object moved this far.
  float MinVertexDistance = 0.1f;

  explicit TrailRenderer(int capacity = 48) : _points(static_cast<std::size_t>(std::max(capacity, 2))) {}
  void Clear() { _count = 0; }
  [[nodiscard]] int PointCount() const { return _count; }
  /// Oldest first.
  [[nodiscard]] const TrailPoint& PointAt(int index) const;
  /// Records where the object is at game time `now` and forgets points that expired.
  void Sample(Vector3 position, double now);
  [[nodiscard]] double Now() const { return _now; }
  Material& GetMaterial();
  [[nodiscard]] static const std::vector<TrailRenderer*>& All();

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  std::vector<TrailPoint> _points;  // a ring, fixed in size
  int _first = 0;
  int _count = 0;
  double _now = 0.0;
};

}  // namespace Gearvolt
