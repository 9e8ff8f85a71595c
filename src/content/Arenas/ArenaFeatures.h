#pragma once
/// What makes the arenas play differently, put on the scene objects: bushes to hide in,
/// portals, the saw, props that break and barrels that blow, and the parts of every robot
/// that these act through.
///
///   ArenaFeatures::MakeBush(patch, id, {leaves});
///   ArenaFeatures::Portal(root, "PortalA", {-15, 0, -8}, exitBesideTheOtherEnd, Color::Hex(0x3FA9FF));
///   ArenaFeatures::MakeProp(crate, PropKind::Crate);

#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics/Color.h"
#include "platform/Graphics/Mesh.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

enum class PropKind { Crate, Barrel, TyreStack };

/// A static class.
class ArenaFeatures {
 public:
  ArenaFeatures() = delete;

  /// The layer of the features' triggers and the robots' reach spheres, which shots pass.
  static constexpr int TriggerLayer = 11;
  static constexpr int BarrelDamage = 320;
  static constexpr float BarrelRadius = 4.0f;

  /// Names the layers, and keeps shots and feature triggers from meeting.
  static void PrepareLayers(World& world);
  /// The interaction bridge, the bush visibility and its reach sphere.
  static void AddToRobot(SceneObject& root);

  /// Turns a trigger box into a bush; its leaves thin out for a player hiding inside.
  static void MakeBush(SceneObject& patch, int id, std::vector<Handle<MeshRenderer>> leaves);
  /// A portal end with its ring, glow, flash and hum; robots come out at `exit`.
  static SceneObject& Portal(SceneObject& parent, const std::string& name, Vector3 at, Vector3 exit, Color glow);
  /// The blade area of a saw standing at `saw`.
  static void MakeSaw(SceneObject& saw, float radius);
  /// Makes a solid piece breakable: its model becomes the intact part, debris waits hidden.
  /// Its name must be unique in the arena: every peer finds the prop by it.
  static void MakeProp(SceneObject& piece, PropKind kind, Color paint);

  /// A closing-zone segment: a glowing wall of smoke `size` wide that rises when the zone
  /// signal names `id`. Its name must be unique in the arena.
  static SceneObject& Zone(SceneObject& parent, const std::string& name, int id, Vector3 at, Vector3 size);
  /// The four segments that would close in a walled yard from its edges.
  static void EdgeZones(SceneObject& arena, const std::string& prefix, Vector2 halfSize);

  /// The features of the Depo yard, on the yard that its own builder made.
  static void AddToDepo(World& world, SceneObject& depo);
};

}  // namespace Gearvolt
