/*
 * Turns a song's text patterns into one loop of samples. Steps splits a pattern into tokens, the
 * longest track sets the loop's length, and AddTrack has Synth render each distinct note and adds
 * it in at its steps. Frames gives the length without rendering a note, and Render sizes its
 * buffer by it, so a clip's stated length matches its samples.
 */
#include "platform/Audio/Synth/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "platform/Audio/Audio.h"
#include "platform/Audio/Synth/Synth.h"

namespace Gearvolt {
namespace {

// At 120 beats a minute and 4 steps a beat, a step lasts 6000 frames.
double StepFrames(const Song& song) { return 60.0 / song.Tempo / song.StepsPerBeat * Audio::SampleRate; }

std::size_t LongestTrack(const Song& song) {
  std::size_t steps = 0;
  for (const Track& track : song.Tracks) steps = std::max(steps, Sequencer::Steps(track.Notes).size());
  return steps;
}

/// Steps that hold the note starting at `at`.
int HeldFor(const std::vector<std::string>& steps, std::size_t at) {
  // Counts the note's own step too, so "C2 - . C2" gives 2 for the first note. The count stops at
  // the pattern's end and does not wrap.
  int held = 1;
  while (at + static_cast<std::size_t>(held) < steps.size() && steps[at + static_cast<std::size_t>(held)] == "-")
    ++held;
  return held;
}

/// Renders one track into the loop; equal notes are rendered once.
void AddTrack(const Song& song, const Track& track, std::vector<float>& loop) {
  const std::vector<std::string> steps = Sequencer::Steps(track.Notes);
  // Both sizes are divisors in the modulos below.
  if (steps.empty() || loop.empty()) return;
  const double stepFrames = StepFrames(song);
  const std::size_t total = LongestTrack(song);
  std::map<std::tuple<int, int>, std::vector<float>> rendered;
  for (std::size_t step = 0; step < total; ++step) {
    const std::string& token = steps[step % steps.size()];
    // A hold needs no work of its own, as HeldFor has already counted it into its note.
    if (token == "." || token == "-") continue;
    const int semitones = token == "x" ? 0 : Sequencer::Semitones(token);
    const int held = HeldFor(steps, step % steps.size());
    auto [at, fresh] = rendered.try_emplace({semitones, held});
    if (fresh) {
      const auto gate = static_cast<float>(held * stepFrames / Audio::SampleRate);
      at->second = Synth::Render(track.Instrument, static_cast<float>(semitones), gate);
    }
    // Working from the step number keeps rounding from piling up: at 6428.57 frames a step, steps
    // 1 and 2 start at 6429 and 12857.
    const auto start = static_cast<std::size_t>(std::llround(static_cast<double>(step) * stepFrames));
    const std::vector<float>& note = at->second;
    for (std::size_t i = 0; i < note.size(); ++i) loop[(start + i) % loop.size()] += track.Level * note[i];
  }
}

}  // namespace

int Sequencer::Semitones(std::string_view note) {
  // Octave numbers change at C, so C4 to G4 lie below A4 and count as negative.
  static constexpr int FromA[] = {0, 2, -9, -7, -5, -4, -2};  // A B C D E F G
  auto fail = [note] { throw std::invalid_argument("not a note: " + std::string(note)); };
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') fail();
  int semitones = FromA[note[0] - 'A'];
  std::size_t at = 1;
  if (note[at] == '#' || note[at] == 'b') semitones += note[at++] == '#' ? 1 : -1;
  // Exactly one digit must be left, so "C#" and "C10" both fail.
  if (at + 1 != note.size() || note[at] < '0' || note[at] > '9') fail();
  // "Bb2" is 2 - 1 - 24 = -23.
  return semitones + (note[at] - '4') * 12;
}

std::vector<std::string> Sequencer::Steps(std::string_view notes) {
  std::vector<std::string> steps;
  std::size_t at = 0;
  while (at < notes.size()) {
    const std::size_t end = std::min(notes.find(' ', at), notes.size());
    // Doubled spaces give an empty token, which is dropped.
    if (end > at && notes.substr(at, end - at) != "|") steps.emplace_back(notes.substr(at, end - at));
    at = end + 1;
  }
  return steps;
}

int Sequencer::Frames(const Song& song) {
  return static_cast<int>(std::llround(static_cast<double>(LongestTrack(song)) * StepFrames(song)));
}

std::vector<float> Sequencer::Render(const Song& song) {
  std::vector<float> loop(static_cast<std::size_t>(Frames(song)), 0.0f);
  for (const Track& track : song.Tracks) AddTrack(song, track, loop);
  // Runs on the sum of the tracks, since levelling each one alone would undo the balance set by
  // Track.Level.
  Synth::Normalise(loop, song.Level);
  return loop;
}

std::shared_ptr<AudioClip> Sequencer::Clip(std::string name, Song song) {
  // Must come before the capture below moves the song away. It only counts steps, so a bad note
  // name throws when the samples are first made, not here.
  const int frames = Frames(song);
  return std::make_shared<AudioClip>(std::move(name), frames, [song = std::move(song)] { return Render(song); });
}

}  // namespace Gearvolt
