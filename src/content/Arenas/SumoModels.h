#pragma once
/// The duel ring and its pit, each built from the modelling kit and made only when first drawn.

#include <memory>

#include "platform/Graphics/Color.h"
#include "platform/Graphics/Mesh.h"

namespace Gearvolt {

/// A static class.
class SumoModels {
 public:
  SumoModels() = delete;

  static constexpr Color Deck = Color::Hex(0x8C93A3);
  static constexpr Color Glow = Color::Hex(0xFF5FA2);
  static constexpr Color Ember = Color::Hex(0xFF9A3F);

  /// The platform: its top is y = 0, its rim striped, its start lines painted.
  static std::shared_ptr<MeshAsset> Platform();
  static std::shared_ptr<MeshAsset> Pillar();
  /// The glowing pit under the ring, and its walls.
  static std::shared_ptr<MeshAsset> Pit();
  /// The stands round the pit, with their floodlights.
  static std::shared_ptr<MeshAsset> Stands();
};

}  // namespace Gearvolt
