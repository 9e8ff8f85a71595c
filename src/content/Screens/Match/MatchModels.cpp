/*
 * Builds the king's crown from simple solids and puts it into the world as an animated object.
 * Crown collects the band, rims, points and jewels in one ModelBuilder, so the result is a single
 * mesh. SpawnCrown draws that mesh on a child object and runs the endless tweens there, which
 * leaves the outer object free for its parent to carry.
 */
#include "content/Screens/Match/MatchModels.h"

#include <cmath>

#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {
namespace {

const Color Gold = Color::Hex(0xFFC933), DeepGold = Color::Hex(0xD99A1E), Ruby = Color::Hex(0xFF3B5C),
            Sapphire = Color::Hex(0x3FA9FF);

}  // namespace

Mesh MatchModels::Crown() {
  ModelBuilder crown;
  crown.Add(MeshKit::Cylinder(0.34f, 0.2f, 24, 0.03f), Gold, {.Position = {0.0f, 0.1f, 0.0f}});
  crown.Add(MeshKit::Torus(0.34f, 0.045f, 28, 8), DeepGold, {.Position = {0.0f, 0.02f, 0.0f}});
  crown.Add(MeshKit::Torus(0.34f, 0.035f, 28, 8), DeepGold, {.Position = {0.0f, 0.2f, 0.0f}});
  constexpr int Points = 5;
  for (int i = 0; i < Points; ++i) {
    // Five points stand 72 degrees apart, starting at +Z. For i = 1, around is about (0.95, 0,
    // 0.31).
    const float angle = 360.0f * static_cast<float>(i) / Points;
    const float radians = angle * 3.14159265f / 180.0f;
    const Vector3 around{std::sin(radians), 0.0f, std::cos(radians)};
    // Each point leans a little outwards, as a crown's do.
    crown.Add(MeshKit::Cone(0.1f, 0.3f, 10), Gold,
              {.Position = around * 0.31f + Vector3(0.0f, 0.2f, 0.0f),
               .Rotation = {around.z * 12.0f, 0.0f, -around.x * 12.0f}});
    // The jewel sits on the leaning tip: 0.31 + 0.3 * sin(12°) is about 0.37. Ruby and sapphire
    // alternate, but with five points the last and the first both carry a ruby.
    crown.Add(MeshKit::Sphere(0.05f, 10, 6), i % 2 == 0 ? Ruby : Sapphire,
              {.Position = around * 0.37f + Vector3(0.0f, 0.52f, 0.0f)}, 1.0f);
    crown.Add(MeshKit::Sphere(0.045f, 10, 6), i % 2 == 0 ? Sapphire : Ruby,
              {.Position = around * 0.345f + Vector3(0.0f, 0.11f, 0.0f), .Scale = {1.0f, 1.0f, 0.6f}}, 1.0f);
  }
  return std::move(crown).Build();
}

SceneObject& MatchModels::SpawnCrown(World& world, Transform* parent) {
  SceneObject& crown = world.Create("KingCrown", parent);
  SceneObject& model = world.Create("CrownModel", &crown.GetTransform());
  model.GetTransform().SetLocalScale(Vector3(1.35f));  // big enough to read from the match camera
  model.Add<MeshRenderer>(MeshAsset::Make([] { return Crown(); }), Material::Make(Color::White()));
  // Beyond360 makes this a full turn; as a plain target, 360 degrees equals the starting rotation.
  // Linear easing keeps the speed even where one loop meets the next.
  Tweens::RotateLocal(model.GetTransform(), {0.0f, 360.0f, 0.0f}, 4.0f, RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
  // Yoyo plays each second loop backwards, so the crown sinks again instead of jumping down; up
  // and down take 1.8 seconds.
  Tweens::MoveLocal(model.GetTransform(), {0.0f, 0.12f, 0.0f}, 0.9f)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
  return crown;
}

}  // namespace Gearvolt
