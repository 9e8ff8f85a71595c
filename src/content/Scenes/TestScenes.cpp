/*
 * Builds two scenes for trying out combat pieces by hand, a flat range and the island arena.
 * Register only stores a builder under each name; the objects are made when a scene is loaded.
 * Both builders first set up the ground and the wreck effects, then add dummies that use those
 * effects, and finish with a camera. The interface pointer may be null throughout, in which case
 * the scenes come up without overhead plates or input for the ball.
 */
#include "content/Scenes/TestScenes.h"

#include <string>

#include "content/Arenas/ArenaFeatures.h"
#include "content/Arenas/ArenaGround.h"
#include "content/Arenas/DepoModels.h"
#include "content/Arenas/IslandArena.h"
#include "content/Effects/RobotWreck.h"
#include "content/Robots/RobotModel.h"
#include "content/Screens/Style.h"
#include "game/Arena/Character/Animation/ExplosionPoolManager.h"
#include "game/Arena/Features/Testing/PlayerModalController.h"
#include "game/Arena/Features/Testing/TestSceneParts.h"
#include "game/Data/Events/GameplayEvents.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/Lighting.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/SceneLoader.h"
#include "platform/Tween/Tweens.h"
#include "platform/Ui/Canvas.h"

namespace Gearvolt {
namespace {

// The position is local: relative to the parent when one is given, and the same as the world
// position otherwise.
SceneObject& Place(World& world, const std::string& name, Vector3 at, Transform* parent = nullptr) {
  SceneObject& object = world.Create(name, parent);
  object.GetTransform().SetLocalPosition(at);
  return object;
}

// Takes a function that builds the mesh, not a finished mesh, and returns the renderer so that a
// caller can go on to change its material.
MeshRenderer& Show(SceneObject& object, std::function<Mesh()> build, Color paint = Color::White()) {
  return object.Add<MeshRenderer>(MeshAsset::Make(std::move(build)), Material::Make(paint));
}

/// A dummy robot with its health over its head, blown to a wreck at zero.
SceneObject& Dummy(World& world, const UiSystem* ui, Vector3 at, int health, RobotLook look,
                   ExplosionPoolManager* blast) {
  SceneObject& dummy = Place(world, "Dummy", at);
  RobotModel::Spawn(world, &dummy.GetTransform(), look);
  // Half the height of 1.8 is 0.9, so the box stands on the dummy's origin and not half below the
  // floor.
  dummy.Add<BoxCollider>({.Size = {1.4f, 1.8f, 1.4f}, .Center = {0, 0.9f, 0}});
  // The design is filled in step by step and handed over at the end. Without an interface its
  // slider and label stay unset, and without a blast manager it has no explosion.
  PlayerModalDesign design{._health = health};
  if (ui) {
    SceneObject& plate = Place(world, "Overhead", {0.0f, 2.6f, 0.0f}, &dummy.GetTransform());
    plate.Add<RectTransform>().Size = {170.0f, 60.0f};
    Canvas& canvas = plate.Add<Canvas>();
    canvas.Mode = CanvasMode::World;
    canvas.Project = Canvas::ThroughMainCamera(*ui);
    Label& label = Style::Text(plate, "HealthLabel", "", 26.0f);
    label.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 0.0f}, {170.0f, 30.0f});
    Slider& bar = UiBuild::Add<Slider>(plate, "HealthBar");
    bar.ShowKnob = false;
    bar.Fill = Style::Red;
    bar.Interactable = false;
    bar.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 34.0f}, {140.0f, 16.0f});
    design._healthSlider = bar;
    design._healthTxt = label;
  }
  if (blast) {
    // This runs after Dummy has returned, so the look and the pointer are captured by value; the
    // manager must live as long as a dummy can still blow up.
    design.Explode = [blast, look](Vector3 point) { blast->PlayExplosion(point, 0.0f, look.Head, look.Body); };
  }
  dummy.Add<PlayerModalController>(design);
  return dummy;
}

/// A saw that slides to and fro along a line, hurting what it passes.
void SlidingSaw(World& world, Vector3 from, Vector3 to) {
  SceneObject& saw = Place(world, "TestSaw", from);
  saw.Add<MeshRenderer>(DepoModels::SawHousing(), Material::Make(Color::White()));
  SceneObject& blade = Place(world, "SawBlade", {0.0f, 0.88f, 0.0f}, &saw.GetTransform());
  blade.Add<MeshRenderer>(DepoModels::SawBlade(), Material::Make(Color::White()));
  // A turn of 360 degrees ends where it began, so the mode must allow the full way round and not
  // the shortest. Linear easing keeps the speed even where one loop meets the next: a turn in 0.4
  // seconds is 2.5 turns a second.
  Tweens::RotateLocal(blade.GetTransform(), {0.0f, 360.0f, 0.0f}, 0.4f, RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
  ArenaFeatures::MakeSaw(saw, 1.4f);
  // The time is fixed and not the speed, so a longer line makes a faster saw: the range's 14 units
  // average about 2.3 a second, the island's 22.4 or so about 3.7. Only the housing is moved; the
  // blade follows as its child.
  Tweens::Move(saw.GetTransform(), to, 6.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void Light(World& world, Color sky) {
  Lighting& sun = Place(world, "Light", {0, 0, 0}).Add<SceneLighting>().Settings;
  sun.SunDirection = glm::normalize(Vector3{0.4f, -1.0f, 0.5f});
  sun.Background = sky;
  // Fog of the same colour as the background lets far geometry melt into the sky without a visible
  // edge. It starts at 40, beyond the 18 and 20 at which the cameras stand from their focus.
  sun.FogColor = sky;
  sun.FogStart = 40.0f;
  sun.FogEnd = 100.0f;
}

Camera& Overview(World& world, Vector3 focus, float distance) {
  const Quaternion down = FromEuler({60.0f, 0.0f, 0.0f});
  // The rotation is applied to the forward axis first and the result is scaled, which backs the
  // eye away along its own line of sight. With a distance of 18 and a pitch of 60 degrees it
  // stands about 15.6 above the focus and 9 behind it.
  SceneObject& eye = Place(world, "TestCamera", focus - down * Axis::Forward * distance);
  eye.GetTransform().SetRotation(down);
  Camera& camera = eye.Add<Camera>();
  camera.FieldOfView = 40.0f;
  return camera;
}

/// A bomb that arcs out, fizzes, and leaves a glowing puddle where it burst.
void Bomb(World& world, Vector3 at) {
  SceneObject& bomb = Place(world, "TestBomb", at);
  Show(
      bomb, [] { return MeshKit::Sphere(0.35f, 16, 10); }, Color::Hex(0x30333D));
  bomb.Add<SphereCollider>({.Radius = 0.35f});
  bomb.Add<RigidBody>({.Mass = 1.0f});
  // The fuse's lowest point is 0.4 - 0.08 = 0.32 above the bomb's centre, just inside its radius
  // of 0.35, so no gap shows between them.
  SceneObject& fuse = Place(world, "Fuse", {0.0f, 0.4f, 0.0f}, &bomb.GetTransform());
  Show(
      fuse, [] { return MeshKit::Sphere(0.08f, 8, 6); }, Color::Hex(0xFFC933))
      .OwnMaterial()
      .Emission = Color::Hex(0xFFC933).Scaled(2.0f);
  bomb.Add<CodeTest>({._power = 400.0f,
                      ._forceDirection = {0.0f, 1.0f, 0.6f},
                      ._ultiExplodeTime = 2.5f,
                      ._lava =
                          [](World& into, Vector3 point) {
                            // The height is fixed whatever the burst's own was, so the puddle lies
                            // on the floor, whose top is at zero. The world comes in as an
                            // argument, so nothing of the bomb is captured.
                            SceneObject& lava = Place(into, "Lava", {point.x, 0.01f, point.z});
                            Show(
                                lava, [] { return MeshKit::Cylinder(1.2f, 0.02f, 24); }, Color::Hex(0xFF7A1A))
                                .OwnMaterial()
                                .Emission = Color::Hex(0xE0561F).Scaled(0.7f);
                          },
                      ._fuse = fuse});
}

void BuildRange(World& world, const UiSystem* ui) {
  world.Extension<ArenaGround>();
  ArenaFeatures::PrepareLayers(world);
  SceneObject& floor = Place(world, "RangeFloor", {0.0f, 0.0f, 0.0f});
  Show(floor, [] {
    ModelBuilder slab;
    slab.Add(MeshKit::Box({40.0f, 0.4f, 30.0f}), Color::Hex(0x8F8C86), {.Position = {0.0f, -0.2f, 0.0f}});
    // Steps of 4 are exact in floating point, so the loop does reach 16 and paints nine stripes.
    for (float x = -16.0f; x <= 16.0f; x += 4.0f)
      slab.Add(MeshKit::Box({0.1f, 0.01f, 30.0f}), Color::Hex(0xD9B445), {.Position = {x, 0.0f, 0.0f}});
    return std::move(slab).Build();
  });
  // The collider is thicker than the drawn slab, 1.0 against 0.4, but both have their top at zero,
  // so things rest on the visible surface.
  floor.Add<BoxCollider>({.Size = {40.0f, 1.0f, 30.0f}, .Center = {0.0f, -0.5f, 0.0f}});
  // Fetched before the dummies are made, because each one captures this pointer for its explosion.
  auto* blast = RobotWreck::AddTo(world).Get<ExplosionPoolManager>();
  const RobotLook looks[] = {
      {.Head = UpperBodyType::BoxHead, .Scheme = Paint::BeyazGri},
      {.Head = UpperBodyType::Chicken, .Body = LowerBodyType::BigFoot, .Scheme = Paint::TuruncuSari},
      {.Head = UpperBodyType::CyberCat, .Body = LowerBodyType::Mars, .Scheme = Paint::MaviMor}};
  for (int i = 0; i < 3; ++i)
    Dummy(world, ui, {-4.0f + 4.0f * static_cast<float>(i), 0.0f, 1.6f}, 900, looks[i], blast);
  SlidingSaw(world, {-7.0f, 0.0f, 0.0f}, {7.0f, 0.0f, 0.0f});
  for (float x : {-2.0f, 2.0f}) {
    // The cast drops the decimals from the name, giving "RangeBarrel-2" and "RangeBarrel2".
    SceneObject& barrel = Place(world, "RangeBarrel" + std::to_string(static_cast<int>(x)), {x, 0.0f, 3.2f});
    barrel.Add<BoxCollider>({.Size = {0.95f, 1.2f, 0.95f}, .Center = {0, 0.6f, 0}});
    barrel.Add<MeshRenderer>(DepoModels::Barrel(0), Material::Make(Color::White()));
    ArenaFeatures::MakeProp(barrel, PropKind::Barrel, Color::Hex(0xD9483B));
  }
  Bomb(world, {-6.0f, 0.5f, -4.0f});
  SceneObject& features = Place(world, "RangeFeatures", {0.0f, 0.0f, 0.0f});
  // Each portal's second point lies 9 - 6.6 = 2.4 units short of the other portal, so an arrival
  // does not land on that one and get sent back.
  ArenaFeatures::Portal(features, "PortalBlue", {-9.0f, 0.0f, -3.0f}, {6.6f, 0.0f, -3.0f}, Color::Hex(0x3FA9FF));
  ArenaFeatures::Portal(features, "PortalOrange", {9.0f, 0.0f, -3.0f}, {-6.6f, 0.0f, -3.0f}, Color::Hex(0xFF9A3F));
  SceneObject& patch = Place(world, "RangeBush", {0.0f, 0.0f, -4.5f});
  // A trigger reports what enters it without blocking, so robots can walk into the bush.
  patch.Add<BoxCollider>({.Size = {3.4f, 1.2f, 2.2f}, .Center = {0.0f, 0.6f, 0.0f}, .IsTrigger = true});
  SceneObject& leaves = Place(world, "Leaves", {0.0f, 0.0f, 0.0f}, &patch.GetTransform());
  ArenaFeatures::MakeBush(
      patch, 0, {Handle<MeshRenderer>(&leaves.Add<MeshRenderer>(DepoModels::Bush(0), Material::Make(Color::White())))});
  SceneObject& ball = Place(world, "TestBall", {5.0f, 0.5f, -4.0f});
  Show(
      ball, [] { return MeshKit::Sphere(0.5f, 18, 12); }, Color::Hex(0x3DDC84));
  ball.Add<SphereCollider>({.Radius = 0.5f});
  ball.Add<RigidBody>({.Mass = 1.0f, .Drag = 0.5f});
  // The check comes first because the input is reached through the interface, which may be null.
  ball.Add<TestCharacter>(ui ? &ui->Input() : nullptr, 12.0f);
  Light(world, Color::Hex(0xA9CFE8));
  Overview(world, {0.0f, 0.0f, 0.5f}, 18.0f);
}

void BuildIsland(World& world, const UiSystem* ui) {
  IslandArena::Build(world);
  auto* blast = RobotWreck::AddTo(world).Get<ExplosionPoolManager>();
  std::vector<Handle<SceneObject>> robots;
  const Vector3 places[] = {{-9.0f, 0, -8.0f}, {0.0f, 0, -11.0f}, {9.0f, 0, -9.0f}, {0.0f, 0, -3.5f}};
  for (const Vector3& at : places) {
    robots.emplace_back(
        Dummy(world, ui, at, 600, {.Head = UpperBodyType::Cyclops, .Scheme = Paint::YesilKirmizi}, blast));
  }
  SlidingSaw(world, {-11.0f, 0.0f, -6.0f}, {11.0f, 0.0f, -10.0f});
  Camera& camera = Overview(world, {0.0f, 0.0f, -6.0f}, 20.0f);
  CameraRig& rig = camera.Object().Add<CameraRig>();
  // The watcher is made last, as it needs the finished list of dummies and the camera's rig.
  Test_Scene_Island& watcher = world.Create("TestSceneIsland").Add<Test_Scene_Island>(robots, &rig);
  watcher.Listen(GameplayEvents::OnSomeoneDead, [&watcher](IDamageable* dead) {
    // The event carries only the damageable interface, so a cast across to the component finds the
    // scene object. A null or a damageable that is no component gives null and is skipped.
    if (auto* component = dynamic_cast<Component*>(dead)) watcher.OnAIDeath(component->Object());
  });
}

}  // namespace

void TestScenes::Register(World& world, const GameServices& services) {
  // Only the interface is kept: tests register the arenas with services that soon go.
  const UiSystem* ui = services.Ui;
  world.Scenes().Register(Range, [ui](World& into) { BuildRange(into, ui); });
  world.Scenes().Register(Island, [ui](World& into) { BuildIsland(into, ui); });
}

}  // namespace Gearvolt
