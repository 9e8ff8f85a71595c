#pragma once
/// Turns a scene's solid shapes into a navigation mesh, at build time.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Navigation/NavMesh.h"
#include "platform/Physics/PhysicsLayers.h"

namespace Gearvolt {

class World;

/// A box in the scene. Ground is walked on; any other box is an obstacle with nothing walkable
/// inside it or on top of it.
struct NavBox {
  Vector3 Centre{0.0f};
  Vector3 Size{1.0f};
  Quaternion Rotation = IdentityRotation;
  bool Ground = false;
};

struct NavBakeSettings {
  NavAgentShape Agent;
  float MaxSlope = 45.0f;
  float CellSize = 0.1f;
  float CellHeight = 0.05f;
  /// Islands smaller than this many square metres are dropped.
  float MinIslandArea = 0.5f;
};

struct NavBakeInput {
  NavBakeSettings Settings;
  std::vector<NavBox> Boxes;
  /// Walkable triangles in world space, three corners each.
  std::vector<Vector3> Triangles;
};

/// The mesh, or nothing with `error` saying why.
std::optional<NavMesh> BakeNavMesh(const NavBakeInput& input, std::string& error);

/// Reads a scene description: one shape a line, '#' starts a comment.
///   agent RADIUS HEIGHT CLIMB       cell SIZE HEIGHT       slope DEGREES
///   ground X Y Z SX SY SZ [YAW]     box X Y Z SX SY SZ [YAW]
std::optional<NavBakeInput> ReadNavScene(std::string_view text, std::string& error);

/// The static solid colliders of a world: boxes on `groundLayers` are ground, other boxes and
/// round shapes are obstacles, mesh colliders are ground.
NavBakeInput NavSceneOf(const World& world, LayerMask groundLayers, NavBakeSettings settings = {});

}  // namespace Gearvolt
