/*
 * Prepares the scene's thrower of wreck pieces. AddTo fills one design with templates, which are
 * functions that dress an empty root as a head, a lower body or a loose part, and hands it to an
 * ExplosionPoolManager. Each of these pieces goes through Tumble, which gives it physics and a
 * WreckPiece that later takes the physics away and shrinks it. The time given to the manager is
 * summed from the same constants that WreckPiece uses, so the two stay in step.
 */
#include "content/Effects/RobotWreck.h"

#include "content/Robots/RobotMarkers.h"
#include "content/Robots/RobotPaints.h"
#include "content/Robots/RobotParts.h"
#include "game/Arena/Character/Animation/ExplosionPoolManager.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

constexpr float LieSeconds = 3.0f;
constexpr float SinkSeconds = 0.8f;
constexpr Paint Scorched = Paint::BeyazGri;
/// Burnt: every thrown part is darkened whatever its paint was.
constexpr Color Charred = Color::Hex(0x5A5552);

/// Lies a while as a body, then stops being one and shrinks into the ground.
class WreckPiece final : public Component {
 protected:
  void Start() override { StartRoutine(Sink()); }

 private:
  Routine Sink() {
    co_await Seconds(LieSeconds);
    // With body and box gone the piece stays where it lies, neither falling through the floor nor
    // getting in a robot's way while it shrinks. Each is looked up first, so a piece that lacks
    // one still sinks.
    if (auto* body = Get<RigidBody>()) GetWorld().Destroy(*body);
    if (auto* box = Get<BoxCollider>()) GetWorld().Destroy(*box);
    // Stops just above zero, since a scale of zero can't be inverted. InBack swells the piece
    // slightly before it shrinks.
    Tweens::Scale(GetTransform(), 0.02f, SinkSeconds).SetEase(Ease::InBack);
  }
};

/// A thrown piece: a body that tumbles, then sinks away.
void Tumble(SceneObject& root, Vector3 size) {
  // The box is raised by half its height so that its underside sits at the root's origin: a head
  // 0.7 tall gets its centre at 0.35.
  root.Add<BoxCollider>(BoxColliderDesign{.Size = size, .Center = {0.0f, size.y * 0.5f, 0.0f}});
  root.Add<RigidBody>(RigidBodyDesign{.Mass = 1.0f, .Drag = 0.2f, .AngularDrag = 0.4f});
  root.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  root.Add<WreckPiece>();
}

template <class Type>
Template PartWreck(Type type, const PartModel& (*model)(Type), Vector3 size) {
  // Everything is captured by value because the template outlives this call. The model is fetched
  // only when a piece is built, not while the design is being filled.
  return [type, model, size](SceneObject& root) {
    model(type).Spawn(root.GetWorld(), &root.GetTransform(), Scorched);
    // Must follow Spawn, which creates the renderers. The tint belongs to the renderer, so it
    // darkens this piece without touching the paint that other robots wear.
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) renderer->Tint = Charred;
    Tumble(root, size);
  };
}

// Copies of a part share the captured mesh, but each gets its own material. The mesh hangs on a
// child, while the physics from Tumble goes on the root.
Template Loose(std::shared_ptr<MeshAsset> mesh, Vector3 size) {
  return [mesh = std::move(mesh), size](SceneObject& root) {
    SceneObject& piece = root.GetWorld().Create("Piece", &root.GetTransform());
    piece.Add<MeshRenderer>(mesh, Material::Make(Color::White()));
    Tumble(root, size);
  };
}

// One burst of 42, under the cap of 64. Strong drag stops the flames soon after they leap out, and
// the slight upward gravity then lifts them.
ParticleDesign Fireball() {
  return {._maxParticles = 64,
          ._duration = 0.9f,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, 42}},
          ._lifetime = {0.35f, 0.8f},
          ._speed = {2.0f, 7.0f},
          ._size = {0.45f, 0.9f},
          ._endSize = 0.1f,
          ._startColor = Color::Hex(0xFFE08A),
          ._endColor = Color::Hex(0xFF4D1F, 0.0f),
          ._gravity = {0, 1.5f, 0},
          ._drag = 2.5f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.6f,
          ._brightness = 3.0f};
}

// Starts 0.05 seconds after the fire. The last puff is gone by 0.05 + 1.9 = 1.95 seconds, long
// before the pieces have sunk.
ParticleDesign BlackSmoke() {
  return {._maxParticles = 40,
          ._duration = 1.4f,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.05f, 24}},
          ._lifetime = {1.0f, 1.9f},
          ._speed = {0.8f, 2.2f},
          ._size = {0.6f, 1.0f},
          ._endSize = 2.4f,
          ._startColor = Color::Hex(0x2B2E36, 0.8f),
          ._endColor = Color::Hex(0x6B717C, 0.0f),
          ._gravity = {0, 1.2f, 0},
          ._drag = 1.2f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.7f,
          ._blend = BlendMode::Transparent};
}

void Blast(SceneObject& root) {
  RobotMarkers::Effect(root, "Fire", Fireball(), {0.0f, 0.8f, 0.0f});
  RobotMarkers::Effect(root, "Smoke", BlackSmoke(), {0.0f, 0.9f, 0.0f});
}

// The meshes are plain locals, kept alive by the templates that capture them. The flat parts get
// boxes at least as thick as themselves, 0.1 for the 0.07 plate, as a very thin box is more apt to
// slip through the floor at speed.
std::vector<Template> LooseParts() {
  const auto bolt = MeshAsset::Make([] {
    ModelBuilder builder;
    builder.Add(MeshKit::Cylinder(0.09f, 0.28f, 6), RobotPaints::Steel, {});
    builder.Add(MeshKit::Cylinder(0.15f, 0.07f, 6), RobotPaints::Joint, {.Position = {0, 0.16f, 0}});
    return std::move(builder).Build();
  });
  const auto plate = MeshAsset::Make([] {
    return ModelBuilder().Add(MeshKit::RoundedBox({0.55f, 0.07f, 0.4f}, 0.02f), Color::Hex(0x5A5F6E), {}).Build();
  });
  const auto gear = MeshAsset::Make(
      [] { return ModelBuilder().Add(MeshKit::Cylinder(0.26f, 0.1f, 10, 0.02f), RobotPaints::Joint, {}).Build(); });
  const auto spring = MeshAsset::Make(
      [] { return ModelBuilder().Add(MeshKit::Torus(0.16f, 0.045f, 12, 6), RobotPaints::Hazard, {}).Build(); });
  return {Loose(bolt, {0.3f, 0.3f, 0.3f}), Loose(plate, {0.55f, 0.1f, 0.4f}), Loose(gear, {0.5f, 0.1f, 0.5f}),
          Loose(spring, {0.35f, 0.1f, 0.35f})};
}

}  // namespace

SceneObject& RobotWreck::AddTo(World& world) {
  ExplosionPoolDesign design;
  design._explodableParts = LooseParts();
  design._explosionAngle = 160.0f;
  design._explosionForce = 320.0f;
  design._explosionFX = &Blast;
  // None doubles as the count, so it must stay the last value of its enum and the design's array
  // needs a slot for each value before it. A new type placed before None is picked up by itself.
  // The loop for lower bodies relies on the same order.
  for (int i = 0; i < static_cast<int>(UpperBodyType::None); ++i) {
    design._heads[static_cast<std::size_t>(i)] =
        PartWreck<UpperBodyType>(static_cast<UpperBodyType>(i), &RobotParts::Head, {0.8f, 0.7f, 0.8f});
  }
  for (int i = 0; i < static_cast<int>(LowerBodyType::None); ++i) {
    design._lowerBodies[static_cast<std::size_t>(i)] =
        PartWreck<LowerBodyType>(static_cast<LowerBodyType>(i), &RobotParts::LowerBody, {1.3f, 0.7f, 1.3f});
  }
  // 3.0 + 0.8 + 0.1 = 3.9 seconds; the extra tenth lets the shrinking finish before the time is
  // up.
  design._wreckSeconds = LieSeconds + SinkSeconds + 0.1f;
  SceneObject& thrower = world.Create("Wrecks");
  thrower.Add<ExplosionPoolManager>(design);
  return thrower;
}

}  // namespace Gearvolt
