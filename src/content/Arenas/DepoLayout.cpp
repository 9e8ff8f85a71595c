/*
 * Holds the yard's plan as fixed lists and turns it into colliders. Each list is made on first use
 * and then handed out by reference, so everyone who asks reads the same positions. BuildSolids()
 * walks the pieces and bushes in list order, which makes that order part of the contract: a piece
 * inserted in the middle shifts the objects after it. Positions are at floor level, y = 0, and
 * sizes are those before yaw is applied.
 */
#include "content/Arenas/DepoLayout.h"

#include "game/Arena/Combat/Ultis/BuildableGround.h"
#include "platform/Physics/Collider.h"

namespace Gearvolt {
namespace {

constexpr Vector3 ContainerSize{2.45f, 2.6f, 6.05f};
constexpr Vector3 CrateSize{1.2f, 1.2f, 1.2f};
constexpr Vector3 BarrierSize{3.0f, 1.0f, 0.75f};
constexpr Vector3 BarrelSize{0.95f, 1.2f, 0.95f};
constexpr float WallHeight = 3.0f;

// Looks the collider's size up by kind, so a piece needs only a place and a yaw in degrees. Kinds
// not named in the chain get the container's size; walls, whose sizes vary, are made by Wall()
// instead.
DepoPiece Piece(DepoSolid kind, float x, float z, float yaw = 0.0f) {
  const Vector3 size = kind == DepoSolid::Crate            ? CrateSize
                       : kind == DepoSolid::Barrier        ? BarrierSize
                       : kind == DepoSolid::Barrel         ? BarrelSize
                       : kind == DepoSolid::Saw            ? Vector3{1.8f, 0.9f, 1.8f}
                       : kind == DepoSolid::ContainerStack ? ContainerSize * Vector3{1.0f, 2.0f, 1.0f}
                                                           : ContainerSize;
  return {kind, {x, 0.0f, z}, yaw, size};
}

DepoPiece Wall(float x, float z, float sizeX, float sizeZ) {
  return {DepoSolid::Wall, {x, 0.0f, z}, 0.0f, {sizeX, WallHeight, sizeZ}};
}

std::vector<DepoPiece> MakePieces() {
  // Walls are 0.5 thick, so a centre at 17.75 + 0.25 = 18 puts the inner face exactly on the
  // floor's limit. The length of 36.5 reaches the outer faces at 18.25, and the walls overlap at
  // the corners without a gap.
  constexpr float edge = DepoLayout::HalfSize + 0.25f;
  constexpr float length = 2.0f * DepoLayout::HalfSize + 1.0f;
  std::vector<DepoPiece> pieces{Wall(0, edge, length, 0.5f), Wall(0, -edge, length, 0.5f), Wall(edge, 0, 0.5f, length),
                                Wall(-edge, 0, 0.5f, length)};
  // Containers line the north side only, where nothing stands behind them to be hidden.
  pieces.push_back(Piece(DepoSolid::Container, -13.6f, 16.35f, 90.0f));
  // The quarter turn lays the 6.05 side along X. The back is then at 16.35 + 1.225 = 17.575, just
  // short of the wall at 17.75.
  pieces.push_back(Piece(DepoSolid::ContainerStack, 4.2f, 16.35f, 90.0f));
  pieces.push_back(Piece(DepoSolid::Container, 16.35f, 14.6f));
  // Low cover across the yard: waist-high barriers, crates and barrels break the long lines.
  for (const DepoPiece& p : {Piece(DepoSolid::Barrier, 0, -7.2f), Piece(DepoSolid::Barrier, 0, 7.2f),
                             Piece(DepoSolid::Barrier, -8.2f, 0, 90), Piece(DepoSolid::Barrier, 8.2f, 0, 90),
                             Piece(DepoSolid::Barrier, -11.2f, -11.2f, 45), Piece(DepoSolid::Barrier, 11.2f, 11.2f, 45),
                             Piece(DepoSolid::Barrier, -12.5f, 9.0f), Piece(DepoSolid::Barrier, 12.5f, -9.0f)}) {
    pieces.push_back(p);
  }
  // The first six crates are two corner clusters of three, again half a turn apart, with small
  // yaws so that they do not look lined up.
  for (const DepoPiece& p : {Piece(DepoSolid::Crate, -5.0f, -3.0f, 4), Piece(DepoSolid::Crate, -3.75f, -3.05f, -6),
                             Piece(DepoSolid::Crate, -5.05f, -1.75f, 10), Piece(DepoSolid::Crate, 5.0f, 3.0f, 4),
                             Piece(DepoSolid::Crate, 3.75f, 3.05f, -6), Piece(DepoSolid::Crate, 5.05f, 1.75f, 10),
                             Piece(DepoSolid::Crate, -3.2f, 12.0f, 15), Piece(DepoSolid::Crate, 3.2f, -12.0f, -15),
                             Piece(DepoSolid::Crate, -16.4f, -16.4f, 8), Piece(DepoSolid::Crate, 16.4f, -16.4f, -8)}) {
    pieces.push_back(p);
  }
  for (const DepoPiece& p : {Piece(DepoSolid::Barrel, -12.0f, -4.0f), Piece(DepoSolid::Barrel, -12.7f, -3.2f),
                             Piece(DepoSolid::Barrel, -11.3f, -3.2f), Piece(DepoSolid::Barrel, 12.0f, 4.0f),
                             Piece(DepoSolid::Barrel, 12.7f, 3.2f), Piece(DepoSolid::Barrel, 11.3f, 3.2f),
                             Piece(DepoSolid::Barrel, 7.0f, 13.0f), Piece(DepoSolid::Barrel, -7.0f, -13.0f)}) {
    pieces.push_back(p);
  }
  // The saw stands at the origin, where the floor's rings and the break in the dashed lane are
  // centred, so moving it means changing the markings too.
  pieces.push_back(Piece(DepoSolid::Saw, 0.0f, 0.0f));
  return pieces;
}

}  // namespace

const std::vector<DepoPiece>& DepoLayout::Pieces() {
  // A local static is filled once, on the first call, even if threads race for it, and the
  // reference stays good until the program ends.
  static const std::vector<DepoPiece> pieces = MakePieces();
  return pieces;
}

const std::vector<Vector3>& DepoLayout::SpawnPoints() {
  // The floor paints a dashed ring round each point, so an added spawn gets its marking by itself.
  static const std::vector<Vector3> points{{-14.5f, 0, -14.0f}, {14.5f, 0, -14.0f}, {-15.0f, 0, 3.5f},
                                           {15.0f, 0, -3.5f},   {-8.5f, 0, 13.0f},  {12.0f, 0, 15.0f}};
  return points;
}

const std::vector<Vector3>& DepoLayout::PickUpPlaces() {
  static const std::vector<Vector3> places{{-7.0f, 0, 7.0f}, {7.0f, 0, -7.0f}};
  return places;
}

const std::vector<Vector3>& DepoLayout::PortalPlaces() {
  static const std::vector<Vector3> places{{-15.0f, 0, -8.0f}, {15.0f, 0, 8.0f}};
  return places;
}

const std::vector<DepoPiece>& DepoLayout::Bushes() {
  // The kind is only a filler here, as BuildSolids() reads just the place and size of a bush. A
  // yaw would have no effect on the trigger either; the patches by the side walls swap X and Z in
  // their size instead.
  static const std::vector<DepoPiece> bushes{{DepoSolid::Wall, {-7.5f, 0, -12.5f}, 0, {3.4f, 1.2f, 2.2f}},
                                             {DepoSolid::Wall, {7.5f, 0, 12.5f}, 0, {3.4f, 1.2f, 2.2f}},
                                             {DepoSolid::Wall, {-15.6f, 0, 11.0f}, 0, {2.2f, 1.2f, 3.2f}},
                                             {DepoSolid::Wall, {15.6f, 0, -11.0f}, 0, {2.2f, 1.2f, 3.2f}}};
  return bushes;
}

SceneObject& DepoLayout::BuildSolids(World& world) {
  SceneObject& root = world.Create("DepoSolids");
  SceneObject& floor = world.Create("Floor", &root.GetTransform());
  floor.Layer = GroundLayer;
  floor.Add<BuildableGround>();
  // One unit thick and centred at -0.5, so its top is y = 0, level with the slabs. Its width of
  // 36.5 matches the slab grid.
  floor.Add<BoxCollider>({.Size = {2.0f * HalfSize + 1.0f, 1.0f, 2.0f * HalfSize + 1.0f}, .Center = {0, -0.5f, 0}});
  for (const DepoPiece& piece : Pieces()) {
    SceneObject& solid = world.Create("Solid", &root.GetTransform());
    solid.GetTransform().SetPositionAndRotation(piece.At, FromEuler({0.0f, piece.Yaw, 0.0f}));
    // The object's origin is at the foot of the piece, so the box is raised by half its height.
    // The yaw set above turns the collider with it.
    solid.Add<BoxCollider>({.Size = piece.Size, .Center = {0.0f, piece.Size.y * 0.5f, 0.0f}});
  }
  for (const DepoPiece& bush : Bushes()) {  // the bushes' triggers, which nothing walks round
    SceneObject& patch = world.Create("Bush", &root.GetTransform());
    patch.GetTransform().SetPosition(bush.At);
    patch.Add<BoxCollider>({.Size = bush.Size, .Center = {0.0f, bush.Size.y * 0.5f, 0.0f}, .IsTrigger = true});
  }
  return root;
}

}  // namespace Gearvolt
