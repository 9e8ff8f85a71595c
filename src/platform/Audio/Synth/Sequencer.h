#pragma once
/// Looping music written as patterns of notes, one track for each instrument:
///
///   Song tune{.Tempo = 112, .Tracks = {
///       {.Instrument = bass, .Notes = "C2 - . C2 | G1 - A1 ."},
///       {.Instrument = kick, .Notes = "x . . . | x . x ."}}};
///
/// Each token is one step: a note name, "x" for the instrument at its own pitch, "-" to hold
/// the note before, "." to rest; "|" only marks bars. Instruments are voices tuned to A4 (440 Hz).
/// A shorter track repeats until the longest ends, and the loop is that long.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/Synth/Voice.h"

namespace Gearvolt {

struct Track {
  Voice Instrument{};
  std::string Notes{};
  float Level = 1.0f;
};

struct Song {
  float Tempo = 120.0f;  // beats a minute
  int StepsPerBeat = 4;
  std::vector<Track> Tracks{};
  float Level = 0.8f;  // the peak of the finished loop
};

class Sequencer {
 public:
  /// Semitones from A4 of a note such as "C4", "F#3" or "Bb2"; throws on anything else.
  static int Semitones(std::string_view note);
  /// The steps of a pattern, bar marks left out.
  static std::vector<std::string> Steps(std::string_view notes);
  /// Frames in one pass of the loop.
  static int Frames(const Song& song);
  /// One pass of the loop; notes that ring past its end sound again at its start, so it
  /// joins itself without a seam.
  static std::vector<float> Render(const Song& song);
  /// A looping clip of the song, rendered the first time it is heard.
  static std::shared_ptr<AudioClip> Clip(std::string name, Song song);
};

}  // namespace Gearvolt
