#include <cmath>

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
const Vector3 FirstStage{300.0f, 0.0f, 300.0f};

SceneObject& Piece(World& world, Transform& stage, const char* name, std::function<Mesh()> build, Vector3 at,
                   float yaw = 0.0f) {
  SceneObject& object = world.Create(name, &stage);
  object.GetTransform().SetLocalPosition(at);
  object.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
  object.Add<MeshRenderer>(MeshAsset::Make(std::move(build)), Material::Make(Color::White())).Shadows =
      ShadowMode::Blob;
  return object;
}

void Robot(World& world, Transform& stage, Vector3 at, float yaw, RobotLook look) {
  SceneObject& robot = RobotModel::Spawn(world, &stage, look);
  robot.GetTransform().SetLocalPosition(at);
  robot.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
}

Mesh DepoYard() {
  ModelBuilder yard;
  yard.Add(MeshKit::Box({30.0f, 0.4f, 30.0f}), Color::Hex(0xA7B0B6), {.Position = {0.0f, -0.2f, 0.0f}});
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

Mesh IslandShore() {
  ModelBuilder island;
  island.Add(MeshKit::Cylinder(60.0f, 0.2f, 48), Color::Hex(0x2EC4C9), {.Position = {0.0f, -0.35f, 0.0f}}, 0.15f);
  const std::vector<Vector2> sand{{0.0f, -0.3f}, {9.5f, -0.3f}, {8.8f, 0.0f}, {0.0f, 0.02f}};
  island.Add(MeshKit::Lathe(sand, 40, 40.0f), Color::Hex(0xF2C46A), {.Scale = {1.0f, 1.0f, 1.45f}});
  for (float z : {-9.0f, 9.0f}) {
    island.Add(MeshKit::Cylinder(1.6f, 0.1f, 24), z < 0 ? Color::Hex(0x3FA9FF) : Color::Hex(0xFF4D5E),
               {.Position = {0.0f, 0.05f, z}}, 0.6f);
  }
  return std::move(island).Build();
}

Mesh Bush() {
  ModelBuilder bush;
  const Color leaf = Color::Hex(0x4CAF50);
  bush.Add(MeshKit::Sphere(0.8f, 12, 8), leaf, {.Position = {0.0f, 0.5f, 0.0f}});
  bush.Add(MeshKit::Sphere(0.6f, 12, 8), leaf.Scaled(0.85f), {.Position = {0.7f, 0.4f, 0.2f}});
  bush.Add(MeshKit::Sphere(0.55f, 12, 8), leaf.Scaled(1.1f), {.Position = {-0.6f, 0.4f, -0.1f}});
  return std::move(bush).Build();
}

void Island(World& world, Transform& stage) {
  Piece(world, stage, "Island", IslandShore, {0.0f, 0.0f, 0.0f});
  Piece(
      world, stage, "Wreck", [] { return GalleryModels::Container(Color::Hex(0xA0522D)); }, {-1.5f, 0.0f, 0.0f}, 70.0f);
  for (Vector3 at : {Vector3{-5.5f, 0.0f, -3.0f}, Vector3{5.8f, 0.0f, 2.0f}, Vector3{5.2f, 0.0f, -4.5f},
                     Vector3{-6.0f, 0.0f, 4.0f}}) {
    Piece(world, stage, "Bush", Bush, at, 30.0f * at.z);
  }
  Piece(world, stage, "Crate", GalleryModels::Crate, {2.6f, 0.0f, 1.2f}, 25.0f);
  Robot(world, stage, {-2.5f, 0.0f, -5.5f}, 20.0f, {.Head = UpperBodyType::Chicken, .Scheme = Paint::MaviMor});
  Robot(world, stage, {2.0f, 0.0f, 5.0f}, 200.0f,
        {.Head = UpperBodyType::CyberCat,
         .Body = LowerBodyType::Mars,
         .Gun = WeaponType::MultipleMissiles,
         .Scheme = Paint::TuruncuSari});
}

Mesh SumoRing() {
  ModelBuilder ring;
  ring.Add(MeshKit::Cylinder(30.0f, 0.2f, 40), Color::Hex(0xFF7A1A), {.Position = {0.0f, -8.0f, 0.0f}}, 1.6f);
  const std::vector<Vector2> platform{{0.0f, -3.0f}, {3.0f, -3.0f}, {6.2f, -0.6f},
                                      {6.6f, -0.2f}, {6.6f, 0.0f},  {0.0f, 0.0f}};
  ring.Add(MeshKit::Lathe(platform, 48, 30.0f), Color::Hex(0x6F7787));
  ring.Add(MeshKit::Torus(6.45f, 0.08f, 48, 6), Color::Hex(0xFFC933), {.Position = {0.0f, 0.02f, 0.0f}}, 1.2f);
  ring.Add(MeshKit::Torus(2.2f, 0.06f, 40, 6), Color::Hex(0xF2F0E8), {.Position = {0.0f, 0.01f, 0.0f}});
  for (int i = 0; i < 4; ++i) {
    const float rad = glm::radians(45.0f + 90.0f * static_cast<float>(i));
    ring.Add(MeshKit::Cylinder(0.45f, 1.6f, 16, 0.08f), Color::Hex(0x4A5162),
             {.Position = {std::sin(rad) * 4.3f, 0.0f, std::cos(rad) * 4.3f}});
    ring.Add(MeshKit::Sphere(0.2f, 12, 8), Color::Hex(0xFF4D5E),
             {.Position = {std::sin(rad) * 4.3f, 1.7f, std::cos(rad) * 4.3f}}, 1.4f);
  }
  return std::move(ring).Build();
}

void Sumo(World& world, Transform& stage) {
  Piece(world, stage, "Ring", SumoRing, {0.0f, 0.0f, 0.0f});
  Robot(world, stage, {-1.6f, 0.0f, 0.2f}, 95.0f,
        {.Head = UpperBodyType::BoxHead, .Gun = WeaponType::Boxer, .Scheme = Paint::PembeMor});
  Robot(world, stage, {1.6f, 0.0f, -0.2f}, 275.0f,
        {.Head = UpperBodyType::Cyclops,
         .Body = LowerBodyType::Tachi,
         .Gun = WeaponType::Baseball,
         .Scheme = Paint::TurkuazMor});
}

void Frame(World& world, Transform& stage, Map map, float distance) {
  SceneObject& eye = world.Create("MapCamera", &stage);
  const Quaternion look = FromEuler({48.0f, 20.0f, 0.0f});
  eye.GetTransform().SetPositionAndRotation(stage.Position() - look * Axis::Forward * distance, look);
  Camera& camera = eye.Add<Camera>();
  camera.FieldOfView = 38.0f;
  camera.Depth = -10;  // drawn before the screen, which shows its picture
  camera.Post.DepthOfField = false;
  camera.Post.Saturation = 12.0f;
  camera.Target = std::make_shared<RenderTexture>(RenderTexture{384, 240, MenuParts::MapPictureId(map)});
}

}  // namespace

std::uint32_t MenuParts::MapPictureId(Map map) { return 7100u + static_cast<std::uint32_t>(map); }

std::vector<Handle<SceneObject>> MenuParts::BuildMapStages(World& world) {
  std::vector<Handle<SceneObject>> stages;
  const std::pair<Map, void (*)(World&, Transform&)> maps[] = {
      {Map::Depo, Depo}, {Map::Island, Island}, {Map::Sumo, Sumo}};
  float offset = 0.0f;
  for (const auto& [map, build] : maps) {
    SceneObject& stage = world.Create("MapStage");
    stage.GetTransform().SetPosition(FirstStage + Vector3{offset, 0.0f, 0.0f});
    offset += StageSpacing;
    build(world, stage.GetTransform());
    Frame(world, stage.GetTransform(), map, map == Map::Island ? 18.0f : 15.0f);
    stage.SetActive(false);
    stages.emplace_back(stage);
  }
  return stages;
}

}  // namespace Gearvolt
