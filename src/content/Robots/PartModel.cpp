/*
 * Turns sketch functions into lazily built meshes and spawns them as scene objects. A model is a
 * list of pieces, the first being the root, and each piece has one mesh per paint slot. Spawn
 * creates new objects every time, but they share the model's mesh assets, so many robots can use
 * one PartModel. A slot's number serves as array index and as PaintSlot value throughout, so those
 * orders must agree.
 */
#include "content/Robots/PartModel.h"

namespace Gearvolt {
namespace {

constexpr std::array<const char*, 3> SlotNames{"Main", "Trim", "Fixed"};
// Bright enough to bloom, dim enough to keep its hue.
constexpr float GlowStrength = 0.7f;

}  // namespace

PartSketch& PartSketch::Joint(Mesh part, const Placement& at, bool mirrored) {
  // Joints and glows go to Fixed, so they share its mesh and whatever material that slot is given.
  if (mirrored) {
    Fixed.AddMirrored(part, RobotPaints::Joint, at);
  } else {
    Fixed.Add(std::move(part), RobotPaints::Joint, at);
  }
  return *this;
}

PartSketch& PartSketch::Glow(Mesh part, Color color, const Placement& at, bool mirrored) {
  if (mirrored) {
    Fixed.AddMirrored(part, color, at, GlowStrength);
  } else {
    Fixed.Add(std::move(part), color, at, GlowStrength);
  }
  return *this;
}

ModelBuilder& PartSketch::Slot(PaintSlot slot) {
  if (slot == PaintSlot::Main) return Main;
  return slot == PaintSlot::Trim ? Trim : Fixed;
}

PartModel::PartModel(std::string name, SketchFunction sketch, std::vector<Locator> locators)
    : _name(std::move(name)), _locators(std::move(locators)) {
  // The root must be the first piece: Spawn draws the front one on the part's own object and does
  // not apply its position.
  _pieces.push_back(MakePiece(_name, Vector3{0.0f}, sketch));
}

PartModel& PartModel::With(std::string name, Vector3 position, SketchFunction sketch,
                           std::shared_ptr<Material> fixedMaterial) {
  _pieces.push_back(MakePiece(std::move(name), position, sketch));
  _pieces.back().FixedMaterial = std::move(fixedMaterial);
  return *this;
}

PieceModel PartModel::MakePiece(std::string name, Vector3 position, SketchFunction sketch) {
  PieceModel piece{std::move(name), position, {}, nullptr};
  for (std::size_t slot = 0; slot < piece.Meshes.size(); ++slot) {
    // Each slot's mesh runs the whole sketch again and keeps one builder of the three, so a sketch
    // may run three times and must draw the same each time. The lambda captures by value because
    // it runs after this function has returned.
    piece.Meshes.at(slot) = MeshAsset::Make([sketch, slot] {
      PartSketch drawn;
      sketch(drawn);
      return std::move(drawn.Slot(static_cast<PaintSlot>(slot))).Build();
    });
  }
  return piece;
}

SceneObject& PartModel::Spawn(World& world, Transform* parent, Paint paint) const {
  SceneObject& root = world.Create(_name, parent);
  AddRenderers(world, root, _pieces.front(), paint);
  for (std::size_t i = 1; i < _pieces.size(); ++i) {
    SceneObject& piece = world.Create(_pieces[i].Name, &root.GetTransform());
    piece.GetTransform().SetLocalPosition(_pieces[i].Position);
    AddRenderers(world, piece, _pieces[i], paint);
  }
  // Locators hang from the root, not from a moving piece, so a spinning barrel cluster does not
  // turn them.
  for (const Locator& locator : _locators) {
    Transform& point = world.Create(locator.Name, &root.GetTransform()).GetTransform();
    point.SetLocalPosition(locator.Position);
    point.SetLocalEulerAngles(locator.Rotation);
  }
  return root;
}

void PartModel::AddRenderers(World& world, SceneObject& piece, const PieceModel& model, Paint paint) {
  for (std::size_t slot = 0; slot < model.Meshes.size(); ++slot) {
    const auto paintSlot = static_cast<PaintSlot>(slot);
    SceneObject& drawn = world.Create(SlotNames.at(slot), &piece.GetTransform());
    // Only the Fixed slot can use the piece's own material; Main and Trim still follow the paint.
    const bool own = paintSlot == PaintSlot::Fixed && model.FixedMaterial;
    auto& renderer = drawn.Add<MeshRenderer>(model.Meshes.at(slot),
                                             own ? model.FixedMaterial : RobotPaints::MaterialOf(paint, paintSlot));
    // One soft shadow for the whole robot comes from its lower body; see RobotModel.
    renderer.Shadows = ShadowMode::None;
    drawn.Add<PaintSlotTag>(paintSlot);
  }
}

std::size_t PartModel::TriangleCount() const {
  std::size_t count = 0;
  for (const PieceModel& piece : _pieces) {
    // Get needs the finished mesh, so counting builds every slot of every piece and gives up the
    // benefit of lazy building.
    for (const auto& mesh : piece.Meshes) count += mesh->Get().TriangleCount();
  }
  return count;
}

}  // namespace Gearvolt
