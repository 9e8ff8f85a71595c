#pragma once
/// The robot's own sounds: ice closing round it and shattering off, and the blast of a death.

#include <memory>

#include "platform/Audio/AudioClip.h"

namespace Gearvolt {

/// A static class. Each clip is made the first time it is heard.
class RobotVoices {
 public:
  RobotVoices() = delete;

  static std::shared_ptr<AudioClip> FrostIn();
  static std::shared_ptr<AudioClip> FrostOut();
  static std::shared_ptr<AudioClip> Blast();
};

}  // namespace Gearvolt
