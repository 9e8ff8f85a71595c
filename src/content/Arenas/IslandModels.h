#pragma once
/// The scrapyard's pieces and the island round it, each built from the modelling kit with its
/// base on y = 0, made once per process and only when first drawn.

#include <memory>

#include "content/Arenas/IslandLayout.h"
#include "platform/Graphics/Color.h"
#include "platform/Graphics/Mesh.h"

namespace Gearvolt {

/// A static class.
class IslandModels {
 public:
  IslandModels() = delete;

  static constexpr Color Sand = Color::Hex(0xD9C79C);
  static constexpr Color WetSand = Color::Hex(0xBFA97E);
  static constexpr Color Dirt = Color::Hex(0xB29C78);
  static constexpr Color Rust = Color::Hex(0xA65A35);
  static constexpr Color Water = Color::Hex(0x3CC7C9);
  static constexpr Color Wood = Color::Hex(0xB98A55);
  static constexpr Color Rubber = Color::Hex(0x2E3034);
  static constexpr Color TeamA = Color::Hex(0x3FA9FF);
  static constexpr Color TeamB = Color::Hex(0xFF7A45);

  /// The model of a solid piece (never a wall); `variant` picks its paint.
  static std::shared_ptr<MeshAsset> Piece(IslandSolid kind, int variant);
  /// The scrap fence along a wall `length` long on X; the low kind keeps the camera's side open.
  static std::shared_ptr<MeshAsset> Fence(float length, bool low);
  static std::shared_ptr<MeshAsset> Bush(int variant);
  static std::shared_ptr<MeshAsset> PickUpPad();
  /// A base's painted pad, flag and lamp, in the team's colour.
  static std::shared_ptr<MeshAsset> Base(Color team);
  /// The yard's packed sand with its tracks, oil stains and lane marks.
  static std::shared_ptr<MeshAsset> Floor();
  /// Beach, shallows and sea out to the horizon, with palms and scrap hills on the shore.
  static std::shared_ptr<MeshAsset> Shore();
};

}  // namespace Gearvolt
