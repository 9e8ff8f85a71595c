/*
 * Registers a recipe for the robot and, at each spawn, assembles one from child objects and
 * components under the given root. The steps share their work through that root and through child
 * names such as Overhead, so their order in Build matters. A peer without an interface gets
 * neither plate nor controls, and the steps after them have to cope without. Rings, crown,
 * power-up motes and controls start switched off.
 */
#include "content/Robots/RobotTemplate.h"

#include "content/Arenas/ArenaFeatures.h"
#include "content/Effects/AimGuide.h"
#include "content/Effects/AmmoBars.h"
#include "content/Robots/EquipmentRigs.h"
#include "content/Robots/RobotControls.h"
#include "content/Robots/RobotMarkers.h"
#include "content/Robots/RobotModel.h"
#include "content/Robots/UltiRigs.h"
#include "content/Robots/WeaponRigs.h"
#include "content/Screens/Match/MatchLook.h"
#include "content/Screens/Style.h"
#include "game/Arena/Character/DriveKit/DriveKitInputs.h"
#include "game/Arena/Character/DriveKit/NetworkMovementSync.h"
#include "game/Arena/Character/DriveKit/ThirdPersonController.h"
#include "game/Arena/Character/DriveKit/UICanvasControllerInput.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Character/Movement/CharacterUpperBodyController.h"
#include "game/Arena/Character/Movement/UpperBodySync.h"
#include "game/Arena/Character/NetworkClientTransform.h"
#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Character/PlayerCombatHandler.h"
#include "game/Arena/Combat/Weapons/RobotWeaponCarrier.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/CharacterController.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {
namespace {

constexpr float OverheadHeight = 2.75f;
/// Robots are drawn a little over life size, so that each reads at a glance from the match
/// camera's height; their colliders keep the real size.
constexpr float ModelScale = 1.15f;

SceneObject& Child(SceneObject& parent, const char* name, Vector3 at = Vector3(0.0f)) {
  SceneObject& child = parent.GetWorld().Create(name, &parent.GetTransform());
  child.GetTransform().SetLocalPosition(at);
  return child;
}

// A bar for display alone, which takes no touch or input. Its place counts from the top middle of
// the parent, with y growing downwards.
Slider& Bar(SceneObject& parent, const char* name, Color fill, Vector2 at, Vector2 size) {
  Slider& bar = UiBuild::Add<Slider>(parent, name);
  bar.ShowKnob = false;
  bar.Fill = fill;
  bar.Track = Plate{Color::Hex(0x0B1024, 0.85f), 999.0f};
  bar.Interactable = false;
  bar.Touchable = false;
  // Starts full, without telling any listener of a change.
  bar.SetValueWithoutNotify(bar.Max);
  bar.Box().Anchor({0.5f, 0.0f}).Place(at, size);
  return bar;
}

}  // namespace

// The recipe keeps the setup for as long as the template is registered, and the shared links live
// on with it. The interface is a bare pointer, so it has to outlive the last spawn. A world
// without physics merely skips the layer names.
void RobotTemplate::Register(NetworkManager& manager, RobotTemplateSetup setup) {
  if (PhysicsWorld* physics = PhysicsWorld::Of(manager.GetWorld())) {
    physics->Layers().SetName(LocalPlayerLayer, "LocalPlayer");
    physics->Layers().SetName(RemotePlayerLayer, "RemotePlayer");
  }
  manager.RegisterTemplate(Name, [setup = std::move(setup)](SceneObject& root) { Build(root, setup); });
}

void RobotTemplate::Build(SceneObject& root, const RobotTemplateSetup& setup) {
  AddBody(root, setup);
  AddEffects(root);
  if (setup.Ui) {
    AddOverhead(root, *setup.Ui);
    AddControls(root, *setup.Ui);
  }
  // Has to follow AddOverhead: it looks the plate up by name to hang the ammo bars on, and run
  // earlier it would find none.
  AddWeapons(root);
  UltiRigs::Mount(root, setup.Ui);
  AddBehaviour(root, setup);
  EquipmentRigs::Mount(root);
  ArenaFeatures::AddToRobot(root);
  AddPlateHandler(root);
}

void RobotTemplate::AddBody(SceneObject& root, const RobotTemplateSetup&) {
  root.Add<NetworkObject>();
  root.Add<NetworkClientTransform>();
  // Both colliders are 1.8 high and centred at 0.9, so they reach from 0 to 1.8 and the root's
  // origin lies at the robot's feet. The box's sides of 1.5 match twice the radius of 0.75.
  root.Add<CharacterController>(CharacterControllerDesign{.Radius = 0.75f, .Height = 1.8f, .Center = {0, 0.9f, 0}});
  // The box that shots and pick-ups find other peers' robots by; the identity switches it on.
  root.Add<BoxCollider>(BoxColliderDesign{.Size = {1.5f, 1.8f, 1.5f}, .Center = {0, 0.9f, 0}, .IsTrigger = true})
      .SetEnabled(false);
  root.Add<AudioSource>(AudioSourceDesign{._playOnAwake = false, ._spatialBlend = 1.0f, ._minDistance = 4.0f});
  // The scale sits on this child and not on the root, where it would also reach the plate, the
  // weapon mount and the effects.
  Child(root, "Model").GetTransform().SetLocalScale(Vector3(ModelScale));
  Child(root, "CameraRoot", {0.0f, 1.0f, 0.0f});
}

// Positions are relative to the root at the feet. The names are how later code can find a ring or
// an effect again, so a rename here has to be carried through to whoever looks it up.
void RobotTemplate::AddEffects(SceneObject& root) {
  RobotMarkers::Ring(root, "LocalRing", RobotMarkers::Own, 32).SetActive(false);
  RobotMarkers::Ring(root, "AllyRing", RobotMarkers::Ally, 4).SetActive(false);
  RobotMarkers::Ring(root, "EnemyRing", RobotMarkers::Enemy, 3).SetActive(false);
  RobotMarkers::Crown(root, 2.25f).SetActive(false);
  RobotMarkers::FrostCube(root);
  RobotMarkers::Shield(root);
  RobotMarkers::Effect(root, "SpawnFX", RobotMarkers::SpawnBurst(Color::Hex(0xFFE08A)), {0.0f, 0.8f, 0.0f});
  RobotMarkers::Effect(root, "TeleportFX", RobotMarkers::Teleport(), {0.0f, 0.8f, 0.0f});
  RobotMarkers::Effect(root, "HitFX", RobotMarkers::HitSparks(), {0.0f, 1.1f, 0.0f});
  RobotMarkers::Effect(root, "LowHealthFX", RobotMarkers::Smoke(), {0.0f, 1.3f, 0.0f});
  RobotMarkers::Effect(root, "BurnFX", RobotMarkers::Flames(), {0.0f, 0.9f, 0.0f});
  RobotMarkers::Effect(root, "HealFX", RobotMarkers::Healing(), {0.0f, 0.6f, 0.0f});
  // Placed 0.7 behind the robot and turned by 180 degrees, so that the dust is thrown backwards,
  // away from the direction of travel.
  RobotMarkers::Effect(root, "MovementFX", RobotMarkers::Dust(), {0.0f, 0.1f, -0.7f}, {-20.0f, 180.0f, 0.0f});
  // The motes of both power-ups are switched off as whole objects, unlike the effects above, whose
  // objects stay active.
  RobotMarkers::Effect(root, "RedPowerUp", RobotMarkers::PowerUpMotes(Color::Hex(0xFF6A3D)), {0, 1.2f, 0})
      .Object()
      .SetActive(false);
  RobotMarkers::Effect(root, "BluePowerUp", RobotMarkers::PowerUpMotes(Color::Hex(0x6FD3FF)), {0, 1.2f, 0})
      .Object()
      .SetActive(false);
}

void RobotTemplate::AddWeapons(SceneObject& root) {
  // Every kind hangs here from the start, so that each peer holds the same networked parts;
  // the dressing moves the mount onto the turret and the handler shows the record's kind.
  WeaponRigs::MountAll(Child(root, "WeaponMount"));
  root.Add<RobotWeaponCarrier>();
  // Null on a peer that draws nothing, as no plate was built there; the handler is added all the
  // same, with no plate to hang bars on.
  Transform* overhead = root.GetTransform().Find("Overhead");
  AmmoBars::AddHandler(root, overhead ? &overhead->Object() : nullptr);
}

void RobotTemplate::AddOverhead(SceneObject& root, const UiSystem& ui) {
  SceneObject& plate = Child(root, "Overhead", {0.0f, OverheadHeight, 0.0f});
  // The plate stands on its point; the weapon's bars hang just under it, above the head.
  RectTransform& box = plate.Add<RectTransform>();
  box.Size = {190.0f, 56.0f};
  box.Pivot = {0.5f, 1.0f};
  Canvas& canvas = plate.Add<Canvas>();
  canvas.Mode = CanvasMode::World;
  canvas.Project = Canvas::ThroughMainCamera(ui);
  Label& name = Style::Text(plate, "NameLabel", "", 24.0f);
  name.Face = FontFace::Names;
  // Names come from players, so any markup in them is shown as typed instead of being obeyed.
  name.RichText = false;
  // A long name gets smaller letters to stay within the 190 wide box.
  name.AutoShrink = true;
  name.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 0.0f}, {190.0f, 30.0f});
  Bar(plate, "HealthBar", RobotMarkers::Own, {0.0f, 34.0f}, {128.0f, 15.0f});
  AddKillBadge(plate);
}

// The health bar is 128 wide about the middle and so ends at x = 64. The icon, 24 wide about 79,
// begins at 67, clear of the bar; widening the bar means moving both icon and number.
void RobotTemplate::AddKillBadge(SceneObject& plate) {
  // The crosshair of the ranking and the robot's kills of this match, just right of its bar.
  MatchLook::Icon(plate, "KillIcon", MatchLook::Kills, Style::Red, 22.0f)
      .Box()
      .Anchor({0.5f, 0.0f})
      .Place({79.0f, 30.0f}, {24.0f, 24.0f});
  Label& kills = Style::Text(plate, "KillLabel", "0", 21.0f);
  kills.Box().Anchor({0.5f, 0.0f}).Place({103.0f, 29.0f}, {26.0f, 24.0f});
}

void RobotTemplate::AddControls(SceneObject& root, const UiSystem& ui) {
  SceneObject& controls = Child(root, "Controls");
  controls.Add<RectTransform>();
  controls.Add<Canvas>();
  OnScreenStick& move = UiBuild::Add<OnScreenStick>(controls, "MoveStick");
  move.Box().Anchor({0.0f, 1.0f}).Place({0.0f, 0.0f}, {520.0f, 420.0f});
  // With the lower left corner as both anchor and pivot, the touch area grows up and to the right
  // from the corner of the screen.
  move.Box().Pivot = {0.0f, 1.0f};
  move.Rest = {0.38f, 0.6f};
  move.Radius = 80.0f;
  // Added before the fire control, so that a tap turns the turret before the weapon fires.
  controls.Add<RobotControls>(RobotControlsDesign{&move, nullptr, &root, &ui.Input()});
  AimControls::AddAimStick(controls);
  // Each robot on a drawing peer gets controls of its own, bots and other players' robots
  // included, so they start switched off. Left on, they would all answer the same touches.
  controls.SetActive(false);
}

}  // namespace Gearvolt
