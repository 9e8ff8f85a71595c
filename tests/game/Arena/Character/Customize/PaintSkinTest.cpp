/*
 * Checks that a paint reaches a robot's parts and its cloud, and that a player's record decides
 * which part objects are shown. The skin tests build a small model whose materials carry the
 * paint's number in their red channel, so LookOf can tell from a renderer which look it wears.
 * Paint goes in through the manager on the root and comes out at the renderers of the parts below.
 * The remaining tests use the customize handler and a weapon marker in a bare world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/Arena/Character/Customize/CustomizeHandler.h"
#include "game/Arena/Character/Customize/SkinChangePart.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

/// A look for each of `count` paints, told apart by colour: look i has red i / 16.
std::vector<std::shared_ptr<Material>> Looks(int count) {
  std::vector<std::shared_ptr<Material>> looks;
  looks.reserve(static_cast<std::size_t>(count));
  // Sixteenths are exact in a float, and green stays 0, which sets each look apart from the white
  // start.
  for (int i = 0; i < count; ++i) looks.push_back(Material::Make(Color{static_cast<float>(i) / 16.0f, 0, 0, 1}));
  return looks;
}

/// A model with a skin manager on its root and two painted parts under it: a body with a look
/// for every paint and more, and a head that has looks for the first three paints only.
class PaintSkinTest : public ::testing::Test {
 protected:
  PaintSkinTest() {
    // The manager joins the root before the parts exist and is not handed them, so it has to reach
    // them through the model.
    world.BuildWhole([this] {
      SceneObject& root = world.Create("Robot");
      // Neither effect starts by itself, so a playing burst in a test can only come from PlayVFX.
      cloud = &world.Create("Cloud", &root.GetTransform()).Add<ParticleSystem>(ParticleDesign{._playOnAwake = false});
      paint =
          &world.Create("PaintBurst", &root.GetTransform()).Add<ParticleSystem>(ParticleDesign{._playOnAwake = false});
      // The colours go by position, so swapping two of them gives paints the wrong cloud. The
      // checks in EveryPaintHasACloudColour tie most positions to paints.
      manager = &root.Add<CustomizeSkinManager>(
          *paint, *cloud,
          PaintCloudColors{Color::Hex(0x808080), Color::Hex(0x00FF00), Color::Hex(0xFF0000), Color::Hex(0x0000FF),
                           Color::Hex(0xFF80C0), Color::Hex(0xFFFF00), Color::Hex(0xFF8000)});
      body = Part(root, "Body", 12);
      head = Part(root, "Head", 3);
    });
  }

  // No mesh is needed, as the tests look at the material alone. The white start lets a part that
  // was not painted be told from one wearing look 0.
  MeshRenderer* Part(SceneObject& root, const char* name, int looks) {
    SceneObject& part = world.Create(name, &root.GetTransform());
    auto& renderer = part.Add<MeshRenderer>(nullptr, Material::Make(Color::White()));
    part.Add<SkinChangePart>(std::vector<Handle<MeshRenderer>>{renderer}, Looks(looks));
    return &renderer;
  }

  /// Which paint's look a renderer wears, or -1 for the white it started with.
  static int LookOf(const MeshRenderer* renderer) {
    const Color color = renderer->SharedMaterial()->BaseColor;
    // Half is added so that the cast rounds instead of cutting off: look 9 has red 0.5625, times
    // 16 is 9, plus 0.5 is 9.5, which becomes 9. White has green 1 and gives -1.
    return color.G > 0.5f ? -1 : static_cast<int>(color.R * 16.0f + 0.5f);
  }

  World world;
  CustomizeSkinManager* manager = nullptr;
  ParticleSystem* cloud = nullptr;
  ParticleSystem* paint = nullptr;
  MeshRenderer* body = nullptr;
  MeshRenderer* head = nullptr;
};

TEST_F(PaintSkinTest, APreviewRepaintsWithoutKeepingThePaint) {
  manager->ApplyPaint(Paint::KirmiziTurkuaz);
  manager->PreviewSkin(Paint::BeyazYesil);
  EXPECT_EQ(LookOf(body), 1);
  EXPECT_EQ(LookOf(head), 1);
  EXPECT_EQ(manager->SelectedSkin(), Paint::KirmiziTurkuaz);
  // The parts now wear the previewed paint while another one is applied, so the cloud shows which
  // of the two the effect follows: red for the applied paint, green for the preview.
  manager->PlayVFX();
  EXPECT_FALSE(paint->IsPlaying()) << "the burst waits for the end of the frame";
  world.Frame(1.0f / 60.0f);
  EXPECT_TRUE(paint->IsPlaying());
  EXPECT_EQ(cloud->_startColor, Color::Hex(0xFF0000)) << "the cloud takes the applied paint's colour";
}

TEST_F(PaintSkinTest, APaintWithoutALookLeavesThePartAsItWas) {
  manager->ApplyPaint(Paint::YesilKirmizi);
  EXPECT_EQ(LookOf(body), 9);
  EXPECT_EQ(LookOf(head), -1) << "the head has no look for the tenth paint";
  // This paint has look 3. The head's looks are 0 to 2, so it stays white a second time.
  manager->ApplyPaint(Paint::KoyuGriMor);
  // The body also owns looks 10 and 11, so a plain lookup could find something for no paint. It
  // must stay at 3, the look of the paint before.
  manager->ApplyPaint(Paint::None);
  EXPECT_EQ(LookOf(body), 3) << "looks past the tenth stand for no paint";
  EXPECT_EQ(LookOf(head), -1);
}

TEST_F(PaintSkinTest, EveryPaintHasACloudColour) {
  // Several paints share a colour, and None falls back to the same grey as BeyazGri.
  // KirmiziTurkuaz is not listed; its red is checked on the cloud itself in the preview test.
  const std::pair<Paint, Color> expected[] = {
      {Paint::BeyazGri, Color::Hex(0x808080)},    {Paint::KoyuGriMor, Color::Hex(0x808080)},
      {Paint::BeyazYesil, Color::Hex(0x00FF00)},  {Paint::YesilKirmizi, Color::Hex(0x00FF00)},
      {Paint::MaviMor, Color::Hex(0x0000FF)},     {Paint::TurkuazMor, Color::Hex(0x0000FF)},
      {Paint::PembeMor, Color::Hex(0xFF80C0)},    {Paint::TuruncuMavi, Color::Hex(0xFFFF00)},
      {Paint::TuruncuSari, Color::Hex(0xFF8000)}, {Paint::None, Color::Hex(0x808080)}};
  for (const auto& [skin, color] : expected) EXPECT_EQ(manager->CloudColorOf(skin), color) << static_cast<int>(skin);
}

TEST(CustomizeHandlerTest, ShowsTheRecordsPartsAndLeavesTheBackpacks) {
  World world;
  CustomizeHandler& handler = world.Create("Robot").Add<CustomizeHandler>();
  for (UpperBodyType type : {UpperBodyType::Cyclops, UpperBodyType::Chicken}) {
    handler._upperBodies.emplace_back(&world.Create("Head").Add<UpperBody>(type));
  }
  for (LowerBodyType type : {LowerBodyType::Armored, LowerBodyType::Mars}) {
    handler._lowerBodies.emplace_back(&world.Create("Body").Add<LowerBody>(type));
  }
  for (WeaponType type : {WeaponType::Cannon, WeaponType::Boxer}) {
    handler._weapons.emplace_back(&world.Create("Gun").Add<Weapon>(type));
  }
  handler._equipments.emplace_back(&world.Create("Pack").Add<Equipment>(EquipmentType::Healer));
  // The pack starts hidden and the record below names its very type, so a handler that also
  // switched equipment would show it and fail the last check.
  handler._equipments.front()->Object().SetActive(false);

  PlayerData record;
  // The record wants the second head and weapon but the first body, so a handler that chose by
  // position instead of type would fail.
  record.Upperbody = UpperBodyType::Chicken;
  record.Lowerbody = LowerBodyType::Armored;
  record.Weapon = WeaponType::Boxer;
  record.Equipment = EquipmentType::Healer;
  handler.UpdateCharacterView(record);
  EXPECT_FALSE(handler._upperBodies[0]->Object().ActiveSelf());
  EXPECT_TRUE(handler._upperBodies[1]->Object().ActiveSelf());
  EXPECT_TRUE(handler._lowerBodies[0]->Object().ActiveSelf());
  EXPECT_FALSE(handler._lowerBodies[1]->Object().ActiveSelf());
  EXPECT_FALSE(handler._weapons[0]->Object().ActiveSelf());
  EXPECT_TRUE(handler._weapons[1]->Object().ActiveSelf());
  EXPECT_FALSE(handler._equipments[0]->Object().ActiveSelf());
}

TEST(WeaponMarkerTest, InitializeShowsTheWeaponAndArmsIt) {
  World world;
  Weapon& gun = world.Create("Gun").Add<Weapon>(WeaponType::Lightning);
  // Hidden first, so that being active afterwards is the work of Initialize.
  gun.Object().SetActive(false);
  std::vector<std::pair<WeaponType, int>> armed;
  GameplayEvents::OnSetLocalWeapon.Add(&armed, 1, [&armed](WeaponType type, int id) { armed.emplace_back(type, id); });
  gun.Initialize(1004);
  // The event outlives this test, so the listener has to go before the vector it fills does.
  GameplayEvents::OnSetLocalWeapon.Remove(&armed, 1);
  EXPECT_TRUE(gun.Object().ActiveSelf());
  // Exactly one announcement is expected, and checking the size first keeps the next line from
  // reading an empty vector.
  ASSERT_EQ(armed.size(), 1u);
  EXPECT_EQ(armed[0], std::make_pair(WeaponType::Lightning, 1004));
}

}  // namespace
}  // namespace Gearvolt
