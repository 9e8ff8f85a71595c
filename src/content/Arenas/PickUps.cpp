/*
 * Builds each pick-up as a small tree: the root carries the trigger, the sound and the PowerUp
 * logic, and its children show the prize, the beam, the motes and the burst. Place picks the names
 * and kinds and calls Build for each spot. Build gathers pointers to the children in a
 * PowerUpDesign and adds the PowerUp last, when that design is full. The meshes are function
 * statics, created on first use and shared by all later pick-ups, so they must not be changed for
 * a single one.
 */
#include "content/Arenas/PickUps.h"

#include "content/Sounds/Equipment/EquipmentVoices.h"
#include "game/Arena/Combat/PowerUps/PowerUp.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

constexpr Color Fire = Color::Hex(0xFF6A3D);
constexpr Color Ice = Color::Hex(0x6FD3FF);

SceneObject& Child(SceneObject& parent, const char* name, Vector3 at = Vector3(0.0f)) {
  SceneObject& child = parent.GetWorld().Create(name, &parent.GetTransform());
  child.GetTransform().SetLocalPosition(at);
  return child;
}

std::shared_ptr<MeshAsset> FireOrb() {
  static const auto orb = MeshAsset::Make([] {
    ModelBuilder builder;
    builder.Add(MeshKit::Sphere(0.34f, 20, 12), Color::Hex(0xFFB347), {}, 0.8f);
    // Six flames, one every 60 degrees. The yaw that turns a flame also turns its offset, so all
    // lean alike around the orb: for i = 1 the offset (0, 0.05, 0.3) becomes about (0.26, 0.05,
    // 0.15).
    for (int i = 0; i < 6; ++i) {
      const float yaw = 60.0f * static_cast<float>(i);
      const Vector3 at = FromEuler({0.0f, yaw, 0.0f}) * Vector3{0.0f, 0.05f, 0.3f};
      builder.Add(MeshKit::Cone(0.14f, 0.42f, 8), Fire, {.Position = at, .Rotation = {-35.0f, yaw, 0.0f}}, 0.6f);
    }
    builder.Add(MeshKit::Cone(0.2f, 0.55f, 10), Color::Hex(0xFFE08A), {.Position = {0, 0.25f, 0}}, 0.9f);
    return std::move(builder).Build();
  });
  return orb;
}

std::shared_ptr<MeshAsset> IceCrystal() {
  static const auto crystal = MeshAsset::Make([] {
    ModelBuilder builder;
    builder.Add(MeshKit::Cone(0.3f, 0.5f, 6), Ice, {.Position = {0, 0.0f, 0}}, 0.5f);
    // Has the radius and the six sides of the cone above and is turned over at the same point, so
    // the two join into one crystal with a tip at each end.
    builder.Add(MeshKit::Cone(0.3f, 0.4f, 6), Color::Hex(0x9FE3FF), {.Rotation = {180.0f, 0.0f, 0.0f}}, 0.5f);
    for (int i = 0; i < 3; ++i) {
      // Puts the three shards at 30, 150 and 270 degrees.
      const float yaw = 120.0f * static_cast<float>(i) + 30.0f;
      const Vector3 at = FromEuler({0.0f, yaw, 0.0f}) * Vector3{0.0f, -0.05f, 0.3f};
      builder.Add(MeshKit::Cone(0.1f, 0.32f, 6), Ice, {.Position = at, .Rotation = {50.0f, yaw, 0.0f}}, 0.6f);
    }
    return std::move(builder).Build();
  });
  return crystal;
}

// Carries no colour of its own, so both kinds can share it; Build tints it through the material.
std::shared_ptr<MeshAsset> Beam() {
  static const auto beam = MeshAsset::Make([] { return MeshKit::Cylinder(0.55f, 2.6f, 24); });
  return beam;
}

// The positive gravity lifts the motes, and they fade to a clear shade of the same colour instead
// of vanishing at once. At 14 a second and at most 1.1 seconds of life about 15 are alive
// together, well under the cap of 40.
ParticleDesign Motes(Color glow) {
  return {._maxParticles = 40,
          ._rateOverTime = 14.0f,
          ._lifetime = {0.6f, 1.1f},
          ._speed = {0.2f, 0.6f},
          ._size = {0.08f, 0.16f},
          ._startColor = glow,
          ._endColor = glow.WithAlpha(0.0f),
          ._gravity = {0.0f, 1.4f, 0.0f},
          ._shape = EmitterShape::Sphere,
          ._radius = 0.7f,
          ._brightness = 2.4f};
}

// Emits nothing over time: all 48 particles come in one burst at the start, within the cap of 64.
// It neither loops nor plays on awake, so it waits to be played.
ParticleDesign Burst(Color glow) {
  return {._maxParticles = 64,
          ._duration = 0.6f,
          ._looping = false,
          ._playOnAwake = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, 48}},
          ._lifetime = {0.4f, 0.8f},
          ._speed = {2.5f, 5.5f},
          ._size = {0.14f, 0.26f},
          ._startColor = Color::White(),
          ._endColor = glow.WithAlpha(0.0f),
          ._gravity = {0.0f, 3.0f, 0.0f},
          ._drag = 2.0f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.4f,
          ._brightness = 2.8f};
}

/// The floating prize: it bobs and turns, never still.
SceneObject& Prize(SceneObject& pickUp, PowerUpType type, std::vector<Handle<MeshRenderer>>& meshes) {
  const bool fire = type == PowerUpType::Burn;
  SceneObject& prize = Child(pickUp, "Prize", {0.0f, 1.15f, 0.0f});
  // `meshes` is the list in the caller's design, so this is how the PowerUp gets to know the
  // prize's renderer.
  meshes.emplace_back(
      &prize.Add<MeshRenderer>(fire ? FireOrb() : IceCrystal(), Material::Glowing(Color::White(), 0.2f)));
  prize.GetTransform().SetLocalScale(Vector3(1.6f));
  meshes.back()->Shadows = ShadowMode::Blob;
  // Swings between heights 1.15 and 1.45; each way takes 0.9 seconds, so a full bob takes 1.8.
  Tweens::MoveLocal(prize.GetTransform(), {0.0f, 1.45f, 0.0f}, 0.9f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
  // A turn of 360 degrees ends where it began, so without Beyond360 the shortest way would be no
  // turn at all. The linear ease keeps the speed even where one loop meets the next.
  Tweens::RotateLocal(prize.GetTransform(), {0.0f, 360.0f, 0.0f}, fire ? 2.2f : 3.4f, RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
  return prize;
}

}  // namespace

SceneObject& PickUps::Build(SceneObject& parent, const std::string& name, Vector3 at, PowerUpType type) {
  const bool fire = type == PowerUpType::Burn;
  const Color glow = fire ? Fire : Ice;
  SceneObject& pickUp = parent.GetWorld().Create(name, &parent.GetTransform());
  pickUp.GetTransform().SetLocalPosition(at);
  OnPickUpLayer(pickUp);
  pickUp.Add<NetworkObject>();
  // A trigger, so robots drive through instead of bumping into it. The sphere's centre is 0.9
  // above the pad, so the full reach of 1.1 holds at that height, while level with the pad it
  // shrinks to about 0.63.
  pickUp.Add<SphereCollider>(SphereColliderDesign{.Radius = Reach, .Center = {0.0f, 0.9f, 0.0f}, .IsTrigger = true});
  // Kinematic, so gravity does not pull the pick-up off its pad.
  pickUp.Add<RigidBody>(RigidBodyDesign{.IsKinematic = true});
  // Only the collector hears it, as a sound of its own rather than one placed in the yard.
  pickUp.Add<AudioSource>(AudioSourceDesign{._playOnAwake = false})
      .SetClip(fire ? EquipmentVoices::BurnPickUpClip() : EquipmentVoices::FrostPickUpClip());
  PowerUpDesign design{.PowerUpType = type, ._defaultSFXVolume = 0.9f};
  // Has to run before the PowerUp is added below, as it fills in `design._meshes`.
  Prize(pickUp, type, design._meshes);
  SceneObject& beam = Child(pickUp, "Beam", {0.0f, 0.15f, 0.0f});
  auto light = Material::Make(glow.WithAlpha(0.24f));
  light->Blend = BlendMode::Additive;
  light->Emission = glow.Scaled(0.4f);
  beam.Add<MeshRenderer>(Beam(), light).Shadows = ShadowMode::None;
  // The motes must stay last in this list, because the next line adds their particle system
  // through back().
  design._gameObjects = {&beam, &Child(pickUp, "Motes", {0.0f, 1.1f, 0.0f})};
  design._gameObjects.back()->Add<ParticleSystem>(Motes(glow));
  // Kept out of `_gameObjects`, so that hiding the beam and the motes need not hide the burst.
  design._pickUpParticle = &Child(pickUp, "Burst", {0.0f, 1.1f, 0.0f}).Add<ParticleSystem>(Burst(glow));
  pickUp.Add<PowerUp>(design);
  return pickUp;
}

void PickUps::OnPickUpLayer(SceneObject& object) {
  PhysicsWorld* physics = PhysicsWorld::Of(object.GetWorld());
  // In a world without physics the object keeps the layer it had.
  if (!physics) return;
  LayerTable& layers = physics->Layers();
  layers.SetName(PickUpLayer, "PickUp");
  // A negative index means that no layer is named "Projectile" yet, and then nothing is excluded.
  // The shots' layer therefore has to be named before this runs.
  if (const int shots = layers.IndexOf("Projectile"); shots >= 0) layers.SetCollides(PickUpLayer, shots, false);
  object.Layer = PickUpLayer;
}

void PickUps::Place(SceneObject& arena, const std::vector<Vector3>& places) {
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Even indices are fire and odd ones ice, so PickUp1 is fire and PickUp2 ice. Name and kind
    // both follow from the index, so every peer must pass the places in the same order.
    const PowerUpType type = i % 2 == 0 ? PowerUpType::Burn : PowerUpType::Frost;
    Build(arena, "PickUp" + std::to_string(i + 1), places[i], type);
  }
}

}  // namespace Gearvolt
