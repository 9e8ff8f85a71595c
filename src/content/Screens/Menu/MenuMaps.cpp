/*
 * Builds the three arenas in miniature, each under a root of its own with a camera that draws it
 * into a texture for its map card. BuildMapStages places a root, lets the map's function fill it
 * through Piece, Model and Robot, then has Frame aim the camera at it. Positions inside a stage
 * are local to its root. The stages are returned inactive, so whoever takes the handles decides
 * when they are shown.
 */
#include <cmath>

#include "content/Arenas/IslandModels.h"
#include "content/Arenas/SumoLayout.h"
#include "content/Arenas/SumoModels.h"
#include "content/Robots/RobotModel.h"
#include "content/Scenes/GalleryModels.h"
#include "content/Screens/Menu/MenuParts.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"

namespace Gearvolt {
namespace {

// The miniatures stand far off the menu's yard, out of its camera's sight.
constexpr float StageSpacing = 80.0f;
// The stages stand at x = 300, 380 and 460. Ground that reaches more than 40 from its stage's
// middle would run into the neighbour's half.
const Vector3 FirstStage{300.0f, 0.0f, 300.0f};

// Makes one prop from a function that builds its mesh. The object is returned so that the caller
// can still change it, as the sea does with its shadow.
SceneObject& Piece(World& world, Transform& stage, const char* name, std::function<Mesh()> build, Vector3 at,
                   float yaw = 0.0f) {
  SceneObject& object = world.Create(name, &stage);
  object.GetTransform().SetLocalPosition(at);
  object.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
  object.Add<MeshRenderer>(MeshAsset::Make(std::move(build)), Material::Make(Color::White())).Shadows =
      ShadowMode::Blob;
  return object;
}

// Places a robot by its stage. The two robots of each arena are turned 180 degrees apart, such as
// 60 and 240, so they face opposite ways.
void Robot(World& world, Transform& stage, Vector3 at, float yaw, RobotLook look) {
  SceneObject& robot = RobotModel::Spawn(world, &stage, look);
  robot.GetTransform().SetLocalPosition(at);
  robot.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
}

Mesh DepoYard() {
  ModelBuilder yard;
  // The slab is 0.4 thick with its middle at -0.2, so its top lies exactly at 0, where the props
  // stand.
  yard.Add(MeshKit::Box({30.0f, 0.4f, 30.0f}), Color::Hex(0xA7B0B6), {.Position = {0.0f, -0.2f, 0.0f}});
  // Five slanted stripes, at x = -4, -2, 0, 2 and 4; these steps are exact in a float, so the last
  // one is not lost. The paint is 0.012 thick and centred on the ground, so 0.006 of it stands out
  // and does not flicker against the slab.
  for (float x = -4.0f; x <= 4.0f; x += 2.0f) {
    yard.Add(MeshKit::Box({0.5f, 0.012f, 2.4f}), Color::Hex(0xE2BE4E),
             {.Position = {x, 0.0f, 0.0f}, .Rotation = {0.0f, 35.0f, 0.0f}});
  }
  yard.Add(MeshKit::Box({12.0f, 0.012f, 0.14f}), Color::Hex(0xF2F0E8), {.Position = {0.0f, 0.0f, -3.0f}});
  yard.Add(MeshKit::Box({12.0f, 0.012f, 0.14f}), Color::Hex(0xF2F0E8), {.Position = {0.0f, 0.0f, 3.0f}});
  return std::move(yard).Build();
}

void Depo(World& world, Transform& stage) {
  Piece(world, stage, "Yard", DepoYard, {0.0f, 0.0f, 0.0f});
  Piece(
      world, stage, "Container", [] { return GalleryModels::Container(Color::Hex(0x4F7FB8)); }, {-5.0f, 0.0f, -1.0f},
      10.0f);
  Piece(
      world, stage, "Container", [] { return GalleryModels::Container(Color::Hex(0xE8663C)); }, {5.5f, 0.0f, 1.5f},
      -8.0f);
  // The turn comes from the crate's own x, which makes the crates look carelessly dropped yet the
  // same at each start: -1.8 gives -36 degrees and 2.2 gives 44.
  for (Vector3 at : {Vector3{-1.8f, 0.0f, 3.6f}, Vector3{-0.7f, 0.0f, 4.0f}, Vector3{2.2f, 0.0f, -3.8f}}) {
    Piece(world, stage, "Crate", GalleryModels::Crate, at, 20.0f * at.x);
  }
  for (Vector3 at : {Vector3{2.6f, 0.0f, 3.4f}, Vector3{3.3f, 0.0f, 4.0f}})
    Piece(world, stage, "Barrel", GalleryModels::Barrel, at);
  Piece(world, stage, "Portal", [] { return GalleryModels::PortalRing(Color::Hex(0x3FA9FF)); }, {-2.8f, 0.0f, -4.0f});
  Robot(world, stage, {-1.2f, 0.0f, 0.4f}, 60.0f, {.Head = UpperBodyType::Cyclops, .Scheme = Paint::BeyazYesil});
  Robot(world, stage, {1.6f, 0.0f, -0.6f}, 240.0f,
        {.Head = UpperBodyType::BoxHead,
         .Body = LowerBodyType::BigFoot,
         .Gun = WeaponType::Cannon,
         .Scheme = Paint::KirmiziTurkuaz});
}

// The counterpart of Piece for a mesh asset that already exists, which it takes as a shared
// pointer instead of building one.
SceneObject& Model(World& world, Transform& stage, const char* name, std::shared_ptr<MeshAsset> mesh, Vector3 at,
                   float yaw = 0.0f) {
  SceneObject& object = world.Create(name, &stage);
  object.GetTransform().SetLocalPosition(at);
  object.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
  object.Add<MeshRenderer>(std::move(mesh), Material::Make(Color::White())).Shadows = ShadowMode::Blob;
  return object;
}

/// The middle of the scrapyard: the heap, the pick-up pads, the buses either side, a bush.
void Island(World& world, Transform& stage) {
  // The sand is 0.6 thick around -0.42, so its top is at -0.12, just under the yard's level of 0.
  // The two would fight over the same pixels if they were level.
  Piece(world, stage, "Sea",
        [] {
          ModelBuilder sea;  // kept small: the stages stand side by side
          sea.Add(MeshKit::Cylinder(34.0f, 0.2f, 48), IslandModels::Water, {.Position = {0.0f, -0.6f, 0.0f}}, 0.1f);
          sea.Add(MeshKit::RoundedBox({36.0f, 0.6f, 52.0f}, 0.3f), IslandModels::Sand,
                  {.Position = {0.0f, -0.42f, 0.0f}});
          return std::move(sea).Build();
        },
        {0.0f, 0.0f, 0.0f})
      .Get<MeshRenderer>()
      ->Shadows = ShadowMode::None;
  // Model gives its objects a blob shadow, which suits props but not the ground they stand on. The
  // renderer is sure to be there, as Model has just added it.
  Model(world, stage, "Yard", IslandModels::Floor(), {0.0f, 0.0f, 0.0f}).Get<MeshRenderer>()->Shadows =
      ShadowMode::None;
  Model(world, stage, "Heap", IslandModels::Piece(IslandSolid::Heap, 0), {0.0f, 0.0f, 0.0f}, 45.0f);
  for (float x : {-3.4f, 3.4f}) Model(world, stage, "Pad", IslandModels::PickUpPad(), {x, 0.0f, 0.0f});
  // The buses mirror each other through the middle: both coordinates change sign and the second
  // bus is turned half round.
  Model(world, stage, "Bus", IslandModels::Piece(IslandSolid::Bus, 0), {-4.5f, 0.0f, -5.5f});
  Model(world, stage, "Bus", IslandModels::Piece(IslandSolid::Bus, 0), {4.5f, 0.0f, 5.5f}, 180.0f);
  Model(world, stage, "Car", IslandModels::Piece(IslandSolid::Car, 1), {7.5f, 0.0f, -2.5f}, -70.0f);
  Model(world, stage, "Bush", IslandModels::Bush(0), {-8.0f, 0.0f, 3.0f});
  Robot(world, stage, {-1.8f, 0.0f, -3.2f}, 20.0f, {.Head = UpperBodyType::Chicken, .Scheme = Paint::MaviMor});
  Robot(world, stage, {2.0f, 0.0f, 3.0f}, 200.0f,
        {.Head = UpperBodyType::CyberCat,
         .Body = LowerBodyType::Mars,
         .Gun = WeaponType::MultipleMissiles,
         .Scheme = Paint::TuruncuSari});
}

/// The ring over its glowing pit, two robots squaring up between the pillars.
void Sumo(World& world, Transform& stage) {
  Model(world, stage, "Pit", SumoModels::Pit(), {0.0f, 0.0f, 0.0f}).Get<MeshRenderer>()->Shadows = ShadowMode::None;
  Model(world, stage, "Ring", SumoModels::Platform(), {0.0f, 0.0f, 0.0f}).Get<MeshRenderer>()->Shadows =
      ShadowMode::None;
  // The pillars' places come from SumoLayout, so the miniature follows any change made there.
  for (const Vector3& at : SumoLayout::Pillars()) Model(world, stage, "Pillar", SumoModels::Pillar(), at);
  Robot(world, stage, {-1.6f, 0.0f, 0.2f}, 95.0f,
        {.Head = UpperBodyType::BoxHead, .Gun = WeaponType::Boxer, .Scheme = Paint::PembeMor});
  Robot(world, stage, {1.6f, 0.0f, -0.2f}, 275.0f,
        {.Head = UpperBodyType::Cyclops,
         .Body = LowerBodyType::Tachi,
         .Gun = WeaponType::Baseball,
         .Scheme = Paint::TurkuazMor});
}

// Backs the camera away from the stage's middle along its own line of sight, so the middle stays
// in the centre of the picture at any distance. Looking down at 48 degrees from 15 away puts it
// about 11.1 up and 10 back. The stage's position is read here once, so the stage must already be
// in place.
void Frame(World& world, Transform& stage, Map map, float distance) {
  SceneObject& eye = world.Create("MapCamera", &stage);
  const Quaternion look = FromEuler({48.0f, 20.0f, 0.0f});
  eye.GetTransform().SetPositionAndRotation(stage.Position() - look * Axis::Forward * distance, look);
  Camera& camera = eye.Add<Camera>();
  camera.FieldOfView = 38.0f;
  camera.Depth = -10;  // drawn before the screen, which shows its picture
  camera.Post.DepthOfField = false;
  camera.Post.Saturation = 12.0f;
  // 384 by 240 has the same 1.6 shape as the card's 272 by 170 picture; a different ratio here
  // would stretch the arena.
  camera.Target = std::make_shared<RenderTexture>(RenderTexture{384, 240, MenuParts::MapPictureId(map)});
}

}  // namespace

// The camera's texture and the card's picture both take their id from here, which is all that
// links them. The id moves with the map's enum value, not with the order of the cards or stages.
std::uint32_t MenuParts::MapPictureId(Map map) { return 7100u + static_cast<std::uint32_t>(map); }

std::vector<Handle<SceneObject>> MenuParts::BuildMapStages(World& world) {
  std::vector<Handle<SceneObject>> stages;
  // A new arena needs an entry here and a card in the lobby; one without the other leaves a
  // picture unseen or a card without one.
  const std::pair<Map, void (*)(World&, Transform&)> maps[] = {
      {Map::Depo, Depo}, {Map::Island, Island}, {Map::Sumo, Sumo}};
  float offset = 0.0f;
  for (const auto& [map, build] : maps) {
    SceneObject& stage = world.Create("MapStage");
    stage.GetTransform().SetPosition(FirstStage + Vector3{offset, 0.0f, 0.0f});
    offset += StageSpacing;
    build(world, stage.GetTransform());
    // Depo is viewed from closer than the other two.
    Frame(world, stage.GetTransform(), map, map == Map::Depo ? 15.0f : 18.0f);
    // Switched off last, once the props and the camera are in, so the cameras do not draw until
    // the stage is activated.
    stage.SetActive(false);
    stages.emplace_back(stage);
  }
  return stages;
}

}  // namespace Gearvolt
