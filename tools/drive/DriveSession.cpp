/*
 * Turns one command line into one JSON answer. Answer parses the line, Run picks the handler by
 * verb, and each handler ends in Ok or Fail. Input verbs push events and then run frames through
 * Step, so the game has reacted before the answer is returned. Step and the quit verb share
 * _finished, which also cuts a running wait short.
 */
#include "DriveSession.h"

#include <chrono>
#include <cmath>

#include "DriveRobots.h"
#include "platform/Json/JsonValue.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {
namespace {

// The answer's members are added beside "ok"; the default empty object gives just {"ok":true}.
std::string Ok(JsonValue answer = JsonValue::Object()) {
  JsonValue line = JsonValue::Object();
  line.Add("ok", JsonValue::Bool(true));
  for (const JsonMember& member : answer.Members()) line.Add(member.Key, member.Value);
  return JsonText::Write(line);
}

std::string Fail(const std::string& error) {
  JsonValue line = JsonValue::Object();
  line.Add("ok", JsonValue::Bool(false));
  line.Add("error", JsonValue::String(error));
  return JsonText::Write(line);
}

// Halves round away from zero: 10.5 becomes 11 and -10.5 becomes -11.
JsonValue Pixels(float value) { return JsonValue::Integer(static_cast<std::int64_t>(std::lround(value))); }

}  // namespace

std::string DriveSession::Answer(std::string_view line) {
  DriveParse parsed = DriveScript::Parse(line);
  if (!parsed.Command) return Fail(parsed.Error);
  return Run(*parsed.Command);
}

std::string DriveSession::Run(const DriveCommand& command) {
  switch (command.Verb) {
    case DriveVerb::Wait:
      return Wait(command.Seconds);
    case DriveVerb::Screen:
      return Screen();
    case DriveVerb::Robots: {
      JsonValue answer = JsonValue::Object();
      answer.Add("robots", DriveRobots::Living(_world));
      return Ok(std::move(answer));
    }
    case DriveVerb::Tap:
      return Tap(command.Text);
    case DriveVerb::Down:
    case DriveVerb::Move:
    case DriveVerb::Up:
      return Pointer(command);
    case DriveVerb::Type:
      _ui.Input().Push(InputEvent::Type(command.Text));
      Step();
      return Ok();
    case DriveVerb::Screenshot:
      return Screenshot(command.Text);
    case DriveVerb::Quit:
      _finished = true;
      return Ok();
  }
  // Reached only by a verb without a case above, since each case returns.
  return Fail("unknown command");
}

void DriveSession::Step() {
  if (!_app.RunFrame()) _finished = true;
}

std::string DriveSession::Wait(double seconds) {
  if (_virtualTime) {
    // Rounded to the nearest whole frame: a time worth 2.4 frames runs 2, and less than half a
    // frame runs none.
    const long frames = std::lround(seconds / static_cast<double>(Application::VirtualFrame));
    for (long frame = 0; frame < frames && !_finished; ++frame) Step();
  } else {
    // The clock is read between frames, so the last frame may end past the deadline; zero seconds
    // runs no frame.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && !_finished) Step();
  }
  return Ok();
}

std::string DriveSession::Screen() {
  // No frame runs in this command, so the layout is brought up to date here before the boxes are
  // read.
  _ui.Layout();
  JsonValue scenes = JsonValue::Array();
  for (const Scene& scene : _world.Scenes().Loaded()) scenes.Append(JsonValue::String(scene.Name));
  JsonValue widgets = JsonValue::Array();
  for (const WidgetInfo& info : _ui.Shown()) {
    JsonValue widget = JsonValue::Object();
    widget.Add("name", JsonValue::String(info.Name));
    widget.Add("text", JsonValue::String(info.Text));
    JsonValue rect = JsonValue::Array();
    for (float value : {info.Box.X, info.Box.Y, info.Box.Width, info.Box.Height}) rect.Append(Pixels(value));
    widget.Add("rect", std::move(rect));
    widget.Add("interactable", JsonValue::Bool(info.Interactable));
    widgets.Append(std::move(widget));
  }
  JsonValue answer = JsonValue::Object();
  answer.Add("scenes", std::move(scenes));
  answer.Add("widgets", std::move(widgets));
  return Ok(std::move(answer));
}

std::string DriveSession::Tap(const std::string& name) {
  std::string why;
  const std::optional<Vector2> point = _ui.TapPoint(name, &why);
  if (!point) return Fail(why);
  // A finger that is not held, so that a tap can happen while a scripted Down keeps another finger
  // pressed.
  const int finger = FreeFinger();
  _ui.Input().Push(InputEvent::Down(finger, *point));
  // Press and release get a frame each, so the game sees the finger down before it sees it lifted.
  Step();
  _ui.Input().Push(InputEvent::Up(finger, *point));
  Step();
  return Ok();
}

std::string DriveSession::Pointer(const DriveCommand& command) {
  // Down needs a free finger, Move and Up a held one. A command that breaks this pushes nothing
  // and runs no frame.
  const bool held = _ui.Input().Fingers().count(command.Finger) != 0;
  if (command.Verb == DriveVerb::Down && held) return Fail("finger " + std::to_string(command.Finger) + " is down");
  if (command.Verb != DriveVerb::Down && !held) {
    return Fail("finger " + std::to_string(command.Finger) + " is not down");
  }
  if (command.Verb == DriveVerb::Down) _ui.Input().Push(InputEvent::Down(command.Finger, command.At));
  if (command.Verb == DriveVerb::Move) _ui.Input().Push(InputEvent::Move(command.Finger, command.At));
  if (command.Verb == DriveVerb::Up) {
    // The finger lifts where it was last, whatever position the command carries. The held check
    // above guarantees that at() finds it.
    _ui.Input().Push(InputEvent::Up(command.Finger, _ui.Input().Fingers().at(command.Finger).Position));
  }
  Step();
  return Ok();
}

std::string DriveSession::Screenshot(const std::string& file) {
  if (!_app.Screenshot(file)) return Fail("cannot write " + file);
  JsonValue answer = JsonValue::Object();
  answer.Add("file", JsonValue::String(file));
  return Ok(std::move(answer));
}

int DriveSession::FreeFinger() const {
  // Counting starts at 1, so finger 0 is never chosen; with 1 and 2 held the result is 3.
  int finger = 1;
  while (_ui.Input().Fingers().count(finger) != 0) ++finger;
  return finger;
}

}  // namespace Gearvolt
