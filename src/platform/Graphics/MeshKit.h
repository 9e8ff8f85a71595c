#pragma once
/// The modelling kit: chunky, bevelled solids from which every robot, arena and prop is composed.
/// Sizes are in metres; every solid is closed, centred as stated, and faces outward.

#include <vector>

#include "platform/Graphics/Mesh.h"

namespace Gearvolt {

/// A point of a lathe profile: x is the distance from the axis, y the height. The normal is the
/// outward one in that plane; two entries at one position make a sharp crease.
struct ProfilePoint {
  Vector2 Position;
  Vector2 Normal;
};

/// A static class.
class MeshKit {
 public:
  MeshKit() = delete;

  /// A box centred on the origin whose edges and corners are rounded by `radius`, with
  /// `bevelSteps` facets on each half of a rounded edge.
  static Mesh RoundedBox(Vector3 size, float radius, int bevelSteps = 2);
  static Mesh Box(Vector3 size) { return RoundedBox(size, 0.0f, 1); }
  /// Upright, centred on the origin, rims rounded by `bevel`.
  static Mesh Cylinder(float radius, float height, int sides = 20, float bevel = 0.0f);
  /// Base on y = 0, tip at y = height.
  static Mesh Cone(float radius, float height, int sides = 20);
  static Mesh Sphere(float radius, int sides = 20, int rings = 12);
  /// The upper half of a sphere with a flat base on y = 0.
  static Mesh Dome(float radius, int sides = 20, int rings = 6);
  /// Lies flat in the XZ plane around the Y axis.
  static Mesh Torus(float ringRadius, float tubeRadius, int sides = 24, int tubeSides = 10);
  /// A 2D outline in the XY plane extruded along Z, centred, with its edges chamfered by `bevel`.
  /// The outline must not cross itself; either winding is accepted.
  static Mesh Extrude(const std::vector<Vector2>& outline, float depth, float bevel = 0.0f);
  /// Turns a profile (from bottom to top, x >= 0) about the Y axis. Joints that bend less than
  /// `smoothDegrees` are shaded smooth, sharper ones get a crease.
  static Mesh Lathe(const std::vector<Vector2>& profile, int sides, float smoothDegrees = 40.0f);
  /// Turns a profile whose normals are given; `closed` joins the last point to the first.
  static Mesh Lathe(const std::vector<ProfilePoint>& profile, int sides, bool closed = false);
  /// The mesh together with its mirror image across the plane through the origin with `normal`.
  static Mesh Mirror(const Mesh& half, Vector3 normal = Axis::Right);
  /// A regular polygon of `sides` corners, counter-clockwise, the first on +X.
  static std::vector<Vector2> Polygon(float radius, int sides);
  /// A rectangle outline with its corners rounded by `radius`, counter-clockwise.
  static std::vector<Vector2> RoundedRectangle(Vector2 size, float radius, int cornerSteps = 3);
  /// Splits a simple counter-clockwise outline into triangles, as index triples into it.
  static std::vector<std::uint32_t> Triangulate(const std::vector<Vector2>& outline);
};

}  // namespace Gearvolt
