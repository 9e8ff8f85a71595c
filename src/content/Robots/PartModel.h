#pragma once
/// A robot part as drawn: pieces with one lazily built mesh per paint slot, and named points
/// where other parts, shots and effects attach.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Robots/RobotPaints.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// Three builders, one per paint slot, that a part's sketch fills.
class PartSketch {
 public:
  ModelBuilder Main;
  ModelBuilder Trim;
  ModelBuilder Fixed;

  /// Adds a dark metal joint.
  PartSketch& Joint(Mesh part, const Placement& at = {}, bool mirrored = false);
  /// Adds a glowing piece: a lens, an eye, a muzzle.
  PartSketch& Glow(Mesh part, Color color, const Placement& at = {}, bool mirrored = false);
  ModelBuilder& Slot(PaintSlot slot);
};

using SketchFunction = void (*)(PartSketch&);

/// A named point of a part; its forward axis is where a shot leaves.
struct Locator {
  std::string Name;
  Vector3 Position{0.0f};
  Vector3 Rotation{0.0f};
};

/// A piece that moves on its own (a wheel, a barrel cluster), drawn under its own object.
struct PieceModel {
  std::string Name;
  Vector3 Position{0.0f};
  std::array<std::shared_ptr<MeshAsset>, 3> Meshes;
  /// Takes the place of the shared fixed material: treads that scroll, for one.
  std::shared_ptr<Material> FixedMaterial;
};

/// Tags a renderer with the slot it takes from the paint.
class PaintSlotTag final : public Component {
 public:
  explicit PaintSlotTag(PaintSlot slot) : Slot(slot) {}
  PaintSlot Slot;
};

class PartModel {
 public:
  /// A part whose root piece is drawn by `sketch`; no mesh is built until something draws it.
  PartModel(std::string name, SketchFunction sketch, std::vector<Locator> locators = {});
  /// Adds a moving piece under the root, drawn by its own sketch.
  PartModel& With(std::string name, Vector3 position, SketchFunction sketch,
                  std::shared_ptr<Material> fixedMaterial = nullptr);

  /// Creates the part's objects under `parent`, painted `paint`.
  SceneObject& Spawn(World& world, Transform* parent, Paint paint) const;

  [[nodiscard]] const std::string& Name() const { return _name; }
  [[nodiscard]] const std::vector<Locator>& Locators() const { return _locators; }
  [[nodiscard]] const std::vector<PieceModel>& Pieces() const { return _pieces; }
  /// Every triangle of the part, built now.
  [[nodiscard]] std::size_t TriangleCount() const;

 private:
  static PieceModel MakePiece(std::string name, Vector3 position, SketchFunction sketch);
  static void AddRenderers(World& world, SceneObject& piece, const PieceModel& model, Paint paint);

  std::string _name;
  std::vector<PieceModel> _pieces;
  std::vector<Locator> _locators;
};

}  // namespace Gearvolt
