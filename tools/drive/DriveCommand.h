#pragma once
/// One line of a drive script, read into a command or refused with a reason.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Core/Math.h"

namespace Gearvolt {

enum class DriveVerb { Wait, Screen, Robots, Tap, Down, Move, Up, Type, Screenshot, Quit };

struct DriveCommand {
  DriveVerb Verb = DriveVerb::Screen;
  double Seconds = 0.0;
  /// A widget's name, the text to type, or the screenshot's file.
  std::string Text{};
  int Finger = 0;
  /// Pixels from the top left.
  Vector2 At{0.0f};
};

struct DriveParse {
  std::optional<DriveCommand> Command;
  std::string Error;
};

/// A static class.
class DriveScript {
 public:
  DriveScript() = delete;

  /// Longest wait a single command may ask for, in seconds.
  static constexpr double LongestWait = 3600.0;

  static DriveParse Parse(std::string_view line);
};

}  // namespace Gearvolt
