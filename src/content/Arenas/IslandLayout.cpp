/*
 * Holds Island's layout as data and turns it into colliders. The south half is written by hand and
 * the north half is derived from it by a half turn, so an edit to one piece keeps the halves
 * equal. The lists are function-local statics, built on first use and then returned by reference,
 * so their order and addresses stay fixed for the process. BuildSolids creates objects in exactly
 * that order, and the scene's dressing relies on it to match objects to pieces.
 */
#include "content/Arenas/IslandLayout.h"

#include "game/Arena/Combat/Ultis/BuildableGround.h"
#include "platform/Physics/Collider.h"

namespace Gearvolt {
namespace {

constexpr float WallHeight = 3.0f;

// Collider boxes by kind, to be kept in step with the models drawn over them. Walls carry their
// own sizes in MakePieces, so the last return is a fallback for them.
Vector3 SizeOf(IslandSolid kind) {
  switch (kind) {
    case IslandSolid::Car:
      return {1.9f, 1.3f, 4.0f};
    case IslandSolid::Bus:
      return {2.4f, 2.4f, 5.6f};
    case IslandSolid::Cube:
      return {1.6f, 1.6f, 1.6f};
    case IslandSolid::Heap:
      return {3.0f, 2.2f, 3.0f};
    case IslandSolid::Tyres:
      return {1.2f, 1.1f, 1.2f};
    case IslandSolid::Crate:
      return {1.2f, 1.2f, 1.2f};
    case IslandSolid::Barrel:
      return {0.95f, 1.2f, 0.95f};
    case IslandSolid::Wall:
      break;
  }
  return {1.0f, WallHeight, 1.0f};
}

IslandPiece Piece(IslandSolid kind, float x, float z, float yaw = 0.0f) {
  return {kind, {x, 0.0f, z}, yaw, SizeOf(kind)};
}

/// The south half's pieces; each also stands turned half round in the north half.
const std::vector<IslandPiece>& SouthHalf() {
  static const std::vector<IslandPiece> half{
      Piece(IslandSolid::Car, -7.5f, -15.5f, 20.0f),  Piece(IslandSolid::Car, 7.0f, -15.0f, -15.0f),
      Piece(IslandSolid::Cube, 0.0f, -14.0f, 10.0f),  Piece(IslandSolid::Bus, -4.5f, -7.0f, 0.0f),
      Piece(IslandSolid::Bus, 4.5f, -7.0f, 180.0f),   Piece(IslandSolid::Car, -8.8f, -2.5f, 75.0f),
      Piece(IslandSolid::Cube, 10.0f, -5.0f, -20.0f), Piece(IslandSolid::Crate, 1.5f, -8.5f, 8.0f),
      Piece(IslandSolid::Crate, 2.5f, -7.9f, -12.0f), Piece(IslandSolid::Barrel, -1.8f, -9.0f),
      Piece(IslandSolid::Tyres, -11.5f, -11.0f),      Piece(IslandSolid::Tyres, -10.5f, -11.8f),
      Piece(IslandSolid::Barrel, 11.8f, -14.0f),      Piece(IslandSolid::Barrel, 12.5f, -13.2f),
      Piece(IslandSolid::Crate, 8.4f, -11.0f, 20.0f), Piece(IslandSolid::Tyres, -2.2f, -17.5f)};
  return half;
}

// Order matters to those who index the result: four walls, then each south piece followed by its
// north twin, then the heap. That makes 4 + 2 * 16 + 1 = 37.
std::vector<IslandPiece> MakePieces() {
  // Half of the walls' 0.5 thickness is added, so their inner faces lie exactly on HalfWidth and
  // HalfLength: a side wall centred on 14.25 starts at 14.
  constexpr float sideX = IslandLayout::HalfWidth + 0.25f;
  constexpr float endZ = IslandLayout::HalfLength + 0.25f;
  std::vector<IslandPiece> pieces{
      {IslandSolid::Wall, {0.0f, 0.0f, endZ}, 0.0f, {2.0f * sideX + 0.5f, WallHeight, 0.5f}},
      {IslandSolid::Wall, {0.0f, 0.0f, -endZ}, 0.0f, {2.0f * sideX + 0.5f, WallHeight, 0.5f}},
      {IslandSolid::Wall, {sideX, 0.0f, 0.0f}, 0.0f, {0.5f, WallHeight, 2.0f * endZ}},
      {IslandSolid::Wall, {-sideX, 0.0f, 0.0f}, 0.0f, {0.5f, WallHeight, 2.0f * endZ}}};
  for (const IslandPiece& south : SouthHalf()) {
    pieces.push_back(south);
    IslandPiece north = south;
    // A half turn about the origin negates both x and z and adds 180 to the yaw; negating one
    // alone would be a mirror image. The car at (-7.5, -15.5) with yaw 20 gives one at (7.5, 15.5)
    // with yaw 200.
    north.At = {-south.At.x, 0.0f, -south.At.z};
    north.Yaw = south.Yaw + 180.0f;
    pieces.push_back(north);
  }
  // Added once, as it stands at the origin with a square footprint and so is its own twin.
  pieces.push_back(Piece(IslandSolid::Heap, 0.0f, 0.0f, 45.0f));
  return pieces;
}

}  // namespace

const std::vector<IslandPiece>& IslandLayout::Pieces() {
  static const std::vector<IslandPiece> pieces = MakePieces();
  return pieces;
}

const std::vector<Vector3>& IslandLayout::TeamASpawnPoints() {
  static const std::vector<Vector3> points{{-6.0f, 0, -19.5f}, {0.5f, 0, -20.0f}, {6.5f, 0, -19.0f}};
  return points;
}

const std::vector<Vector3>& IslandLayout::TeamBSpawnPoints() {
  // Derived from team A's points, so the two cannot drift apart: (-6, -19.5) becomes (6, 19.5).
  static const std::vector<Vector3> points = [] {
    std::vector<Vector3> turned;
    for (const Vector3& at : TeamASpawnPoints()) turned.emplace_back(-at.x, 0.0f, -at.z);
    return turned;
  }();
  return points;
}

const std::vector<Vector3>& IslandLayout::PickUpPlaces() {
  // Turned 45 degrees, the heap's 3 by 3 box reaches about 2.12 along X, so pads of radius 1
  // centred 3.4 out stand clear of it.
  static const std::vector<Vector3> places{{-3.4f, 0, 0.6f}, {3.4f, 0, -0.6f}};
  return places;
}

const std::vector<IslandPiece>& IslandLayout::Bushes() {
  // The kind is only a filler here, since BuildSolids takes just the position and size. Entries
  // come in half-turn pairs, so a change to one needs the same change to its partner.
  static const std::vector<IslandPiece> bushes{{IslandSolid::Wall, {-12.0f, 0, -6.8f}, 0, {2.8f, 1.2f, 4.0f}},
                                               {IslandSolid::Wall, {12.0f, 0, 6.8f}, 0, {2.8f, 1.2f, 4.0f}},
                                               {IslandSolid::Wall, {12.0f, 0, -9.5f}, 0, {2.8f, 1.2f, 3.6f}},
                                               {IslandSolid::Wall, {-12.0f, 0, 9.5f}, 0, {2.8f, 1.2f, 3.6f}}};
  return bushes;
}

bool IslandLayout::Breaks(IslandSolid kind) {
  return kind == IslandSolid::Crate || kind == IslandSolid::Barrel || kind == IslandSolid::Tyres;
}

// Child order is a contract: floor at 0, pieces from 1, bushes after them. New objects belong at
// the end.
SceneObject& IslandLayout::BuildSolids(World& world) {
  SceneObject& root = world.Create("IslandSolids");
  SceneObject& floor = world.Create("Floor", &root.GetTransform());
  floor.Layer = GroundLayer;
  floor.Add<BuildableGround>();
  // The extra 1.0 carries the floor under the walls to their outer faces, and the centre at -0.5
  // puts the top of the 1.0 thick box at y = 0.
  floor.Add<BoxCollider>({.Size = {2.0f * HalfWidth + 1.0f, 1.0f, 2.0f * HalfLength + 1.0f}, .Center = {0, -0.5f, 0}});
  for (const IslandPiece& piece : Pieces()) {
    SceneObject& solid = world.Create("Solid", &root.GetTransform());
    solid.GetTransform().SetPositionAndRotation(piece.At, FromEuler({0.0f, piece.Yaw, 0.0f}));
    // The object's origin is on the floor, so the box is raised by half its height: a bus 2.4 high
    // is centred at 1.2.
    solid.Add<BoxCollider>({.Size = piece.Size, .Center = {0.0f, piece.Size.y * 0.5f, 0.0f}});
  }
  for (const IslandPiece& bush : Bushes()) {
    SceneObject& patch = world.Create("Bush", &root.GetTransform());
    patch.GetTransform().SetPosition(bush.At);
    // A trigger, so a bush reports what enters it and does not block the way.
    patch.Add<BoxCollider>({.Size = bush.Size, .Center = {0.0f, bush.Size.y * 0.5f, 0.0f}, .IsTrigger = true});
  }
  return root;
}

}  // namespace Gearvolt
