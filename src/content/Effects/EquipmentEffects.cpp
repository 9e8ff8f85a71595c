/*
 * Builds the shield, dash, boost, heal and mine looks out of generated meshes, particle designs
 * and endless tweens. The four robot effects share one shape: a holder object under the robot,
 * children that carry the parts, then the holder switched off and returned, so one SetActive call
 * shows or hides the whole effect. Meshes of fixed size are function-local statics shared by all
 * instances, while the heal area builds its own to fit its radius. The mine functions instead
 * dress a root that the caller supplies and leave it active.
 */
#include "content/Effects/EquipmentEffects.h"

#include <cmath>

#include "content/Sounds/Equipment/EquipmentVoices.h"
#include "game/Feedback/Settings.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

// The same gold as DashGold at three-quarter alpha; Ribbon fades it from here to nothing at the
// tail.
constexpr Color DashTrail = Color::Hex(0xFFC933, 0.75f);

// Position and angles (in degrees) are local, so the child rides along with its parent. The
// reference comes back to let callers chain an Add or hang further children on it.
SceneObject& Child(SceneObject& parent, const char* name, Vector3 at = Vector3(0.0f), Vector3 euler = Vector3(0.0f)) {
  SceneObject& child = parent.GetWorld().Create(name, &parent.GetTransform());
  child.GetTransform().SetLocalPosition(at);
  child.GetTransform().SetLocalEulerAngles(euler);
  return child;
}

// Alpha goes into the base colour only, while the emission is scaled from the colour as passed, so
// see-through and glow are tuned apart. The shield takes 0.38 and 0.7: a thin pane that still
// shines.
std::shared_ptr<Material> Glass(Color color, float alpha, float glow) {
  auto material = Material::Make(color.WithAlpha(alpha));
  material->Blend = BlendMode::Transparent;
  material->Emission = color.Scaled(glow);
  return material;
}

// Both pointers are taken by value and moved on, so a caller that wants to change the material
// afterwards must keep its own share, as ShockRing and MineBody do. Shadows are off for all that
// goes through here.
MeshRenderer& Show(SceneObject& object, std::shared_ptr<MeshAsset> mesh, std::shared_ptr<Material> material) {
  MeshRenderer& renderer = object.Add<MeshRenderer>(std::move(mesh), std::move(material));
  renderer.Shadows = ShadowMode::None;
  return renderer;
}

/// Turns about the vertical for ever; a negative time turns the other way.
void Spin(SceneObject& object, float secondsPerTurn) {
  // The sign goes into the angle and the size into the duration, since a tween can't last a
  // negative time: -1.6 becomes -360 degrees over 1.6 seconds.
  const float turn = secondsPerTurn < 0.0f ? -360.0f : 360.0f;
  // A full turn ends at the rotation it began with, so a shortest-path tween would not move;
  // Beyond360 makes it go all the way round. Linear easing keeps the speed even across the seam
  // between loops, where another curve would make it falter once per turn.
  Tweens::RotateLocal(object.GetTransform(), {0.0f, turn, 0.0f}, std::abs(secondsPerTurn), RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
}

// A steady drizzle in local space, so the motes travel with the robot. Callers change fields on
// the returned copy. The cap of 64 must stay above rate times longest life: the boost's 50 a
// second for at most 1 second keeps up to 50 alive.
ParticleDesign Motes(Color glow, float radius, float rate, Vector3 gravity) {
  return {._maxParticles = 64,
          ._rateOverTime = rate,
          ._lifetime = {0.5f, 1.0f},
          ._speed = {0.3f, 1.0f},
          ._size = {0.1f, 0.22f},
          ._endSize = 0.05f,
          ._startColor = glow,
          ._endColor = glow.WithAlpha(0.0f),
          ._gravity = gravity,
          ._shape = EmitterShape::Sphere,
          ._radius = radius,
          ._worldSpace = false,
          ._brightness = 2.4f};
}

// World space leaves the flames behind in the air as the robot dashes away from them. At 90 a
// second and at most 0.4 seconds of life, about 36 are alive at once, well under the cap.
ParticleDesign Jet() {
  return {._maxParticles = 96,
          ._rateOverTime = 90.0f,
          ._lifetime = {0.25f, 0.4f},
          ._speed = {5.0f, 7.5f},
          ._size = {0.34f, 0.5f},
          ._endSize = 0.15f,
          ._startColor = Color::Hex(0xFFB347),
          ._endColor = Color::Hex(0xFF3B1F, 0.0f),
          ._coneAngle = 10.0f,
          ._worldSpace = true,
          ._brightness = 2.2f};
}

/// A gold ribbon left on the floor behind a dashing robot.
void Ribbon(SceneObject& object) {
  TrailRenderer& trail = object.Add<TrailRenderer>();
  trail.Lifetime = 0.45f;
  trail.MinVertexDistance = 0.1f;
  trail.Style.StartWidth = 1.3f;
  trail.Style.EndWidth = 0.2f;
  trail.Style.StartColor = DashTrail;
  trail.Style.EndColor = DashTrail.WithAlpha(0.0f);
  trail.Style.Brightness = 1.8f;
  // The tail's zero alpha shows as a fade only if the material blends.
  trail.GetMaterial().Blend = BlendMode::Transparent;
}

// A single burst of 80 with no steady rate, which must fit under the cap of 96. Negative gravity
// pulls the embers down while drag slows them; the last is gone after 0.9 seconds.
ParticleDesign BlastFire() {
  return {._maxParticles = 96,
          ._duration = 0.6f,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, 80}},
          ._lifetime = {0.4f, 0.9f},
          ._speed = {4.0f, 9.0f},
          ._size = {0.3f, 0.6f},
          ._endSize = 0.1f,
          ._startColor = Color::Hex(0xFFF1B8),
          ._endColor = Color::Hex(0xFF3B1F, 0.0f),
          ._gravity = {0.0f, -6.0f, 0.0f},
          ._drag = 1.5f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.4f,
          ._brightness = 3.0f};
}

// The burst waits 0.05 seconds so that the fire is seen first, and the positive gravity makes the
// smoke climb. It needs transparent blending, because a dark colour merely added to the picture
// would hardly show.
ParticleDesign BlastSmoke() {
  return {._maxParticles = 32,
          ._duration = 1.0f,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.05f, 24}},
          ._lifetime = {1.2f, 2.2f},
          ._speed = {0.8f, 2.0f},
          ._size = {0.6f, 1.0f},
          ._endSize = 2.6f,
          ._startColor = Color::Hex(0x3A3530, 0.8f),
          ._endColor = Color::Hex(0x7A7468, 0.0f),
          ._gravity = {0.0f, 1.2f, 0.0f},
          ._shape = EmitterShape::Sphere,
          ._radius = 0.8f,
          ._blend = BlendMode::Transparent};
}

/// A hot ring that swells out over the floor and fades.
void ShockRing(SceneObject& root) {
  // The torus has radius 1, so the object's scale is the ring's radius: it grows from 0.3 to 3.2
  // units under an unscaled root.
  static const auto shock = MeshAsset::Make([] { return MeshKit::Torus(1.0f, 0.12f, 32, 6); });
  SceneObject& ring = Child(root, "Shock", {0.0f, 0.15f, 0.0f});
  auto glow = Glass(Color::Hex(0xFFB347), 0.9f, 1.4f);
  Show(ring, shock, glow);
  ring.GetTransform().SetLocalScale(Vector3(0.3f, 0.3f, 0.3f));
  Tweens::Scale(ring.GetTransform(), 3.2f, 0.45f).SetEase(Ease::OutCubic);
  // The fade's lambdas carry a bare pointer, so the material must outlive the tween; the ring's
  // renderer was given a share of it above. Growth and fade both take 0.45 seconds, so the ring
  // vanishes just as it reaches full size.
  Material* fading = glow.get();
  Tweens::Fade(
      ring, [fading] { return fading->BaseColor.A; }, [fading](float alpha) { fading->BaseColor.A = alpha; }, 0.0f,
      0.45f);
}

}  // namespace

SceneObject& EquipmentEffects::ShieldDome(SceneObject& robot) {
  static const auto dome = MeshAsset::Make([] { return MeshKit::Dome(1.55f, 28, 10); });
  // The upper bands lie on the dome's surface: radius and height together must come to about 1.55.
  // For the middle one, the root of 1.2² + 0.95² is about 1.53; for the top one, 0.62 and 1.42
  // give about 1.55. Change the dome's radius and these pairs must change too.
  static const auto bands = MeshAsset::Make([] {
    ModelBuilder builder;
    builder.Add(MeshKit::Torus(1.55f, 0.06f, 32, 6), ShieldBlue, {.Position = {0, 0.05f, 0}}, 1.0f);
    builder.Add(MeshKit::Torus(1.2f, 0.04f, 32, 6), ShieldBlue, {.Position = {0, 0.95f, 0}}, 1.0f);
    builder.Add(MeshKit::Torus(0.62f, 0.04f, 24, 6), ShieldBlue, {.Position = {0, 1.42f, 0}}, 1.0f);
    return std::move(builder).Build();
  });
  SceneObject& shield = Child(robot, "ShieldDome");
  Show(shield, dome, Glass(ShieldBlue, 0.38f, 0.7f));
  SceneObject& rings = Child(shield, "Bands");
  // The blue is already in the mesh, so the material stays white and doesn't tint it a second
  // time.
  Show(rings, bands, Material::Glowing(Color::White(), 0.6f));
  Spin(rings, 2.5f);
  shield.SetActive(false);
  return shield;
}

SceneObject& EquipmentEffects::DashJets(SceneObject& robot) {
  SceneObject& jets = Child(robot, "DashJets");
  // One jet on each side of the back. The half turn about the vertical points the cone behind the
  // robot, and the 25 degrees tilt it off the level.
  for (float side : {-0.32f, 0.32f}) {
    Child(jets, "Jet", {side, 1.25f, -0.7f}, {25.0f, 180.0f, 0.0f}).Add<ParticleSystem>(Jet());
  }
  // Borrows the motes without their drift, then switches them to world space: left in local space
  // they would move with the robot and not streak past it.
  ParticleDesign streaks = Motes(DashGold, 0.9f, 40.0f, {0.0f, 0.0f, 0.0f});
  streaks._worldSpace = true;
  streaks._size = {0.1f, 0.16f};
  Child(jets, "Streaks", {0.0f, 0.7f, 0.0f}).Add<ParticleSystem>(streaks);
  // Held a little above the robot's origin, so the ribbon doesn't flicker against a floor at that
  // height.
  Ribbon(Child(jets, "Ribbon", {0.0f, 0.08f, -0.4f}));
  jets.SetActive(false);
  return jets;
}

SceneObject& EquipmentEffects::BoostAura(SceneObject& robot) {
  // Six segments make the torus a hexagon, and the cones stand every 60 degrees starting at 30: i
  // = 0 gives about (0.55, 0, 0.95). One mesh serves both the ring at gun height and the one on
  // the floor.
  static const auto ring = MeshAsset::Make([] {
    ModelBuilder builder;
    builder.Add(MeshKit::Torus(1.25f, 0.1f, 6, 6), BoostRed, {.Scale = {1, 0.5f, 1}}, 1.2f);
    for (int i = 0; i < 6; ++i) {
      const Vector3 at = FromEuler({0.0f, 60.0f * static_cast<float>(i) + 30.0f, 0.0f}) * Vector3{0, 0, 1.1f};
      builder.Add(MeshKit::Cone(0.16f, 0.45f, 6), Color::Hex(0xFFC933), {.Position = at, .Rotation = {90, 0, 0}}, 1.2f);
    }
    return std::move(builder).Build();
  });
  SceneObject& aura = Child(robot, "BoostAura");
  SceneObject& band = Child(aura, "Ring", {0.0f, 1.35f, 0.0f});
  Show(band, ring, Material::Glowing(Color::White(), 0.8f));
  Spin(band, 0.9f);
  SceneObject& floor = Child(aura, "Floor", {0.0f, 0.05f, 0.0f});
  Show(floor, ring, Material::Glowing(Color::White(), 0.5f));
  // Turns against the upper ring and slower, 1.6 seconds a turn to its 0.9, so the two don't read
  // as one solid piece.
  Spin(floor, -1.6f);
  // The upward gravity of 3 makes the sparks shoot up past the ring.
  ParticleDesign sparks = Motes(Color::Hex(0xFF7A3D), 0.9f, 50.0f, {0.0f, 3.0f, 0.0f});
  sparks._size = {0.14f, 0.26f};
  Child(aura, "Sparks", {0.0f, 1.0f, 0.0f}).Add<ParticleSystem>(sparks);
  aura.SetActive(false);
  return aura;
}

SceneObject& EquipmentEffects::HealArea(SceneObject& robot, float radius) {
  // Not static, unlike the other meshes here: the shape depends on the radius, and a static one
  // would keep the size of the first call for all later areas.
  auto ring = MeshAsset::Make([radius] {
    ModelBuilder builder;
    builder.Add(MeshKit::Torus(radius, 0.06f, 48, 6), HealGreen, {.Position = {0, 0.05f, 0}, .Scale = {1, 0.4f, 1}},
                1.0f);
    for (int i = 0; i < 8; ++i) {
      // Eight plus signs sit on the rim, 45 degrees apart: i = 2 turns the forward offset by 90
      // degrees to (radius, 0.05, 0). Each sign is two boxes with width and depth swapped.
      const Vector3 at = FromEuler({0.0f, 45.0f * static_cast<float>(i), 0.0f}) * Vector3{0, 0.05f, radius};
      builder.Add(MeshKit::Box({0.34f, 0.04f, 0.1f}), Color::White(), {.Position = at}, 0.9f);
      builder.Add(MeshKit::Box({0.1f, 0.04f, 0.34f}), Color::White(), {.Position = at}, 0.9f);
    }
    return std::move(builder).Build();
  });
  // A touch smaller than the ring, so its edge stays hidden under the torus: a radius of 5 gives a
  // disc of 4.9.
  auto disc = MeshAsset::Make([radius] { return MeshKit::Cylinder(radius * 0.98f, 0.01f, 48); });
  SceneObject& area = Child(robot, "HealArea");
  SceneObject& edge = Child(area, "Edge");
  Show(edge, ring, Material::Glowing(Color::White(), 0.3f));
  Spin(edge, 6.0f);
  Show(Child(area, "Floor", {0.0f, 0.02f, 0.0f}), disc, Glass(HealGreen, 0.14f, 0.3f));
  ParticleDesign crosses = Motes(Color::Hex(0x9CFFC4), radius * 0.8f, 26.0f, {0.0f, 1.6f, 0.0f});
  crosses._size = {0.16f, 0.26f};
  Child(area, "Crosses", {0.0f, 0.3f, 0.0f}).Add<ParticleSystem>(crosses);
  // Silent even when the area is shown, since HealPulse turns _playOnAwake off; each beat has to
  // play it.
  Child(area, "Pulse", {0.0f, 0.2f, 0.0f}).Add<ParticleSystem>(HealPulse(radius));
  area.SetActive(false);
  return area;
}

ParticleDesign EquipmentEffects::HealPulse(float radius) {
  return {._maxParticles = 64,
          ._duration = 0.5f,
          ._looping = false,
          ._playOnAwake = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, 48}},
          ._lifetime = {0.45f, 0.55f},
          ._speed = {radius * 1.8f, radius * 2.0f},
          ._size = {0.18f, 0.24f},
          ._startColor = HealGreen,
          ._endColor = HealGreen.WithAlpha(0.0f),
          ._drag = 1.5f,
          ._shape = EmitterShape::Point,
          ._coneAngle = 90.0f,
          ._worldSpace = false,
          ._brightness = 2.6f};
}

std::shared_ptr<Material> EquipmentEffects::MineBody(SceneObject& root) {
  static const auto body = MeshAsset::Make([] {
    const Color steel = Color::Hex(0x3A3F4B);
    ModelBuilder builder;
    builder.Add(MeshKit::Cylinder(0.42f, 0.12f, 16, 0.03f), steel, {.Position = {0, 0.06f, 0}});
    builder.Add(MeshKit::Cylinder(0.3f, 0.08f, 16, 0.02f), Color::Hex(0xFFC933), {.Position = {0, 0.15f, 0}});
    for (int i = 0; i < 6; ++i) {
      const Vector3 at = FromEuler({0.0f, 60.0f * static_cast<float>(i), 0.0f}) * Vector3{0, 0.08f, 0.42f};
      builder.Add(MeshKit::Cone(0.06f, 0.16f, 6), steel, {.Position = at, .Rotation = {90, 0, 0}});
    }
    return std::move(builder).Build();
  });
  // Made anew for each mine and returned, so that fading one leaves the others alone although they
  // share the mesh. Blending is set from the start, while the alpha is still full, so lowering it
  // later is enough.
  auto material = Material::Make(Color::White());
  material->Blend = BlendMode::Transparent;
  SceneObject& shell = Child(root, "Body");
  // Only the shell is enlarged, not the root, so the light keeps its own size. The cap's top at
  // 0.19 becomes about 0.25, the height where MineLight puts the bulb.
  shell.GetTransform().SetLocalScale(Vector3(1.3f));
  Show(shell, body, material);
  return material;
}

SceneObject& EquipmentEffects::MineLight(SceneObject& root, const char* name, Color glow) {
  static const auto bulb = MeshAsset::Make([] { return MeshKit::Dome(0.15f, 12, 4); });
  SceneObject& light = Child(root, name, {0.0f, 0.25f, 0.0f});
  Show(light, bulb, Material::Glowing(glow, 1.6f));
  // Yoyo runs each loop back the way it came, so the bulb swells for 0.35 seconds and shrinks for
  // 0.35 without a jump: one beat each 0.7 seconds.
  Tweens::Scale(light.GetTransform(), 1.5f, 0.35f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  return light;
}

// The fire sits on the root itself and the smoke on a child, which gives each object a single
// particle system. The volume setting is read as the blast is built.
void EquipmentEffects::MineBlast(SceneObject& root) {
  root.Add<ParticleSystem>(BlastFire());
  Child(root, "Smoke").Add<ParticleSystem>(BlastSmoke());
  ShockRing(root);
  root.Add<AudioSource>(AudioSourceDesign{._clip = EquipmentVoices::MineBlastClip(),
                                          ._volume = Settings::SFX_Volume,
                                          ._spatialBlend = 1.0f,
                                          ._minDistance = 6.0f,
                                          ._maxDistance = 80.0f});
}

}  // namespace Gearvolt
