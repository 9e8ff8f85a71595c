#pragma once
/// A player made of touches: drives the real game in the drive tool through its sticks and
/// buttons only, reading the screen and the robots as a player's eyes would.

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/Bench/ChildProcess.h"
#include "tests/play/ShortRound.h"

namespace Gearvolt {

/// What a widget shows: its text and its rectangle in pixels from the top left.
struct ShownWidget {
  std::string Text;
  double X = 0, Y = 0, Width = 0, Height = 0;
  [[nodiscard]] double MiddleX() const { return X + Width / 2; }
  [[nodiscard]] double MiddleY() const { return Y + Height / 2; }
};

/// One robot as the `robots` command tells of it.
struct SeenRobot {
  int Id = 0;
  bool Local = false;
  int Health = 0, Kills = 0, Deaths = 0;
  double X = 0, Z = 0;
};

class TouchPlayer {
 public:
  TouchPlayer(const std::filesystem::path& data, const std::filesystem::path& config, const std::string& log,
              int seed) {
    std::signal(SIGPIPE, SIG_IGN);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    _drive = std::make_unique<ChildProcess>(
        GEARVOLT_DRIVE,
        std::vector<std::string>{"--virtual-time", "--seed", std::to_string(seed), "--now", "2026-01-20T10:00:00",
                                 "--data-dir", data.string(), "--config-dir", config.string()},
        log);
  }

  ChildProcess& Drive() { return *_drive; }

  bool Do(const std::string& command) {
    const JsonValue answer = _drive->AskJson(command);
    const JsonValue* ok = answer.Find("ok");
    return ok && ok->AsBool();
  }
  bool Wait(double seconds) { return Do("wait " + std::to_string(seconds)); }
  bool Tap(const std::string& name) { return Do("tap " + name); }

  /// What the screen shows now, widget by widget in drawing order.
  struct Shown {
    std::vector<std::pair<std::string, ShownWidget>> Widgets;
    [[nodiscard]] const ShownWidget* Find(const std::string& name) const {
      for (const auto& [widget, shown] : Widgets) {
        if (widget == name) return &shown;
      }
      return nullptr;
    }
    /// Every text shown under widgets of one name, in screen order (a table's rows, the feed's lines).
    [[nodiscard]] std::vector<std::string> TextsOf(const std::string& name) const {
      std::vector<std::string> texts;
      for (const auto& [widget, shown] : Widgets) {
        if (widget == name) texts.push_back(shown.Text);
      }
      return texts;
    }
  };
  Shown Screen() {
    Shown screen;
    const JsonValue answer = _drive->AskJson("screen");
    const JsonValue* list = answer.Find("widgets");
    if (!list) return screen;
    for (const JsonValue& widget : list->Items()) {
      const auto& rect = widget.Find("rect")->Items();
      screen.Widgets.emplace_back(widget.Find("name")->AsString(),
                                  ShownWidget{widget.Find("text")->AsString(), rect[0].AsDouble(), rect[1].AsDouble(),
                                              rect[2].AsDouble(), rect[3].AsDouble()});
    }
    return screen;
  }
  bool Shows(const std::string& name) { return Screen().Find(name) != nullptr; }

  /// Lets the game run until the widget shows, for at most `seconds`.
  bool WaitFor(const std::string& name, double seconds, double step = 0.25) {
    for (double waited = 0; waited <= seconds; waited += step) {
      if (Shows(name)) return true;
      if (!Wait(step)) return false;
    }
    return false;
  }

  std::vector<SeenRobot> Robots() {
    std::vector<SeenRobot> robots;
    const JsonValue answer = _drive->AskJson("robots");
    const JsonValue* list = answer.Find("robots");
    if (!list) return robots;
    for (const JsonValue& entry : list->Items()) {
      const auto& at = entry.Find("position")->Items();
      robots.push_back({static_cast<int>(entry.Find("id")->AsInteger()), entry.Find("local")->AsBool(),
                        static_cast<int>(entry.Find("health")->AsInteger()),
                        static_cast<int>(entry.Find("kills")->AsInteger()),
                        static_cast<int>(entry.Find("deaths")->AsInteger()), at[0].AsDouble(), at[2].AsDouble()});
    }
    return robots;
  }

  /// One beat of play: drive at the nearest enemy until close, then aim at it by the aim stick
  /// and fire by letting go. The camera looks north, so east is right and north is up.
  void Fight(const Shown& screen, const std::vector<SeenRobot>& robots) {
    const SeenRobot* self = nullptr;
    for (const SeenRobot& robot : robots) {
      if (robot.Local) self = &robot;
    }
    if (!self) return Release();
    const SeenRobot* target = nullptr;
    double nearest = 1e9;
    for (const SeenRobot& robot : robots) {
      const double distance = std::hypot(robot.X - self->X, robot.Z - self->Z);
      if (&robot != self && distance < nearest) {
        nearest = distance;
        target = &robot;
      }
    }
    const ShownWidget* move = screen.Find("MoveStick");
    const ShownWidget* aim = screen.Find("AimStick");
    if (!target || !move || !aim) return Release();
    const double dx = (target->X - self->X) / nearest, dz = (target->Z - self->Z) / nearest;
    Steer(*move, nearest > 4.0 ? dx : 0.0, nearest > 4.0 ? dz : 0.0);
    if (nearest < 9.0) Shoot(*aim, dx, dz);
  }

  /// Lifts every finger that is down.
  void Release() {
    if (_moving) Do("up 1");
    _moving = false;
  }

 private:
  void Steer(const ShownWidget& stick, double dx, double dz) {
    if (!_moving) {
      _start[0] = stick.MiddleX();
      _start[1] = stick.MiddleY();
      Do(Finger("down", 1, _start[0], _start[1]));
      _moving = true;
    }
    Do(Finger("move", 1, _start[0] + dx * 90.0, _start[1] - dz * 90.0));
  }
  void Shoot(const ShownWidget& stick, double dx, double dz) {
    const double x = stick.MiddleX(), y = stick.MiddleY();
    Do(Finger("down", 2, x, y));
    Do(Finger("move", 2, x + dx * 40.0, y - dz * 40.0));
    Do("wait 0.05");
    Do(Finger("move", 2, x + dx * 100.0, y - dz * 100.0));
    Do("wait 0.1");
    Do("up 2");
  }
  static std::string Finger(const char* verb, int finger, double x, double y) {
    return std::string(verb) + " " + std::to_string(finger) + " " + std::to_string(static_cast<int>(std::lround(x))) +
           " " + std::to_string(static_cast<int>(std::lround(y)));
  }

  std::unique_ptr<ChildProcess> _drive;
  bool _moving = false;
  double _start[2] = {0, 0};
};

}  // namespace Gearvolt
