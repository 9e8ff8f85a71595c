/*
 * Checks the visual side of robots: the wreck thrown at a death, the flash of a hit, the scrolling
 * of the tracks and the separation of a flash from shared materials. The test of who flashes needs
 * a networked Arena, because the hit is dealt on the server and the glow is read on a client. The
 * others put the component into a bare World and step it by hand. Time passes only through the
 * frames a test runs, so frame counts stand for seconds at 60 to the second.
 */
#include <gtest/gtest.h>

#include "RobotFixture.h"
#include "game/Arena/Character/Animation/DamageImpactEffectHandler.h"
#include "game/Arena/Character/Animation/ExplosionPoolManager.h"
#include "game/Arena/Character/Animation/MaterialOffsetController.h"
#include "platform/Graphics/Material.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Physics/RigidBody.h"

namespace Gearvolt {
namespace {

/// A wreck part that says what it is by its object's name.
Template Piece(const char* name) {
  // The lambda keeps the pointer, not the text, so the name must outlive the template; the string
  // literals used here do.
  return [name](SceneObject& root) {
    root.Name = name;
    root.Add<RigidBody>(RigidBodyDesign{});
  };
}

std::vector<std::string> Names(const World& world) {
  std::vector<std::string> names;
  for (const auto& object : world.Objects()) {
    // Objects already marked for destruction may still be in the list, and counting them would
    // make a cleared wreck look present.
    if (!object->IsBeingDestroyed()) names.push_back(object->Name);
  }
  return names;
}

TEST(RobotEffects, TheWreckHasTheRobotsOwnPartsAndABlastForEachLoosePiece) {
  struct Case {
    UpperBodyType Head;
    LowerBodyType Body;
    std::vector<std::string> Thrown;
  };
  // A head or body of None throws no part of its own. Each loose piece is followed directly by its
  // blast, and the comparison is sensitive to that order.
  const Case cases[] = {
      {UpperBodyType::Chicken,
       LowerBodyType::Mars,
       {"Chicken", "Rover", "Bolt", "Blast", "Plate", "Blast", "Gear", "Blast"}},
      {UpperBodyType::None, LowerBodyType::None, {"Bolt", "Blast", "Plate", "Blast", "Gear", "Blast"}},
  };
  for (const Case& c : cases) {
    World world;
    ExplosionPoolDesign design;
    design._heads[static_cast<int>(UpperBodyType::Chicken)] = Piece("Chicken");
    design._lowerBodies[static_cast<int>(LowerBodyType::Mars)] = Piece("Rover");
    design._explodableParts = {Piece("Bolt"), Piece("Plate"), Piece("Gear")};
    // The template sets nothing, so the name "Blast" in the expected lists is given by the pool.
    design._explosionFX = [](SceneObject&) {};
    design._wreckSeconds = 1.0f;
    world.Create("Wrecks").Add<ExplosionPoolManager>(design);
    const std::size_t before = world.Objects().size();
    ExplosionPoolManager::Instance->PlayExplosion({1.0f, 0.0f, 2.0f}, 0.0f, c.Head, c.Body);
    std::vector<std::string> names = Names(world);
    // Drops what existed before the explosion, the pool's own object included. This relies on
    // World listing new objects after old ones.
    names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(names, c.Thrown);
    // 70 frames are about 1.17 s, a little more than the wreck's 1 s.
    for (int i = 0; i < 70; ++i) world.Frame(FrameSeconds);
    EXPECT_EQ(Names(world).size(), before) << "the wreck clears itself away";
  }
}

TEST(RobotEffects, AHitFlashesOnlyTheRobotThatWasHit) {
  Arena arena(true);
  *arena.Extra = [](SceneObject& root) {
    SceneObject& body = root.GetWorld().Create("Body", &root.GetTransform());
    // The renderer must exist before the flash handler is added, since the design holds a pointer
    // to it.
    auto& renderer = body.Add<MeshRenderer>(nullptr, Material::Make(Color::White()));
    DamageImpactDesign flash;
    flash._impactMeshes = {&renderer};
    flash._impactColor = Color::Hex(0xFF0000);
    root.Add<DamageImpactEffectHandler>(flash);
  };
  const NetworkObjectId hit = arena.SpawnReady(Record(1000));
  const NetworkObjectId spared = arena.SpawnReady(Record(1001));
  auto glow = [&](NetworkObjectId robot) {
    auto* body = arena.Clients[0]->RobotObject(robot).GetTransform().Find("Body");
    // Reads the renderer's own material, so the two robots can differ although they are built
    // alike.
    return body->Object().Get<MeshRenderer>()->OwnMaterial().GetColor("_EmissionColor").R;
  };
  // The spared robot is also the hitter, so a flash on the wrong end of the hit would show up
  // below.
  arena.Server->Health(hit).TakeDamage(10, 1001);
  arena.RunSeconds(0.5f);
  EXPECT_GT(glow(hit), 0.9f);
  EXPECT_EQ(glow(spared), 0.0f);
  arena.RunSeconds(0.6f);
  EXPECT_LT(glow(hit), 0.05f) << "and the flash fades back";
}

TEST(RobotEffects, TracksRunWhileTheRobotMoves) {
  World world;
  SceneObject& tracks = world.Create("Treads");
  tracks.Add<MeshRenderer>(nullptr, Material::Make(Color::White()));
  auto& scroll = tracks.Add<MaterialOffsetController>(MaterialOffsetDesign{._offsetSpeed = 1.0f});
  auto offset = [&] { return tracks.Get<MeshRenderer>()->OwnMaterial().GetTextureOffset("_MainTex").x; };
  scroll.OnBeginMove();
  for (int i = 0; i < 15; ++i) world.Frame(FrameSeconds);
  // 15 frames at speed 1 move the texture by 0.25, in the negative direction. The tolerance is
  // slightly more than one frame's step of 0.017.
  EXPECT_NEAR(offset(), -0.25f, 0.02f);
  scroll.OnEndMove();
  const float stopped = offset();
  for (int i = 0; i < 15; ++i) world.Frame(FrameSeconds);
  // Exact equality, because a stopped track must not drift at all.
  EXPECT_EQ(offset(), stopped);
}

}  // namespace
}  // namespace Gearvolt

namespace Gearvolt {
namespace {

TEST(RobotEffects, AFlashAfterARepaintTouchesNoSharedPaint) {
  World world;
  auto paint = Material::Make(Color::White());
  SceneObject& robot = world.Create("Robot");
  robot.Add<NetworkIdentity>();  // unique id 0
  auto& renderer = robot.Add<MeshRenderer>(nullptr, paint);
  DamageImpactDesign flash;
  flash._impactMeshes = {&renderer};
  flash._impactColor = Color::Hex(0xFF0000);
  robot.Add<DamageImpactEffectHandler>(flash);
  auto repaint = Material::Make(Color::Hex(0x3FA9FF));
  // The handler was added while the white paint was in place, so it must flash what the renderer
  // shows now and not a material remembered from then.
  renderer.SetSharedMaterial(repaint);  // as the record's paint arrives after the parts are built
  robot.Get<DamageImpactEffectHandler>()->PlayImpactEffect(0, 100);
  // 25 frames are about 0.42 s, while the flash is still bright.
  for (int i = 0; i < 25; ++i) world.Frame(FrameSeconds);
  EXPECT_GT(renderer.OwnMaterial().GetColor("_EmissionColor").R, 0.5f);
  // Both materials may be shared with other renderers, so the glow has to live in the renderer's
  // own copy and leave these at zero.
  EXPECT_EQ(repaint->GetColor("_EmissionColor").R, 0.0f) << "every robot of that paint would flash";
  EXPECT_EQ(paint->GetColor("_EmissionColor").R, 0.0f);
}

}  // namespace
}  // namespace Gearvolt
