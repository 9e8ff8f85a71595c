/*
 * Builds the little 3D set behind an ad and films it into a render texture that the interface
 * shows as an image. Build moves the root far away, lets Studio add the light, the camera and the
 * podium, then runs one of two acts, Paints or Duel, whose return value is the caption. Everything
 * placed hangs under the root, so destroying that root clears the set. The acts are tweens
 * scheduled up front with delays on unscaled time, in step with a countdown that also ignores the
 * time scale.
 */
#include "content/Screens/Ads/AdStage.h"

#include "content/Robots/RobotModel.h"
#include "content/Robots/RobotPaints.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/Lighting.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

// Position and yaw are local to the parent, so the sets can be written around the origin although
// the root stands at FarAway.
SceneObject& Place(World& world, SceneObject& parent, const char* name, Vector3 at, float yaw = 0.0f) {
  SceneObject& object = world.Create(name, &parent.GetTransform());
  object.GetTransform().SetLocalPosition(at);
  object.GetTransform().SetLocalRotation(FromEuler({0.0f, yaw, 0.0f}));
  return object;
}

/// A round stage with a glowing yellow rim on a dark studio floor.
void Podium(World& world, SceneObject& root) {
  // Built on the first call and shared by every later ad.
  static const auto podium = MeshAsset::Make([] {
    return ModelBuilder()
        .Add(MeshKit::Cylinder(14.0f, 0.1f, 48), Color::Hex(0x1B2747), {.Position = {0.0f, -0.05f, 0.0f}})
        .Add(MeshKit::Cylinder(2.6f, 0.32f, 40, 0.06f), Color::Hex(0x33457A), {.Position = {0.0f, 0.0f, 0.0f}})
        .Add(MeshKit::Torus(2.62f, 0.07f, 48, 8), Color::Hex(0xFFC933), {.Position = {0.0f, 0.3f, 0.0f}}, 1.0f)
        .Build();
  });
  // Lowered by the height of the raised disc, because the robots are placed at y 0.
  Place(world, root, "AdPodium", {0.0f, -0.32f, 0.0f}).Add<MeshRenderer>(podium, Material::Make(Color::White()));
}

void Studio(World& world, SceneObject& root) {
  Lighting& light = Place(world, root, "StudioLight", {}).Add<SceneLighting>().Settings;
  light.SunDirection = glm::normalize(Vector3{0.4f, -1.0f, 0.6f});
  light.Background = Color::Hex(0x16213E);
  // The same colour as the background, so the distant floor fades into it without a visible edge.
  light.FogColor = Color::Hex(0x16213E);
  light.FogStart = 12.0f;
  light.FogEnd = 30.0f;
  light.RimColor = Color::Hex(0xB66DFF);
  light.RimIntensity = 0.9f;
  // Read from the root's world position, so the root has to be in place before Studio runs.
  light.GroundHeight = root.GetTransform().Position().y;
  const Quaternion pitch = FromEuler({12.0f, 0.0f, 0.0f});
  // Starts at the point to look at, one unit above the stage, and backs off 7.2 against the view
  // direction, which keeps that point in the middle of the picture. At 12 degrees this is about
  // 1.5 up (7.2 x sin 12) and 7.0 back (7.2 x cos 12).
  SceneObject& eye = Place(world, root, "StudioCamera", Vector3{0.0f, 1.0f, 0.0f} - pitch * Axis::Forward * 7.2f);
  eye.GetTransform().SetLocalRotation(pitch);
  Camera& camera = eye.Add<Camera>();
  camera.Target =
      std::make_shared<RenderTexture>(RenderTexture{AdStage::PictureWidth, AdStage::PictureHeight, AdStage::PictureId});
  camera.FieldOfView = 36.0f;
  camera.Post.DepthOfField = false;
  camera.Post.Saturation = 15.0f;
  Podium(world, root);
}

/// One robot turning on the stage while it tries every paint.
std::string Paints(World& world, SceneObject& root) {
  SceneObject& stand = Place(world, root, "Turntable", {}, 160.0f);
  SceneObject& robot = RobotModel::Spawn(
      world, &stand.GetTransform(),
      {UpperBodyType::Chicken, LowerBodyType::Tachi, WeaponType::Baseball, EquipmentType::Dash, Paint::BeyazGri});
  // The turn ends at 520 degrees, one full circle past the starting 160, and Beyond360 keeps it
  // from being shortened to no turn at all. Over 6 s that makes 60 degrees a second.
  Tweens::RotateLocal(stand.GetTransform(), {0.0f, 160.0f + 360.0f, 0.0f}, 6.0f, RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetUnscaled();
  // The paint changes run seconds later, so they hold a handle and skip a robot that has gone by
  // then.
  Handle<SceneObject> painted(&robot);
  for (int step = 1; step < RobotPaints::Count; ++step) {
    // Each paint goes on when its punch ends: step 3 waits 1.5 s, punches for 0.3 s and paints at
    // 1.8 s.
    Tweens::PunchScale(stand.GetTransform(), Vector3(0.08f), 0.3f)
        .SetDelay(0.5f * step)
        .SetUnscaled()
        .OnComplete([painted, step] {
          if (SceneObject* alive = painted.Get()) RobotModel::ApplyPaint(*alive, static_cast<Paint>(step));
        });
  }
  // The number in this text is fixed while the loop follows RobotPaints::Count, so change the two
  // together.
  return "TEN PAINTS. ONE LEGEND.\n<color=#FFC933>PAINT YOURS IN THE HANGAR!</color>";
}

/// A cannon robot lobbing glowing shells at a rival that rocks with every hit.
std::string Duel(World& world, SceneObject& root) {
  SceneObject& hero = Place(world, root, "Hero", {-1.4f, 0.0f, 0.2f}, 110.0f);
  RobotModel::Spawn(
      world, &hero.GetTransform(),
      {UpperBodyType::Cyclops, LowerBodyType::Armored, WeaponType::Cannon, EquipmentType::PowerUp, Paint::TuruncuSari});
  SceneObject& rival = Place(world, root, "Rival", {1.5f, 0.0f, 0.6f}, 250.0f);
  RobotModel::Spawn(
      world, &rival.GetTransform(),
      {UpperBodyType::BoxHead, LowerBodyType::Mars, WeaponType::Minigun, EquipmentType::Shield, Paint::KirmiziTurkuaz});
  static const auto shell = MeshAsset::Make(
      [] { return ModelBuilder().Add(MeshKit::Sphere(0.16f, 14, 8), Color::Hex(0xFFB347), {}, 1.0f).Build(); });
  for (int shot = 0; shot < 5; ++shot) {
    SceneObject& ball = Place(world, root, "Shell", {-0.9f, 1.05f, 0.3f});
    ball.Add<MeshRenderer>(shell, Material::Make(Color::White())).Shadows = ShadowMode::None;
    // Shots start 0.95 s apart and fly for 0.9 s, so one lands just before the next leaves. The
    // fifth starts at 4.1 s and lands at 5.0 s.
    const float delay = 0.3f + 0.95f * shot;
    // The target is a world position, so it is worked out from the ball's own; plain set
    // coordinates would send the shell back towards the world's origin.
    Tweens::Jump(ball.GetTransform(), ball.GetTransform().Position() + Vector3{2.3f, -0.1f, 0.3f}, 0.9f, 1, 0.5f)
        .SetDelay(delay)
        .SetUnscaled()
        .OnComplete([&world, &ball] { world.Destroy(ball); });
    Tweens::PunchPosition(hero.GetTransform(), {-0.18f, 0.0f, 0.0f}, 0.3f, 6).SetDelay(delay).SetUnscaled();
    Tweens::PunchRotation(rival.GetTransform(), {0.0f, 0.0f, 14.0f}, 0.45f, 8).SetDelay(delay + 0.5f).SetUnscaled();
  }
  return "ONE SHELL. BIG BOOM.\n<color=#FFC933>FIGHT WITH THE CANNON!</color>";
}

}  // namespace

std::string AdStage::Build(World& world, SceneObject& root, const std::string& clipId) {
  // Must come before Studio, which reads the root's height, and before Duel, which reads world
  // positions.
  root.GetTransform().SetPosition({FarAway, 0.0f, FarAway});
  Studio(world, root);
  // Any id other than this one gets the paint show, so an unknown clip still has a picture and a
  // caption.
  return clipId == "house_arena" ? Duel(world, root) : Paints(world, root);
}

}  // namespace Gearvolt
