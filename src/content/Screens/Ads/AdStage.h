#pragma once
/// The studios the game's videos are filmed in, far from any arena.

#include <cstdint>
#include <string>

#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class AdStage {
 public:
  AdStage() = delete;

  /// Where every studio stands, out of sight of the scenes' own cameras.
  static constexpr float FarAway = 5000.0f;

  /// The picture the studio camera films, shown by the interface under this image id.
  static constexpr std::uint32_t PictureId = 0xAD01;
  static constexpr int PictureWidth = 1560;  // wide enough to fill 21:9 at 720 high
  static constexpr int PictureHeight = 720;

  /// Builds the clip's studio under `root`, with its light and a camera that films it into the
  /// picture, and answers the clip's caption.
  static std::string Build(World& world, SceneObject& root, const std::string& clipId);
};

}  // namespace Gearvolt
