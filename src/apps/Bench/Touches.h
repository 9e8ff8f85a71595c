#pragma once
/// A player's hands on the drive tool's commands: taps, the move stick held towards a
/// direction, and the aim stick dragged to fire. It works over any way of asking, so the same
/// hands play a drive process and a game inside the bench.

#include <functional>
#include <optional>
#include <string>

#include "platform/Json/JsonValue.h"

namespace Gearvolt {

struct ShownRect {
  float X = 0, Y = 0, Width = 0, Height = 0;
};

class Touches {
 public:
  using Ask = std::function<std::string(const std::string&)>;
  explicit Touches(Ask ask) : _ask(std::move(ask)) {}

  JsonValue AskJson(const std::string& command);
  [[nodiscard]] std::optional<ShownRect> Widget(const std::string& name);
  /// Waits until `name` is shown, at most `seconds` of the game's time.
  bool WaitFor(const std::string& name, double seconds);
  bool Tap(const std::string& name);
  /// Holds the move stick at `degrees` round from up the screen.
  void Steer(float degrees);
  /// Holds the aim stick towards `degrees`; letting go fires.
  void Aim(float degrees);
  void LetGo() { _ask("up 2"); }
  /// Aims for `seconds`, then fires.
  void Fire(float degrees, double seconds);
  /// The robots the player's peer knows, alive.
  int Robots();

 private:
  Ask _ask;
  bool _steering = false;
};

}  // namespace Gearvolt
