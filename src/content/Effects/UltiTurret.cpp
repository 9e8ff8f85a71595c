/*
 * Assembles the turret as a tree of scene objects: a root with the base mesh and solid collider, a
 * gun with its muzzle, a separate object for enemy detection, and emitters and sounds around them.
 * Build gathers the parts in a TurretDesign and adds the TurretController last, when every field
 * it needs is set. Wreck isn't called here; its address goes into the design as the death effect.
 * Marker reuses the base mesh, so the placement ghost keeps the same outline as the real turret's
 * base.
 */
#include "content/Effects/UltiTurret.h"

#include <algorithm>

#include "content/Effects/EffectKit.h"
#include "content/Effects/UltiParticles.h"
#include "content/Effects/WeaponEffects.h"
#include "content/Screens/Style.h"
#include "content/Sounds/UltiVoices.h"
#include "game/Arena/Combat/Ultis/TurretController.h"
#include "game/Arena/Combat/Ultis/TurretEnemyDetector.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/World.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {
namespace {

using P = UltiParticles;

constexpr Color Steel = Color::Hex(0x3B4252);
constexpr Color Hazard = Color::Hex(0xFFC933);
constexpr Color Eye = Color::Hex(0xFF5A5A);

// The static is set up on the first call and the same asset is returned from then on, so all
// turrets and markers share one mesh.
const std::shared_ptr<MeshAsset>& BaseMesh() {
  static const auto mesh = MeshAsset::Make([] {
    ModelBuilder model;
    model.Add(MeshKit::Cylinder(0.45f, 0.25f, 20, 0.05f), Steel, {.Position = {0.0f, 0.12f, 0.0f}});
    model.Add(MeshKit::Cylinder(0.5f, 0.06f, 20), Hazard, {.Position = {0.0f, 0.27f, 0.0f}});
    // Each leg is centred on the axis and stretched to 0.7 x 1.6 = 1.12 long. It reaches 0.56
    // either way, just past the hazard disc's radius of 0.5.
    for (float yaw : {0.0f, 120.0f, 240.0f}) {
      model.Add(MeshKit::RoundedBox({0.14f, 0.12f, 0.7f}, 0.04f), Steel,
                {.Position = {0.0f, 0.06f, 0.0f}, .Rotation = {0.0f, yaw, 0.0f}, .Scale = {1.0f, 1.0f, 1.6f}});
    }
    model.Add(MeshKit::Cylinder(0.14f, 0.5f, 12), Steel, {.Position = {0.0f, 0.5f, 0.0f}});
    return model.Build();
  });
  return mesh;
}

const std::shared_ptr<MeshAsset>& GunMesh() {
  static const auto mesh = MeshAsset::Make([] {
    ModelBuilder model;
    model.Add(MeshKit::RoundedBox({0.7f, 0.45f, 0.6f}, 0.1f), Hazard);
    model.Add(MeshKit::RoundedBox({0.72f, 0.1f, 0.62f}, 0.04f), Steel, {.Position = {0.0f, 0.12f, 0.0f}});
    model.Add(MeshKit::Sphere(0.09f, 12, 8), Eye, {.Position = {0.0f, 0.08f, 0.3f}}, 2.5f);
    // The 90 degree pitch lays the barrels along z, the gun's forward. They run from 0.2 to 0.9
    // and the dark tips from 0.82 to 0.94, so the tips overlap the barrel ends.
    model.AddMirrored(MeshKit::Cylinder(0.07f, 0.7f, 10), Steel,
                      {.Position = {0.18f, -0.06f, 0.55f}, .Rotation = {90.0f, 0.0f, 0.0f}});
    model.AddMirrored(MeshKit::Cylinder(0.09f, 0.12f, 10), Color::Hex(0x1E222A),
                      {.Position = {0.18f, -0.06f, 0.88f}, .Rotation = {90.0f, 0.0f, 0.0f}});
    return model.Build();
  });
  return mesh;
}

ParticleDesign RangeRing(float radius) {
  return {._maxParticles = 90,
          ._duration = 2.0f,
          ._looping = true,
          ._rateOverTime = 40.0f,
          ._lifetime = {1.0f, 1.4f},
          ._speed = {0.0f, 0.05f},
          ._size = {0.12f, 0.18f},
          ._endSize = 0.6f,
          ._startColor = Hazard.WithAlpha(0.5f),
          ._endColor = Hazard.WithAlpha(0.0f),
          ._shape = EmitterShape::Cone,
          ._radius = radius,
          ._coneAngle = 0.0f,
          ._worldSpace = false,
          ._brightness = 1.4f};
}

// Has the same shape as the other effect templates, a function that fills the root it is given,
// which is what lets Build store its address. The smoke waits 0.1 seconds, the length of the
// flash, so it doesn't cover it.
void Wreck(SceneObject& root) {
  EffectKit::EmitterAt(root, "Flash", P::Flash(Color::Hex(0xFFE9A0), 2.0f, 0.1f), {0.0f, 0.8f, 0.0f});
  EffectKit::EmitterAt(root, "Fire",
                       P::Fireball(30, {2.0f, 5.0f}, {0.4f, 0.7f}, Color::Hex(0xFFA62E), Color::Hex(0xD0281A)),
                       {0.0f, 0.8f, 0.0f});
  EffectKit::EmitterAt(root, "Bits", P::Sparks(30, 8.0f, Hazard), {0.0f, 0.8f, 0.0f});
  EffectKit::EmitterAt(root, "Smoke", P::Smoke(16, {0.5f, 0.8f}, 0.1f), {0.0f, 0.8f, 0.0f});
  P::Sound(root, UltiVoices::ShellBurstClip(), 0.7f);
}

// Writes the bar and its text into the design, so it has to run before the design is given to the
// controller. The text starts empty.
void HealthBar(SceneObject& root, const UiSystem& ui, TurretDesign& design) {
  SceneObject& plate = root.GetWorld().Create("TurretHealth", &root.GetTransform());
  plate.GetTransform().SetLocalPosition({0.0f, 1.9f, 0.0f});
  plate.Add<RectTransform>().Size = {130.0f, 40.0f};
  Canvas& canvas = plate.Add<Canvas>();
  canvas.Mode = CanvasMode::World;
  canvas.Project = Canvas::ThroughMainCamera(ui);
  Slider& bar = UiBuild::Add<Slider>(plate, "Bar");
  bar.ShowKnob = false;
  bar.Fill = Hazard;
  bar.Track = Plate{Color::Hex(0x0B1024, 0.85f), 999.0f};
  // The bar only displays health, so it has no knob and takes no input.
  bar.Interactable = false;
  bar.Touchable = false;
  bar.Box().Anchor({0.5f, 0.5f}).Place({0.0f, 8.0f}, {100.0f, 12.0f});
  Label& text = Style::Text(plate, "Text", "", 22.0f);
  text.Box().Anchor({0.5f, 0.5f}).Place({0.0f, -12.0f}, {120.0f, 24.0f});
  design.Slider_Health = &bar;
  design._txtHealth = &text;
}

}  // namespace

// The design only refers to parts that belong to the scene objects. A new part has to be created
// and stored in the design before the last line.
void UltiTurret::Build(SceneObject& root, const UiSystem* ui) {
  World& world = root.GetWorld();
  root.Add<NetworkObject>();
  TurretDesign design;
  // Half of the 1.3 height is 0.65, so the box's underside lies at the root's origin and the
  // turret stands on the point where it is placed.
  design._myCollider = &root.Add<BoxCollider>({.Size = {1.0f, 1.3f, 1.0f}, .Center = {0.0f, 0.65f, 0.0f}});
  root.Add<MeshRenderer>(BaseMesh(), Material::Make(Color::White())).Shadows = ShadowMode::Blob;
  SceneObject& gun = world.Create("Gun", &root.GetTransform());
  gun.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  gun.Add<MeshRenderer>(GunMesh(), Material::Make(Color::White())).Shadows = ShadowMode::None;
  SceneObject& muzzle = world.Create("Muzzle", &gun.GetTransform());
  // Level with the barrels and just ahead of their tips at 0.94. As a child of the gun, it turns
  // with it, so shots and flash follow the aim.
  muzzle.GetTransform().SetLocalPosition({0.0f, -0.06f, 1.0f});
  design._turretWeapon = &gun;
  design._projectileSpawnPosition = &muzzle;
  // The turret fires the same round as WeaponEffects::Bullet gives the minigun, so a change there
  // also changes the turret's shots.
  design._projectile = &WeaponEffects::Bullet;
  design.FX_turretWeaponMuzzle = &muzzle.Add<ParticleSystem>(WeaponEffects::MinigunFlash());
  design.SFX_turretWeaponMuzzle = &muzzle.Add<AudioSource>(
      {._volume = 0.6f, ._playOnAwake = false, ._spatialBlend = 1.0f, ._minDistance = 4.0f, ._maxDistance = 60.0f});
  design.SFX_turretWeaponMuzzle->SetClip(UltiVoices::TurretShotClip());
  // Turns the looping flame preset into a single puff: looping and the steady rate go off and one
  // burst of 24 takes their place. The preset's _playOnAwake stays false, so nothing shows until
  // the effect is played.
  ParticleDesign heal = P::Flames(Color::Hex(0x3DDC84), Color::Hex(0x3DDC84), 0.16f);
  heal._looping = false;
  heal._bursts = {{0.0f, 24}};
  heal._rateOverTime = 0.0f;
  design.FX_heal = &EffectKit::EmitterAt(root, "Heal", heal, {0.0f, 0.8f, 0.0f});
  design.FX_death = &Wreck;
  // Detection sits on its own object so that its layer and its trigger stay apart from the root's
  // solid collider.
  SceneObject& eyes = world.Create("Eyes", &root.GetTransform());
  // A negative index from the lookup is raised to 0, so the layer is never set below zero. Without
  // a physics world the object keeps its default layer.
  if (const PhysicsWorld* physics = PhysicsWorld::Of(world))
    eyes.Layer = std::max(0, physics->Layers().IndexOf("Detector"));
  eyes.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  // The trigger and the visible ring below both take _patrolDistance as their radius, so the range
  // that players see is the range that is watched.
  design._enemyDetectorCollider = &eyes.Add<SphereCollider>({.Radius = design._patrolDistance, .IsTrigger = true});
  eyes.Add<TurretEnemyDetector>();
  ParticleSystem& ring = EffectKit::EmitterAt(root, "Range", RangeRing(design._patrolDistance), {0.0f, 0.05f, 0.0f});
  // Turning -90 degrees about x points the emitter's forward straight up, which lays the ring
  // flat; the 0.05 height lifts it off the floor.
  ring.GetTransform().SetLocalRotation(FromEuler({-90.0f, 0.0f, 0.0f}));
  design._fxAttackDistance = &ring;
  // Without a UI the design's two health fields keep their defaults.
  if (ui) HealthBar(root, *ui, design);
  P::Sound(root, UltiVoices::TurretDeployClip(), 0.8f);
  root.Add<TurretController>(design);
}

// The marker comes back inactive, so the caller decides when to show it and where to put it.
SceneObject& UltiTurret::Marker(SceneObject& parent, bool approved) {
  SceneObject& marker = parent.GetWorld().Create(approved ? "TurretSpotOk" : "TurretSpotNo", &parent.GetTransform());
  const Color tint = approved ? Color::Hex(0x3DDC84) : Color::Hex(0xFF4D5E);
  // The disc is white and takes its tint from the material, so the green and red markers can share
  // this one mesh.
  static const auto disc = MeshAsset::Make([] {
    return ModelBuilder().Add(MeshKit::Torus(0.75f, 0.06f, 32, 4), Color::White(), {.Scale = {1, 0.2f, 1}}).Build();
  });
  auto ghost = Material::Glowing(tint, 1.2f);
  ghost->Blend = BlendMode::Transparent;
  marker.Add<MeshRenderer>(disc, ghost).Shadows = ShadowMode::None;
  SceneObject& body = parent.GetWorld().Create("Ghost", &marker.GetTransform());
  auto see = Material::Glowing(tint, 0.6f);
  see->Blend = BlendMode::Transparent;
  // Applies to this ghost's own material only; the base mesh it shares with real turrets is
  // untouched.
  see->BaseColor.A = 0.55f;
  body.Add<MeshRenderer>(BaseMesh(), see).Shadows = ShadowMode::None;
  marker.SetActive(false);
  return marker;
}

}  // namespace Gearvolt
