/*
 * Builds the arena's interactive parts out of scene objects, colliders and game controllers, and
 * fits robots with what they need to deal with them. Areas that sense robots go through
 * MakeSensor, which puts them on the trigger layer with a kinematic body, and PrepareLayers keeps
 * that layer from reacting to projectiles and to itself. Zone walls differ: they are solid
 * colliders that start switched off.
 */
#include "content/Arenas/ArenaFeatures.h"

#include "content/Robots/RobotMarkers.h"
#include "game/Arena/Features/BushController.h"
#include "game/Arena/Features/CharacterVisibilityHandler.h"
#include "game/Arena/Features/InteractHandler.h"
#include "game/Arena/Features/PortalManager.h"
#include "game/Arena/Features/SawWeaponController.h"
#include "game/Arena/Features/ZoneController.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/Synth/Synth.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

SceneObject& Child(SceneObject& parent, const std::string& name, Vector3 at = Vector3(0.0f)) {
  SceneObject& child = parent.GetWorld().Create(name, &parent.GetTransform());
  child.GetTransform().SetLocalPosition(at);
  return child;
}

/// A trigger sees robots moved by anything (agent, controller, snap) only when it has a body.
void MakeSensor(SceneObject& object) {
  object.Layer = ArenaFeatures::TriggerLayer;
  object.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
}

// A missing child gives an empty handle, which the caller can test and skip.
Handle<SceneObject> Part(SceneObject& root, const char* name) {
  Transform* found = root.GetTransform().Find(name);
  return found ? Handle<SceneObject>(&found->Object()) : Handle<SceneObject>();
}

/// A hollow hum with a rising sweep, for going through a portal.
Voice PortalHum() {
  return {.Layers = {{.Shape = Wave::Sine, .Pitch = {180.0f, 720.0f, 0.35f}, .Level = 0.45f, .Amp = {.Decay = 0.45f}},
                     {.Shape = Wave::Triangle,
                      .Pitch = {360.0f, 1440.0f, 0.3f},
                      .Level = 0.2f,
                      .Amp = {.Attack = 0.02f, .Decay = 0.3f}},
                     {.Shape = Wave::Noise,
                      .Pitch = 0.0f,
                      .Level = 0.25f,
                      .Amp = {.Attack = 0.05f, .Decay = 0.3f},
                      .Tone = {FilterKind::BandPass, {900.0f, 4000.0f, 0.35f}, 2.5f}}},
          .Echo = {.Time = 0.08f, .Feedback = 0.35f, .Mix = 0.3f},
          .Level = 0.55f};
}

Mesh PortalRing() {
  ModelBuilder ring;
  ring.Add(MeshKit::Torus(0.95f, 0.09f, 32, 8), Color::White(), {}, 1.0f);
  // The blocks sit 60 degrees apart on the circle of radius 0.95 and turn by the same yaw, so
  // their long sides point outward. Block 1 has yaw 60 and stands at x 0.82, z 0.475.
  for (int i = 0; i < 6; ++i) {
    const float yaw = 60.0f * static_cast<float>(i);
    const float a = glm::radians(yaw);
    ring.Add(MeshKit::RoundedBox({0.16f, 0.06f, 0.34f}, 0.03f), Color::White(),
             {.Position = {0.95f * std::sin(a), 0.0f, 0.95f * std::cos(a)}, .Rotation = {0.0f, yaw, 0.0f}}, 1.0f);
  }
  return std::move(ring).Build();
}

// At 14 a second and at most 1.3 seconds of life, about 18 motes are alive at once, well below the
// limit of 48. The end colour repeats the glow with alpha 0, so motes fade without shifting in
// hue, and the positive y gravity draws them upward.
ParticleDesign PortalMotes(Color glow) {
  return {._maxParticles = 48,
          ._looping = true,
          ._rateOverTime = 14.0f,
          ._lifetime = {0.8f, 1.3f},
          ._speed = {0.2f, 0.5f},
          ._size = {0.08f, 0.16f},
          ._startColor = glow,
          ._endColor = Color{glow.R, glow.G, glow.B, 0.0f},
          ._gravity = {0.0f, 1.6f, 0.0f},
          ._shape = EmitterShape::Sphere,
          ._radius = 0.8f,
          ._brightness = 2.2f};
}

// Starts from the robots' teleport effect and replaces just its two colours, so a change to that
// effect shows in portals too.
ParticleDesign PortalFlash(Color glow) {
  ParticleDesign flash = RobotMarkers::Teleport();
  flash._startColor = glow;
  flash._endColor = Color{glow.R, glow.G, glow.B, 0.0f};
  return flash;
}

}  // namespace

void ArenaFeatures::PrepareLayers(World& world) {
  PhysicsWorld* physics = PhysicsWorld::Of(world);
  if (!physics) return;
  LayerTable& layers = physics->Layers();
  layers.SetName(TriggerLayer, "ArenaTrigger");
  // A layer already called "Projectile" is used wherever it is. Otherwise layer 12 takes the name
  // if it has none; if 12 is named something else, shots stays negative and no projectile pair is
  // changed.
  int shots = layers.IndexOf("Projectile");
  if (shots < 0 && layers.Name(12).empty()) layers.SetName(shots = 12, "Projectile");
  if (shots >= 0) layers.SetCollides(shots, TriggerLayer, false);
  // Sensors may overlap without reporting one another, so a robot's reach inside a portal's box
  // sets nothing off.
  layers.SetCollides(TriggerLayer, TriggerLayer, false);
}

void ArenaFeatures::AddToRobot(SceneObject& root) {
  root.Add<InteractHandler>();
  // The sphere is centred 0.9 above the root, so at the root's own height it reaches about 3.07 to
  // each side, the root of 3.2 squared less 0.9 squared.
  SceneObject& reach = Child(root, "VisibilityReach", {0.0f, 0.9f, 0.0f});
  reach.Add<SphereCollider>({.Radius = 3.2f, .IsTrigger = true});
  MakeSensor(reach);
  reach.Add<VisibilityReach>();
  // Starts inactive; the handler added below receives it as _reach.
  reach.SetActive(false);
  CharacterVisibilityDesign hidden;
  // The names are looked up once, here, so the parts have to be on the root before this call.
  // Names that the root lacks are skipped, and parts added later are not in the list.
  for (const char* part : {"Model", "Overhead", "AllyRing", "EnemyRing", "Crown", "MovementFX", "LowHealthFX", "BurnFX",
                           "HealFX", "RedPowerUp", "BluePowerUp", "Shield", "FrostCube"}) {
    if (Handle<SceneObject> found = Part(root, part)) hidden._visibleObjects.push_back(found);
  }
  hidden._reach = reach;
  root.Add<CharacterVisibilityHandler>(hidden);
}

// Adds no collider, unlike Portal and MakeSaw, so the patch is expected to carry its own trigger.
void ArenaFeatures::MakeBush(SceneObject& patch, int id, std::vector<Handle<MeshRenderer>> leaves) {
  MakeSensor(patch);
  patch.Add<BushController>(id);
  patch.Add<BushTriggerHandler>({._renderers = std::move(leaves), ._insideAlpha = 0.45f, ._emptyAlpha = 1.0f});
}

// The position is relative to the parent, while the exit is handed to the manager unchanged.
SceneObject& ArenaFeatures::Portal(SceneObject& parent, const std::string& name, Vector3 at, Vector3 exit, Color glow) {
  SceneObject& portal = Child(parent, name, at);
  // Centred at half its height, the box spans 0 to 1.6 above the portal's origin.
  portal.Add<BoxCollider>({.Size = {1.6f, 1.6f, 1.6f}, .Center = {0.0f, 0.8f, 0.0f}, .IsTrigger = true});
  MakeSensor(portal);
  // Built once and shared by all portals, which works because the mesh is white and the glow comes
  // from the material given to each ring.
  static const std::shared_ptr<MeshAsset> ringMesh = MeshAsset::Make(PortalRing);
  SceneObject& ring = Child(portal, "PortalRing", {0.0f, 0.16f, 0.0f});
  MeshRenderer& look = ring.Add<MeshRenderer>(ringMesh, Material::Glowing(glow, 0.35f));
  look.Shadows = ShadowMode::None;
  // One full turn takes 3 seconds, and linear easing keeps the speed even where one loop meets the
  // next.
  Tweens::RotateLocal(ring.GetTransform(), {0.0f, 360.0f, 0.0f}, 3.0f, RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
  RobotMarkers::Effect(portal, "PortalMotes", PortalMotes(glow), {0.0f, 0.4f, 0.0f});
  ParticleSystem& flash = RobotMarkers::Effect(portal, "PortalFlash", PortalFlash(glow), {0.0f, 0.8f, 0.0f});
  AudioSource& hum = portal.Add<AudioSource>(AudioSourceDesign{._clip = Synth::Clip("PortalHum", PortalHum()),
                                                               ._playOnAwake = false,
                                                               ._spatialBlend = 1.0f,
                                                               ._minDistance = 5.0f});
  // Comes after the flash and the hum, since the handlers bound to OnUsed below need both to
  // exist.
  PortalManager& manager = portal.Add<PortalManager>({._teleportPoint = exit});
  manager.OnUsed.Add<ParticleSystem>(flash, [](ParticleSystem& burst) { burst.Play(); });
  manager.OnUsed.Add<AudioSource>(hum, [](AudioSource& sound) { sound.Play(); });
  return portal;
}

void ArenaFeatures::MakeSaw(SceneObject& saw, float radius) {
  // The sensor goes on a child, so the layer and body of the saw object itself stay untouched.
  SceneObject& blades = Child(saw, "SawBlades");
  blades.Add<SphereCollider>({.Radius = radius, .Center = {0.0f, 0.6f, 0.0f}, .IsTrigger = true});
  MakeSensor(blades);
  blades.Add<SawWeaponController>({._attackDamage = 90, ._attackInterval = 0.5f});
}

SceneObject& ArenaFeatures::Zone(SceneObject& parent, const std::string& name, int id, Vector3 at, Vector3 size) {
  // The segment stays active and holds the network object and the controller, while the wall below
  // it, with its collider and smoke, can be switched off on its own.
  SceneObject& segment = Child(parent, name, at);
  segment.Add<NetworkObject>();
  SceneObject& wall = Child(segment, "ZoneWall");
  auto& blocker = wall.Add<BoxCollider>({.Size = size, .Center = {0.0f, size.y * 0.5f, 0.0f}});
  // The collider is disabled here and the wall deactivated further down, so a new zone neither
  // blocks nor shows until both are switched on.
  blocker.SetEnabled(false);
  // The mesh depends on the size, so it is made for each zone and not shared like the portal's
  // ring. The lambda copies the size and does not rely on the parameter's lifetime.
  MeshRenderer& smoke = wall.Add<MeshRenderer>(MeshAsset::Make([size] {
                                                 ModelBuilder curtain;
                                                 curtain.Add(MeshKit::RoundedBox(size, 0.2f), Color::Hex(0xB66DFF),
                                                             {.Position = {0.0f, size.y * 0.5f, 0.0f}}, 0.6f);
                                                 return std::move(curtain).Build();
                                               }),
                                               Material::Glowing(Color::Hex(0xB66DFF, 0.45f), 0.6f));
  // Transparent blending is what lets the arena show through the colour's alpha of 0.45.
  smoke.OwnMaterial().Blend = BlendMode::Transparent;
  smoke.Shadows = ShadowMode::None;
  wall.SetActive(false);
  segment.Add<ZoneController>({._colliders = {&blocker}, ._zoneId = id});
  return segment;
}

// The y of halfSize is the extent along z. The strips lie inside the edges: with a half size of 20
// by 15 the first is centred on z 13.75 and covers 12.5 to 15 over the full width of 40.
// Neighbouring strips overlap in the corners.
void ArenaFeatures::EdgeZones(SceneObject& arena, const std::string& prefix, Vector2 halfSize) {
  const float depth = 2.5f;
  const struct {
    Vector3 At;
    Vector3 Size;
  } edges[] = {{{0.0f, 0.0f, halfSize.y - depth * 0.5f}, {2.0f * halfSize.x, 2.5f, depth}},
               {{0.0f, 0.0f, -halfSize.y + depth * 0.5f}, {2.0f * halfSize.x, 2.5f, depth}},
               {{halfSize.x - depth * 0.5f, 0.0f, 0.0f}, {depth, 2.5f, 2.0f * halfSize.y}},
               {{-halfSize.x + depth * 0.5f, 0.0f, 0.0f}, {depth, 2.5f, 2.0f * halfSize.y}}};
  for (int i = 0; i < 4; ++i) {
    // Names count from 1 and ids from 0, so the segment whose name ends in "Zone1" has id 0.
    Zone(arena, prefix + "Zone" + std::to_string(i + 1), i, edges[i].At, edges[i].Size);
  }
}

}  // namespace Gearvolt
