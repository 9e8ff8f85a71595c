/*
 * Plays the game by sending text commands through the Ask function and reading the JSON answers.
 * Widget finds where a control stands on the screen, and the point helpers turn that rectangle and
 * an angle into pixel coordinates for the down and move commands. Finger 1 belongs to the move
 * stick and finger 2 to the aim stick, so both can be held at once.
 */
#include "apps/Bench/Touches.h"

#include <fmt/format.h>

#include <cmath>

namespace Gearvolt {
namespace {

// Degrees run clockwise from up; y grows downwards, hence the minus. A 200 by 200 rect at 100,100
// with 90 degrees and a reach of 90 gives "290 200".
std::string Point(const ShownRect& rect, float degrees, float reach) {
  const float radians = degrees * 3.14159265f / 180.0f;
  const float x = rect.X + rect.Width / 2 + reach * std::sin(radians);
  const float y = rect.Y + rect.Height / 2 - reach * std::cos(radians);
  return fmt::format("{:.0f} {:.0f}", x, y);
}

std::string Middle(const ShownRect& rect) { return Point(rect, 0.0f, 0.0f); }

}  // namespace

JsonValue Touches::AskJson(const std::string& command) {
  JsonValue answer;
  std::string error;
  if (!JsonText::Parse(_ask(command), answer, error)) return {};
  return answer;
}

std::optional<ShownRect> Touches::Widget(const std::string& name) {
  const JsonValue answer = AskJson("screen");
  const JsonValue* widgets = answer.Find("widgets");
  if (!widgets) return std::nullopt;
  for (const JsonValue& widget : widgets->Items()) {
    const JsonValue* named = widget.Find("name");
    const JsonValue* rect = widget.Find("rect");
    if (!named || named->AsString() != name || !rect || rect->Items().size() != 4) continue;
    const std::vector<JsonValue>& box = rect->Items();
    return ShownRect{static_cast<float>(box[0].AsDouble()), static_cast<float>(box[1].AsDouble()),
                     static_cast<float>(box[2].AsDouble()), static_cast<float>(box[3].AsDouble())};
  }
  return std::nullopt;
}

bool Touches::WaitFor(const std::string& name, double seconds) {
  // Looks first and then waits, so 0.25 seconds gives looks at 0, 0.1 and 0.2; zero seconds
  // returns false without asking.
  for (double waited = 0.0; waited < seconds; waited += 0.1) {
    if (Widget(name)) return true;
    _ask("wait 0.1");
  }
  return false;
}

bool Touches::Tap(const std::string& name) {
  const JsonValue answer = AskJson("tap " + name);
  const JsonValue* ok = answer.Find("ok");
  return ok && ok->AsBool();
}

void Touches::Steer(float degrees) {
  const std::optional<ShownRect> stick = Widget("MoveStick");
  if (!stick) return;
  // Finger 1 goes down once and later calls only drag it; nothing in this class lifts it.
  if (!_steering) _ask("down 1 " + Middle(*stick));
  _steering = true;
  _ask("move 1 " + Point(*stick, degrees, 90.0f));
}

void Touches::Aim(float degrees) {
  const std::optional<ShownRect> stick = Widget("AimStick");
  if (!stick) return;
  _ask("down 2 " + Middle(*stick));
  _ask("move 2 " + Point(*stick, degrees, 70.0f));
}

void Touches::Fire(float degrees, double seconds) {
  Aim(degrees);
  // The game runs on with the stick still held; lifting finger 2 afterwards is what fires.
  _ask(fmt::format("wait {:.2f}", seconds));
  LetGo();
}

int Touches::Robots() {
  const JsonValue answer = AskJson("robots");
  const JsonValue* robots = answer.Find("robots");
  return robots ? static_cast<int>(robots->Items().size()) : 0;
}

}  // namespace Gearvolt
