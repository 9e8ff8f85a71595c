#pragma once
/// The avatars a player picks in the profile: portraits of the game's own heads.

#include "content/Robots/RobotModel.h"
#include "platform/Graphics/Camera.h"

namespace Gearvolt {

struct AvatarPortrait {
  UpperBodyType Head;
  Paint Scheme;
  Color Backdrop;
};

/// A static class.
class AvatarPortraits {
 public:
  AvatarPortraits() = delete;

  [[nodiscard]] static int Count();
  /// The portrait of an avatar; an index out of range gives the first.
  [[nodiscard]] static const AvatarPortrait& At(int index);
  /// Stages an avatar's head before its backdrop, with the camera that frames it square.
  static Camera& Stage(World& world, int index);
};

}  // namespace Gearvolt
