#pragma once
/// Plays the real game from a script: each command runs the game as a player would, through
/// the same input door as a device, and is answered with one JSON line.

#include <string>
#include <string_view>

#include <functional>

#include "DriveCommand.h"
#include "devices/Window/Application.h"
#include "platform/Json/JsonValue.h"

namespace Gearvolt {

class DriveSession {
 public:
  DriveSession(Application& app, World& world, UiSystem& ui, bool virtualTime)
      : _app(app), _world(world), _ui(ui), _virtualTime(virtualTime) {}

  /// The answer to one command line: {"ok":true,...} or {"ok":false,"error":"..."}.
  std::string Answer(std::string_view line);
  /// Lets the game run one frame between commands, in real time.
  void Idle() { _app.RunFrame(); }
  /// Quit was asked for, or the window closed.
  [[nodiscard]] bool Finished() const { return _finished; }

 private:
  std::string Run(const DriveCommand& command);
  std::string Wait(double seconds);
  std::string Screen();
  std::string Tap(const std::string& name);
  std::string Pointer(const DriveCommand& command);
  std::string Screenshot(const std::string& file);
  /// One frame, so that what was pushed reaches the game.
  void Step();
  [[nodiscard]] int FreeFinger() const;

  Application& _app;
  World& _world;
  UiSystem& _ui;
  bool _virtualTime;
  bool _finished = false;
};

}  // namespace Gearvolt
