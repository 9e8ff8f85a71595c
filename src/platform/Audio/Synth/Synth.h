#pragma once
/// Turns voice descriptions into samples at the mix rate, and into clips made on first use.

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/Synth/Voice.h"

namespace Gearvolt {

class Synth {
 public:
  /// Seconds the voice sounds when its notes are held for `gate` seconds (negative: as the
  /// envelopes fall of their own accord), echoes included.
  static float Length(const Voice& voice, float gate = -1.0f);
  /// The voice as mono samples, transposed by `semitones`; its loudest sample is at its Level.
  static std::vector<float> Render(const Voice& voice, float semitones = 0.0f, float gate = -1.0f);
  /// A clip of the voice, rendered the first time it is heard.
  static std::shared_ptr<AudioClip> Clip(std::string name, Voice voice);

  /// Scales `samples` so that the loudest is at `level`; silence stays silent.
  static void Normalise(std::vector<float>& samples, float level);
};

}  // namespace Gearvolt
