/*
 * Holds input events in a queue sorted by time and, on each Deliver, applies the due ones to the
 * finger and key state before raising them to listeners. Mouse events become finger 0 only after
 * recording, so a replayed recording goes through the same conversion again. Losing focus is
 * turned into a cancel for each finger and a release for each key, sent through the same Apply as
 * device events.
 */
#include "platform/Input/InputDoor.h"

#include <algorithm>

namespace Gearvolt {
namespace {

/// The mouse as finger 0; everything else as it came.
InputEvent AsTouch(InputEvent event) {
  switch (event.Kind) {
    case InputKind::MouseDown:
      event.Kind = InputKind::FingerDown;
      break;
    case InputKind::MouseMove:
      event.Kind = InputKind::FingerMove;
      break;
    case InputKind::MouseUp:
      event.Kind = InputKind::FingerUp;
      break;
    default:
      return event;
  }
  event.Finger = 0;
  return event;
}

}  // namespace

void InputDoor::Push(InputEvent event) {
  // The stamp is the clock of the last Deliver, so the event is due at the next one.
  if (event.Time < 0.0) event.Time = _now;
  // upper_bound finds the place after equal times, which keeps ties in push order: a new 2 in 1,
  // 2, 2, 3 goes in before the 3.
  const auto at = std::upper_bound(_queue.begin(), _queue.end(), event.Time,
                                   [](double time, const InputEvent& queued) { return time < queued.Time; });
  _queue.insert(at, std::move(event));
}

void InputDoor::Replay(const std::vector<InputEvent>& recording) {
  if (recording.empty()) return;
  // With the clock at 10 and a first event at 4 the shift is 6, so an event recorded at 4.5
  // replays at 10.5.
  const double shift = _now - recording.front().Time;
  for (InputEvent event : recording) {
    event.Time += shift;
    Push(std::move(event));
  }
}

void InputDoor::Deliver(double now) {
  // The clock never runs backwards, even if the caller passes an earlier time.
  _now = std::max(_now, now);
  std::size_t due = 0;
  while (due < _queue.size() && _queue[due].Time <= _now) ++due;
  // Due events leave the queue before any listener runs, so a listener may push more without
  // disturbing this loop; those wait for the next Deliver.
  std::vector<InputEvent> batch(std::make_move_iterator(_queue.begin()),
                                std::make_move_iterator(_queue.begin() + static_cast<std::ptrdiff_t>(due)));
  _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(due));
  for (InputEvent& event : batch) {
    // Cancels and releases made by a focus loss are not recorded, since replaying the FocusLost
    // event makes them again.
    if (_recording) _recorded.push_back(event);
    Apply(AsTouch(std::move(event)));
  }
}

void InputDoor::Apply(InputEvent event) {
  switch (event.Kind) {
    case InputKind::FingerDown: {
      if (_fingers.count(event.Finger)) return;  // a second down for a held finger is noise
      const Finger& finger = _fingers[event.Finger] = {event.Finger, event.Position, event.Position, event.Time};
      Delivered.Raise(event);
      FingerDown.Raise(finger);
      return;
    }
    case InputKind::FingerMove: {
      auto found = _fingers.find(event.Finger);
      if (found == _fingers.end()) return;  // hovering mouse
      found->second.Position = event.Position;
      Delivered.Raise(event);
      return;
    }
    case InputKind::FingerUp:
    case InputKind::FingerCancel: {
      auto found = _fingers.find(event.Finger);
      if (found == _fingers.end()) return;
      // Copied because the entry is erased before listeners run, so they no longer find this
      // finger in Fingers().
      Finger finger = found->second;
      // A cancel carries no position of its own, so it takes the finger's last known one.
      if (event.Kind == InputKind::FingerUp)
        finger.Position = event.Position;
      else
        event.Position = finger.Position;
      _fingers.erase(found);
      Delivered.Raise(event);
      FingerUp.Raise(finger);
      return;
    }
    case InputKind::KeyDown:
    case InputKind::KeyUp:
      _keys[static_cast<std::size_t>(event.Code)] = event.Kind == InputKind::KeyDown;
      Delivered.Raise(event);
      return;
    case InputKind::FocusLost:
      // Comes first, so that listeners to FocusLost find nothing held.
      ReleaseEverything(event.Time);
      Delivered.Raise(event);
      return;
    default:
      Delivered.Raise(event);
      return;
  }
}

void InputDoor::ReleaseEverything(double time) {
  // Each cancel erases the first finger, which is what ends the loop.
  while (!_fingers.empty()) {
    InputEvent cancel = InputEvent::Cancel(_fingers.begin()->first);
    // Apply does not stamp times as Push does, so the time is set here.
    cancel.Time = time;
    Apply(cancel);
  }
  for (std::size_t key = 0; key < _keys.size(); ++key) {
    if (!_keys[key]) continue;
    InputEvent release = InputEvent::Release(static_cast<Key>(key));
    release.Time = time;
    Apply(release);
  }
}

Vector2 InputDoor::MoveKeys() const {
  Vector2 move{0.0f};
  if (Held(Key::D) || Held(Key::Right)) move.x += 1.0f;
  if (Held(Key::A) || Held(Key::Left)) move.x -= 1.0f;
  if (Held(Key::W) || Held(Key::Up)) move.y += 1.0f;
  if (Held(Key::S) || Held(Key::Down)) move.y -= 1.0f;
  // Two keys give (1, 1), scaled to about (0.71, 0.71) so that diagonals are no faster; a zero
  // move skips the division by its length.
  return glm::length(move) > 1.0f ? glm::normalize(move) : move;
}

}  // namespace Gearvolt
