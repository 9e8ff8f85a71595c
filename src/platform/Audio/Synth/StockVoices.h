#pragma once
/// A few finished sounds to start from: a new voice is usually one of these, changed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/Synth/Sequencer.h"
#include "platform/Audio/Synth/Voice.h"

namespace Gearvolt {

class StockVoices {
 public:
  /// A deep blast: a falling rumble of noise over a sub thump, with crackle.
  static Voice Explosion();
  /// Two bright notes, the second left ringing.
  static Voice Coin();
  /// A sweep up into a ringing chord, for a moment worth a fanfare.
  static Voice Stinger();
  /// A short crack with a punch underneath.
  static Voice GunShot();
  /// A light four-bar loop with bass, lead and drums.
  static Song MenuTune();

  static std::vector<std::string> Names();
  /// The stock sound of that name as a clip made on first use, or null.
  static std::shared_ptr<AudioClip> Clip(std::string_view name);
};

}  // namespace Gearvolt
