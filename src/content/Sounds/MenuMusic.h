#pragma once
/// The menu's tune: a light, bouncing eight-bar loop of bass, lead, plucked chords and drums.

#include <memory>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/Synth/Sequencer.h"

namespace Gearvolt {

/// A static class.
class MenuMusic {
 public:
  MenuMusic() = delete;

  /// The tune as written, for listening to it or changing it.
  static Song Tune();
  /// The tune as a looping clip, rendered the first time it is heard.
  static std::shared_ptr<AudioClip> Clip();
};

}  // namespace Gearvolt
