/*
 * Turns one line of text into a DriveCommand, or into a reason why it was refused. Parse splits
 * the line at white space, picks the branch by the first word and checks the arguments there, so a
 * command that comes back is complete and within its limits. Nothing is carried from one line to
 * the next. Verbs with free text go back to the raw line, because splitting loses the spacing.
 */
#include "DriveCommand.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Gearvolt {
namespace {

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    std::size_t end = at;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    // Blanks at the end of the line leave nothing between the two positions, and no empty word is
    // added.
    if (end > at) words.emplace_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

/// The whole word as a finite number, or nothing.
std::optional<double> Number(const std::string& word) {
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old value would
  // refuse a good number.
  errno = 0;
  const double value = std::strtod(word.c_str(), &end);
  // The end check refuses a word such as 12px, and isfinite refuses inf and nan, which strtod
  // accepts.
  if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Goes by value and not by spelling, so 2.0 and 1e3 pass while 2.5 does not. The bound of a
// million keeps the cast within int.
std::optional<int> Whole(const std::string& word) {
  const std::optional<double> value = Number(word);
  if (!value || *value != std::floor(*value) || std::abs(*value) > 1e6) return std::nullopt;
  return static_cast<int>(*value);
}

DriveParse Refuse(std::string error) { return {std::nullopt, std::move(error)}; }

// Lifting a finger needs no position, so up has two words, the verb included, and down and move
// have four.
DriveParse Pointer(DriveVerb verb, const std::vector<std::string>& words) {
  const bool up = verb == DriveVerb::Up;
  if (words.size() != (up ? 2u : 4u)) return Refuse(words[0] + (up ? " takes FINGER" : " takes FINGER X Y"));
  DriveCommand command{verb};
  const std::optional<int> finger = Whole(words[1]);
  if (!finger || *finger < 0) return Refuse("FINGER must be a whole number from 0");
  command.Finger = *finger;
  if (!up) {
    const std::optional<double> x = Number(words[2]), y = Number(words[3]);
    if (!x || !y) return Refuse("X and Y must be numbers of pixels");
    command.At = {static_cast<float>(*x), static_cast<float>(*y)};
  }
  return {command, {}};
}

/// The rest of the line after the verb, as typed.
std::string Rest(std::string_view line, std::string_view verb) {
  // The verb is the line's first word with only blanks before it, so the first match is the verb
  // itself. One space is dropped as the separator and further ones are kept: two spaces before hi
  // leave one in the text.
  std::size_t at = line.find(verb) + verb.size();
  if (at < line.size() && line[at] == ' ') ++at;
  return std::string(line.substr(at));
}

}  // namespace

DriveParse DriveScript::Parse(std::string_view line) {
  // A carriage return from a CRLF line would otherwise end up in the text that Rest returns.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return Refuse("empty command");
  const std::string& verb = words[0];
  auto alone = [&](DriveVerb v) {
    return words.size() == 1 ? DriveParse{DriveCommand{v}, {}} : Refuse(verb + " takes no arguments");
  };
  if (verb == "screen") return alone(DriveVerb::Screen);
  if (verb == "robots") return alone(DriveVerb::Robots);
  if (verb == "quit") return alone(DriveVerb::Quit);
  if (verb == "down") return Pointer(DriveVerb::Down, words);
  if (verb == "move") return Pointer(DriveVerb::Move, words);
  if (verb == "up") return Pointer(DriveVerb::Up, words);
  if (verb == "wait") {
    const std::optional<double> seconds = words.size() == 2 ? Number(words[1]) : std::nullopt;
    if (!seconds || *seconds < 0.0 || *seconds > LongestWait) return Refuse("wait takes SECONDS, 0 to 3600");
    DriveCommand command{DriveVerb::Wait, *seconds};
    return {command, {}};
  }
  if (verb == "tap") {
    if (words.size() != 2) return Refuse("tap takes NAME");
    DriveCommand command{DriveVerb::Tap};
    command.Text = words[1];
    return {command, {}};
  }
  if (verb == "screenshot") {
    if (words.size() < 2) return Refuse("screenshot takes FILE");
    DriveCommand command{DriveVerb::Screenshot};
    command.Text = Rest(line, verb);
    return {command, {}};
  }
  if (verb == "type") {
    // Counting words refuses a text of blanks alone, which Rest would hand on.
    if (words.size() < 2) return Refuse("type takes TEXT");
    DriveCommand command{DriveVerb::Type};
    command.Text = Rest(line, verb);
    return {command, {}};
  }
  return Refuse("unknown command: " + verb);
}

}  // namespace Gearvolt
