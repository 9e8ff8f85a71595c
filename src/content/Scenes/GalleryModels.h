#pragma once
/// The gallery's props, each composed from the modelling kit.

#include "platform/Graphics/Mesh.h"

namespace Gearvolt {

/// A static class.
class GalleryModels {
 public:
  GalleryModels() = delete;

  /// A one-eyed robot on tank treads, painted and trimmed.
  static Mesh Robot(Color paint, Color trim);
  static Mesh Crate();
  static Mesh Barrel();
  /// A chunky shipping container of ribbed steel.
  static Mesh Container(Color paint);
  /// A round floor pad with a glowing rim, under pick-ups and portals.
  static Mesh Pad(Color glow);
  /// A heart-shaped health pick-up.
  static Mesh HealthPickUp();
  static Mesh PortalRing(Color glow);
  static Mesh TrafficCone();
  /// A glowing ring on the floor around a robot, of `sides` corners.
  static Mesh FloorRing(Color glow, int sides);
  /// The yard: a calm concrete floor with painted markings, running past the view.
  static Mesh Yard(float size);
};

}  // namespace Gearvolt
