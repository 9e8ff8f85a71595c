#pragma once
/// The one way in for input. Devices and scripts push events; each frame the door hands the due
/// ones, in order, to whoever listens, and keeps the state they imply: the fingers on the screen
/// and the keys held. Recording what came through and pushing it again replays it exactly.

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "platform/Core/Event.h"
#include "platform/Input/InputEvent.h"

namespace Gearvolt {

/// A finger on the screen.
struct Finger {
  int Id = 0;
  Vector2 Start{0.0f};
  Vector2 Position{0.0f};
  double StartTime = 0.0;
};

class InputDoor {
 public:
  /// Queues an event; one without a time is stamped with the clock as it stands.
  void Push(InputEvent event);
  /// Queues a recording so that it replays from now on, with its original spacing.
  void Replay(const std::vector<InputEvent>& recording);

  /// Advances the clock and delivers every event due by then, in time order.
  void Deliver(double now);
  /// Whether Deliver(now) would hand anything over.
  [[nodiscard]] bool Due(double now) const { return !_queue.empty() && _queue.front().Time <= std::max(_now, now); }
  [[nodiscard]] double Now() const { return _now; }

  /// Every event delivered so far, with the time it was delivered.
  void SetRecording(bool on) { _recording = on; }
  [[nodiscard]] const std::vector<InputEvent>& Recorded() const { return _recorded; }

  [[nodiscard]] const std::map<int, Finger>& Fingers() const { return _fingers; }
  [[nodiscard]] bool Held(Key key) const { return _keys[static_cast<std::size_t>(key)]; }
  /// WASD or the arrow keys as a move value: +X right, +Y forward, length at most 1.
  [[nodiscard]] Vector2 MoveKeys() const;

  /// Every delivered event, after the door has updated its own state; mouse events arrive as
  /// finger 0 events.
  Event<const InputEvent&> Delivered;
  Event<const Finger&> FingerDown;
  Event<const Finger&> FingerUp;

 private:
  void Apply(InputEvent event);
  void ReleaseEverything(double time);

  std::vector<InputEvent> _queue;  // sorted by time, ties in push order
  std::vector<InputEvent> _recorded;
  std::map<int, Finger> _fingers;
  std::array<bool, static_cast<std::size_t>(Key::Count)> _keys{};
  double _now = 0.0;
  bool _recording = false;
};

}  // namespace Gearvolt
