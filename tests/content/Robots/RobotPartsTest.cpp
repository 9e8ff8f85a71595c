/*
 * Checks the robot parts, their paints and the avatar stages as data, without drawing a picture.
 * Helpers list the values of a part enum and measure the boxes and triangles of the meshes under a
 * spawned object; asking a mesh for its triangles is also what makes it build. The tests spawn
 * robots into a throwaway World and look at names, sockets, firing points, sizes and materials.
 * Several of them pin down sharing: robots share meshes, yet treads must have a material apart
 * from the shared one.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/Robots/AvatarPortraits.h"
#include "content/Robots/RobotModel.h"
#include "platform/Graphics/MeshKit.h"

namespace Gearvolt {
namespace {

// None marks the end and is left out, so a new enum value placed before it is covered by the tests
// without further change.
template <class E>
std::vector<E> AllOf() {
  std::vector<E> all;
  all.reserve(static_cast<std::size_t>(E::None));
  for (int i = 0; i < static_cast<int>(E::None); ++i) all.push_back(static_cast<E>(i));
  return all;
}

// Keeps addresses, so it depends on RobotParts handing out references to parts that outlive the
// call.
std::vector<const PartModel*> EveryPart() {
  std::vector<const PartModel*> parts;
  for (auto type : AllOf<UpperBodyType>()) parts.push_back(&RobotParts::Head(type));
  for (auto type : AllOf<LowerBodyType>()) parts.push_back(&RobotParts::LowerBody(type));
  for (auto type : AllOf<WeaponType>()) parts.push_back(&RobotParts::Weapon(type));
  for (auto type : AllOf<EquipmentType>()) parts.push_back(&RobotParts::Backpack(type));
  return parts;
}

/// The box around every drawn piece under `object`, in the world.
Bounds DrawnBounds(SceneObject& object) {
  Bounds bounds;
  for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
    // A paint slot that a piece does not use has an empty mesh. It draws nothing, so it must not
    // stretch the box.
    if (!renderer->MeshSource()->Get().Vertices.empty()) bounds.Encapsulate(renderer->WorldBounds());
  }
  return bounds;
}

// Inactive objects are not counted. Get() builds a mesh that does not exist yet, which the lazy
// building test below uses as its trigger.
std::size_t DrawnTriangles(SceneObject& object) {
  std::size_t count = 0;
  for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
    count += renderer->MeshSource()->Get().TriangleCount();
  }
  return count;
}

TEST(RobotPartsTest, EveryPartIsDistinctPaintableAndHasDarkJoints) {
  std::set<std::string> names;
  for (const PartModel* part : EveryPart()) {
    SCOPED_TRACE(part->Name());
    names.insert(part->Name());
    // The front piece is read without a check, so a part must have at least one. Its meshes are
    // indexed by paint slot: the first two take the robot's paint and the third is fixed.
    const auto& meshes = part->Pieces().front().Meshes;
    const auto painted = meshes[0]->Get().TriangleCount() + meshes[1]->Get().TriangleCount();
    EXPECT_GT(painted, 0U) << "a paint would not show on it";
    EXPECT_GT(meshes[2]->Get().TriangleCount(), 0U) << "it has no fixed metal or glow";
  }
  // A set drops repeats, so two parts with the same name make it smaller than the list.
  EXPECT_EQ(names.size(), EveryPart().size());
}

// Lives outside the test because the sketch is passed as a plain function and has no other place
// to report to.
int drawnSketches = 0;
void CountingSketch(PartSketch& s) {
  ++drawnSketches;
  s.Main.Add(MeshKit::Box({1.0f, 1.0f, 1.0f}), Color::White());
}

TEST(RobotPartsTest, SpawningBuildsNoMeshUntilDrawn) {
  const PartModel model("Probe", &CountingSketch, {{"Tip", {0.0f, 1.0f, 0.0f}}});
  World world;
  SceneObject& spawned = model.Spawn(world, nullptr, Paint::MaviMor);
  // Must come before the first triangle count, which builds the meshes.
  EXPECT_EQ(drawnSketches, 0);
  // The point comes from the list given to the model and not from the sketch, so it is there
  // before any mesh is.
  ASSERT_NE(spawned.GetTransform().Find("Tip"), nullptr);
  // A box has six faces of two triangles. The sketch fills the main slot alone, so the other two
  // slots add none, though each still runs the sketch once to find that out.
  EXPECT_EQ(DrawnTriangles(spawned), 12U);
  EXPECT_EQ(drawnSketches, 3) << "one sketch a paint slot";
  model.Spawn(world, nullptr, Paint::MaviMor);
  static_cast<void>(DrawnTriangles(spawned));
  EXPECT_EQ(drawnSketches, 3) << "a second robot must share the meshes";
}

/// The points each weapon's behaviour fires from, and whether its shots leave forward.
struct WeaponPoints {
  WeaponType Type;
  // Order matters. Points that send shots off come first, and where there are two or more, the
  // first is on the right and the second on the left.
  std::vector<const char*> Points;
  /// How many of the first points send shots off along `Aim`.
  std::size_t Aimed;
  // Need not have length 1, as the test normalises it before comparing.
  Vector3 Aim;
};

// One row for each weapon type. The test compares the row count with the enum first, so a new
// weapon without a row fails there.
const std::vector<WeaponPoints> Weapons{
    {WeaponType::Minigun,
     {RobotPoints::MuzzleRight, RobotPoints::MuzzleLeft, RobotPoints::ShellRight, RobotPoints::ShellLeft,
      RobotPoints::BarrelsRight, RobotPoints::BarrelsLeft},
     2,
     Axis::Forward},
    {WeaponType::Cannon, {RobotPoints::MuzzleRight, RobotPoints::MuzzleLeft}, 2, Axis::Forward},
    // Missiles leave steeply upward and fall on their target.
    {WeaponType::MultipleMissiles, {RobotPoints::LauncherRight, RobotPoints::LauncherLeft}, 2, {0.0f, 0.9f, 0.42f}},
    {WeaponType::Lightning, {RobotPoints::BoltRight, RobotPoints::BoltLeft}, 0, Axis::Forward},
    {WeaponType::Baseball, {RobotPoints::HitPoint}, 0, Axis::Forward},
    {WeaponType::Boxer, {RobotPoints::GloveRight, RobotPoints::GloveLeft, RobotPoints::HitPoint}, 2, Axis::Forward},
};

TEST(RobotPartsTest, WeaponsCarryThePointsTheyFireFrom) {
  ASSERT_EQ(Weapons.size(), AllOf<WeaponType>().size());
  for (const WeaponPoints& weapon : Weapons) {
    SCOPED_TRACE(RobotParts::Weapon(weapon.Type).Name());
    World world;
    SceneObject& robot = RobotModel::Spawn(world, nullptr, {.Gun = weapon.Type});
    // Points are looked up below the part in the weapon socket and not below the whole robot, so a
    // point of the same name on another part cannot pass for the gun's.
    SceneObject* gun = RobotModel::PartAt(robot, RobotPoints::WeaponSocket);
    ASSERT_NE(gun, nullptr);
    for (std::size_t i = 0; i < weapon.Points.size(); ++i) {
      const char* name = weapon.Points[i];
      const Transform* point = gun->GetTransform().Find(name);
      ASSERT_NE(point, nullptr) << name;
      const Vector3 forward = point->Rotation() * Axis::Forward;
      // A shot leaves ahead of the robot, clear of its own torso.
      if (i < weapon.Aimed) {
        // A dot product above 0.95 allows about 18 degrees between the point's forward and the
        // wanted direction.
        EXPECT_GT(glm::dot(forward, glm::normalize(weapon.Aim)), 0.95f) << name;
      }
      // The robot is not moved after spawning, so world positions can be read as distances from
      // its own middle.
      EXPECT_TRUE(point->Position().z > 0.35f || std::abs(point->Position().x) > 0.45f) << name;
    }
    // Paired points sit on either side.
    if (weapon.Points.size() >= 2) {
      EXPECT_GT(gun->GetTransform().Find(weapon.Points[0])->Position().x, 0.3f);
      EXPECT_LT(gun->GetTransform().Find(weapon.Points[1])->Position().x, -0.3f);
    }
  }
}

// Tries all combinations of body, head, weapon and backpack, since a tall head or a wide gun may
// break a limit only with a certain body. The paint stays the same because it does not change the
// shape. The checks are fatal, so the first bad combination ends the test and is named in the
// trace.
TEST(RobotPartsTest, EveryCombinationFitsTheSizeBudget) {
  World world;
  for (auto body : AllOf<LowerBodyType>()) {
    for (auto head : AllOf<UpperBodyType>()) {
      for (auto gun : AllOf<WeaponType>()) {
        for (auto pack : AllOf<EquipmentType>()) {
          SceneObject& robot = RobotModel::Spawn(world, nullptr, {head, body, gun, pack, Paint::BeyazGri});
          const Bounds all = DrawnBounds(robot);
          const Bounds top = DrawnBounds(*RobotModel::PartAt(robot, RobotPoints::HeadSocket));
          SCOPED_TRACE(testing::Message() << static_cast<int>(body) << "/" << static_cast<int>(head) << "/"
                                          << static_cast<int>(gun) << "/" << static_cast<int>(pack));
          ASSERT_GT(all.Size().y, 1.6f);
          ASSERT_LT(all.Max.y, 2.05f);
          ASSERT_GE(all.Min.y, -0.01f) << "it sinks into the ground";
          // The longer of the two ground sides counts, so a gun that reaches far forward is held
          // to the same limit as wide arms.
          ASSERT_LT(std::max(all.Size().x, all.Size().z), 1.9f);
          // A big head: at least a third of the width of the whole robot.
          ASSERT_GT(top.Size().x, 0.33f * all.Size().x);
          ASSERT_LT(DrawnTriangles(robot), 6500U);
          world.Destroy(robot);
        }
      }
    }
    // No time passes in this frame; it gives the world a turn after a body's robots have been
    // destroyed, before the next body begins.
    world.Frame(0.0f);
  }
}

TEST(RobotPartsTest, EveryPartRobotShowsOnlyTheLooksParts) {
  World world;
  const RobotLook look{UpperBodyType::Chicken, LowerBodyType::Mars, WeaponType::Boxer, EquipmentType::Mine,
                       Paint::MaviMor};
  SceneObject& robot = RobotModel::SpawnEveryPart(world, nullptr, look);
  const std::pair<const char*, std::string> shown[] = {
      {RobotPoints::HeadSocket, RobotParts::Head(look.Head).Name()},
      {RobotPoints::WeaponSocket, RobotParts::Weapon(look.Gun).Name()},
      {RobotPoints::BackpackSocket, RobotParts::Backpack(look.Backpack).Name()}};
  for (const auto& [socket, name] : shown) {
    ASSERT_NE(RobotModel::PartAt(robot, socket), nullptr) << socket;
    // With all the parts built in, the socket must still lead to the one the look asks for.
    EXPECT_EQ(RobotModel::PartAt(robot, socket)->Name, name);
  }
  // What draws is one whole robot, not a heap of parts.
  World single;
  // Hidden parts are left out of the count, so a part left visible by mistake would make this
  // total too large.
  EXPECT_EQ(DrawnTriangles(robot), DrawnTriangles(RobotModel::Spawn(single, nullptr, look)));
  // Passing true takes in the hidden objects too. The expected total is 20 pieces times 3 slots,
  // 60 renderers, so adding a part or a moving piece changes the sum below.
  const auto all = robot.GetAllInChildren<MeshRenderer>(true).size();
  EXPECT_EQ(all, 3U * (1 + 4 + 6 + 2 + 5 + 2)) << "every part and moving piece, three slots each";
}

TEST(RobotPartsTest, TrackedBodiesRunTheirTreadsOnAMaterialOfTheirOwn) {
  World world;
  for (auto body : AllOf<LowerBodyType>()) {
    SceneObject& robot = RobotModel::Spawn(world, nullptr, {.Body = body});
    const Transform* treads = robot.GetTransform().Find(RobotPoints::Treads);
    const bool tracked = body == LowerBodyType::Armored || body == LowerBodyType::Triangle;
    // Holds in both directions: tracked bodies must have treads and the others must have none.
    ASSERT_EQ(treads != nullptr, tracked) << RobotParts::LowerBody(body).Name();
    if (!tracked) continue;
    const MeshRenderer* drawn = treads->Find("Fixed")->Object().Get<MeshRenderer>();
    EXPECT_GT(drawn->MeshSource()->Get().TriangleCount(), 0U);
    // Scrolling the treads must not slide every joint and lens in the game.
    EXPECT_NE(drawn->SharedMaterial(), RobotPaints::MaterialOf(Paint::BeyazGri, PaintSlot::Fixed));
    // Scrolling shows only on a material with a picture to move.
    EXPECT_TRUE(drawn->SharedMaterial()->MainTexture.Image);
  }
}

TEST(RobotPartsTest, PaintRecoloursPanelsAndTrimButNotJoints) {
  World world;
  // The same robot is repainted again and again, so a slot that kept its colour from the paint
  // before would be caught.
  SceneObject& robot = RobotModel::Spawn(world, nullptr, {.Backpack = EquipmentType::Dash});
  for (Paint paint : AllOf<Paint>()) {
    RobotModel::ApplyPaint(robot, paint);
    const PaintScheme scheme = RobotPaints::Scheme(paint);
    for (PaintSlotTag* tag : robot.GetAllInChildren<PaintSlotTag>()) {
      const Color color = tag->Object().Get<MeshRenderer>()->SharedMaterial()->BaseColor;
      const Color expected = tag->Slot == PaintSlot::Main   ? scheme.Main
                             : tag->Slot == PaintSlot::Trim ? scheme.Trim
                                                            : Color::White();
      // Compared as packed colours, so tiny float differences do not count.
      ASSERT_EQ(color.ToRgba(), expected.ToRgba()) << static_cast<int>(paint);
    }
  }
}

TEST(RobotPartsTest, TheTenPaintsAreDistinctTwoColourSchemes) {
  std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
  for (Paint paint : AllOf<Paint>()) {
    const PaintScheme scheme = RobotPaints::Scheme(paint);
    const Vector4 main = scheme.Main.ToVector();
    const Vector4 trim = scheme.Trim.ToVector();
    // Alpha is dropped by the cut to three components, so the distance is between the colours
    // alone.
    EXPECT_GT(glm::length(Vector3(main) - Vector3(trim)), 0.3f) << "trim would not read on " << static_cast<int>(paint);
    // The pair is what must be unique: two paints may share a main colour if their trims differ.
    seen.insert({scheme.Main.ToRgba(), scheme.Trim.ToRgba()});
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(RobotPaints::Count));
}

TEST(RobotPartsTest, AvatarsShowEveryHead) {
  std::set<UpperBodyType> heads;
  for (int i = 0; i < AvatarPortraits::Count(); ++i) {
    World world;
    Camera& camera = AvatarPortraits::Stage(world, i);
    heads.insert(AvatarPortraits::At(i).Head);
    // The head is in the middle of the picture.
    const Vector3 seen = camera.WorldToViewport({0.0f, 0.45f, 0.0f}, 1.0f);
    EXPECT_NEAR(seen.x, 0.5f, 0.1f);
    EXPECT_NEAR(seen.y, 0.5f, 0.15f);
  }
  // Avatars may repeat a head, but no head may be missing.
  EXPECT_EQ(heads.size(), AllOf<UpperBodyType>().size());
}

}  // namespace
}  // namespace Gearvolt
