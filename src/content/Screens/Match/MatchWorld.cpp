/*
 * Builds what a match shows in the world itself: the camera with its death view, the floating
 * numbers and the enemy pointers, as well as the prize manager. Build combines the first three
 * with the HUD and the result panel. Number and InPicture both project world points through the
 * main camera and keep a reference to the UiSystem, which must therefore outlive them. DeathCamera
 * runs as part of BuildCamera and ties its view to the GameManager's events.
 */
#include "content/Screens/Match/MatchLook.h"
#include "content/Screens/Match/MatchScreens.h"
#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/HUD/EnemyPointers.h"
#include "game/Arena/Match/HUD/GlobalWorldCanvasManager.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Feedback/Camera/Deathcam.h"
#include "game/Feedback/Camera/VolumeManager.h"
#include "platform/Graphics/CameraRig.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Ui/Canvas.h"

namespace Gearvolt {
namespace {

/// A floating number: a world canvas holding one heavy label.
Template Number(const UiSystem& ui, float fontSize) {
  // Nothing is created yet: the returned template fills in the root object it is given, each time
  // it is run.
  return [&ui, fontSize](SceneObject& root) {
    root.Add<RectTransform>().Size = {220.0f, 80.0f};
    Canvas& canvas = root.Add<Canvas>();
    canvas.Mode = CanvasMode::World;
    canvas.Project = Canvas::ThroughMainCamera(ui);
    Label& label = Style::Text(root, "Number", "", fontSize);
    label.OutlineWidth = 4.0f;
    label.DropShadow = {0.0f, 4.0f};
    label.Wrap = false;
  };
}

/// While the local robot is down, a wider, grey and blurred view from further back, so the
/// player sees the fight go on while the robot comes back.
void DeathCamera(World& world, SceneObject& rig) {
  // As a child of the match camera's object, this eye shares its movement and heading and stays 7
  // units behind it.
  SceneObject& eye = world.Create("DeathCamera", &rig.GetTransform());
  eye.GetTransform().SetLocalPosition({0.0f, 0.0f, -7.0f});
  Camera& camera = eye.Add<Camera>();
  camera.FieldOfView = 48.0f;
  camera.Depth = 1;
  camera.Post.Saturation = GameCameraManager::DeadSaturation;
  camera.Post.FocusDistance = GameCameraManager::DeadFocusDistance;
  camera.Post.MaxBlur = 5.0f;
  // The camera and its object both start off, so both have to be switched on before the death view
  // can show. Deathcam sits on an object of its own and is not switched off with the eye.
  camera.SetEnabled(false);
  eye.SetActive(false);
  world.Create("Deathcam").Add<Deathcam>(camera);
  // Without a GameManager in the room, nothing below gets subscribed and the death view stays
  // unused, so the manager has to be in place before BuildCamera runs.
  GameManager* game = MatchRoom::Of(world).Game.Get();
  if (!game) return;
  // Makes a handler that sets the death view on or off. Game over switches it off as well, so a
  // match that ends while the robot is down does not depend on a respawn to clear the grey
  // picture.
  const auto show = [](bool shown) { return [shown](GameManager& match) { match.SetDeathCamState(shown); }; };
  game->OnLocalPlayerDead.Add<GameManager>(*game, show(true));
  game->OnLocalPlayerSpawn.Add<GameManager>(*game, show(false));
  game->OnGameOver.Add<GameManager>(*game, show(false));
}

/// A glowing red chevron that lies on the floor and points along +Z.
std::shared_ptr<MeshAsset> Chevron() {
  // Static, so all pointers share one mesh asset, built from this outline.
  static const auto chevron = MeshAsset::Make([] {
    // The outline is drawn upright in X and Y with its tip at y = 0.42 and a notch at 0.12. The
    // 90-degree turn about X below lays it flat, so that the tip points along +Z.
    const std::vector<Vector2> outline{{0.0f, 0.42f}, {0.46f, -0.04f}, {0.46f, -0.3f},
                                       {0.0f, 0.12f}, {-0.46f, -0.3f}, {-0.46f, -0.04f}};
    return ModelBuilder()
        .Add(MeshKit::Extrude(outline, 0.08f, 0.02f), Style::Red, {.Rotation = {90.0f, 0.0f, 0.0f}}, 0.3f)
        .Build();
  });
  return chevron;
}

/// Whether a point of the world shows inside the picture, clear of its very edges.
std::function<bool(Vector3)> InPicture(const UiSystem& ui) {
  return [&ui, project = Canvas::ThroughMainCamera(ui)](Vector3 at) {
    // A point that gives no pixel counts as outside the picture.
    const std::optional<Vector3> pixel = project(at);
    const Vector2 size = ui.ScreenSize();
    // On a 1920 by 1080 screen the point must lie between 76.8 and 1843.2 across and between 64.8
    // and 1015.2 down. The size is read at each call, so a resized screen is respected.
    return pixel && pixel->x > size.x * 0.04f && pixel->x < size.x * 0.96f && pixel->y > size.y * 0.06f &&
           pixel->y < size.y * 0.94f;
  };
}

}  // namespace

void MatchScreens::BuildPointers(World& world, const UiSystem& ui) {
  SceneObject& root = world.Create("EnemyPointers");
  EnemyPointerDesign design{.Radius = 1.9f, .InView = InPicture(ui)};
  // The pointers are made in advance and start hidden; their handles go to EnemyPointers with the
  // design, which is moved away after the loop.
  for (int i = 0; i < 5; ++i) {
    SceneObject& pointer = world.Create("EnemyPointer", &root.GetTransform());
    pointer.Add<MeshRenderer>(Chevron(), Material::Make(Color::White())).Shadows = ShadowMode::None;
    pointer.SetActive(false);
    design.Pointers.emplace_back(pointer);
  }
  root.Add<EnemyPointers>(std::move(design));
}

void MatchScreens::BuildWorldTexts(World& world, const UiSystem& ui, const MatchScreenHooks& hooks) {
  // The move takes 0.5 of a hit number's 0.55 seconds, so the number comes to rest just before its
  // time is up.
  world.Create("WorldTexts")
      .Add<GlobalWorldCanvasManager>(WorldTextParts{.GivenDamage = Number(ui, 44.0f),
                                                    .TakenDamage = Number(ui, 40.0f),
                                                    .Coin = Number(ui, 46.0f),
                                                    .HitTextLifeTime = 0.55f,
                                                    .HitTextPositionChangeDuration = 0.5f,
                                                    .LowDamage = Color::White(),
                                                    .HighDamage = MatchLook::Gold,
                                                    .LowTakenDamage = Color::Hex(0xFF8A93),
                                                    .HighTakenDamage = Style::Red,
                                                    .AddDealtDamage = hooks.AddDealtDamage,
                                                    .PositionOf = hooks.PositionOf});
}

GameCameraManager& MatchScreens::BuildCamera(World& world, const MatchScreenHooks& hooks) {
  SceneObject& eye = world.Create("MatchCamera");
  Camera& camera = eye.Add<Camera>();
  // Has to be set before the rig's distance, which is worked out from it below.
  camera.FieldOfView = 40.0f;
  camera.Post.BloomIntensity = 0.9f;
  // The rig must sit on the same object as the GameCameraManager: the CameraYaw link finds it
  // there with Get<CameraRig>() and reports 0 if it is missing.
  CameraRig& rig = eye.Add<CameraRig>();
  rig.Pitch = GameCameraManager::MatchPitch;
  // About 19 m across the middle of a landscape phone's picture: close enough that the
  // player's own robot is big on screen; the edge pointers show who is beyond.
  rig.Distance = CameraRig::DistanceForWidth(19.0f, camera.FieldOfView, 16.0f / 9.0f);
  rig.FollowOffset = {0.0f, 1.0f, 0.0f};
  // The menu's view of the showroom, to which the rig returns after each match.
  eye.GetTransform().SetPositionAndRotation({0.0f, 2.4f, -7.5f}, FromEuler({12.0f, 0.0f, 0.0f}));
  eye.Add<VolumeManager>(VolumeDesign{._bloomMainMenuValue = 0.9f, ._bloomInGameplayValue = 0.6f});
  GameCameraManager& manager = eye.Add<GameCameraManager>(
      GameCameraParts{.HitShake = {.Duration = 0.22f, .Strenght = 0.28f, .Vibrato = 24, .Randomness = 90.0f},
                      .EquipShake = {.Duration = 0.3f, .Strenght = 14.0f, .Vibrato = 18, .Randomness = 90.0f},
                      .LowPassFilter = hooks.LowPass});
  DeathCamera(world, eye);
  return manager;
}

// The prize manager is not part of this; AddKeptMatchResults creates it separately, so building
// the screens again does not make a second one.
void MatchScreens::Build(World& world, const UiSystem& ui, const MatchScreenHooks& hooks) {
  BuildCamera(world, hooks);
  BuildWorldTexts(world, ui, hooks);
  BuildPointers(world, ui);
  BuildHud(world, hooks);
  BuildResult(world, hooks);
}

GameEndPrizeManager& MatchScreens::BuildPrize(World& world, PrizeSources sources) {
  return world.Create("GameEndPrizeManager").Add<GameEndPrizeManager>(std::move(sources));
}

}  // namespace Gearvolt
