#pragma once
/// Measures real time on the world's unscaled clock, so that a scripted run measures its own
/// virtual time.

#include "platform/Scene/World.h"

namespace Gearvolt {

class Stopwatch {
 public:
  /// On the current world's clock; stopped, at zero.
  Stopwatch() : Stopwatch(World::Current()) {}
  explicit Stopwatch(const World& world) : _time(&world.Time()) {}

  void Start() {
    if (_running) return;
    _running = true;
    _since = _time->UnscaledTime;
  }
  void Stop() {
    if (!_running) return;
    _banked += _time->UnscaledTime - _since;
    _running = false;
  }
  /// Stops and returns to zero.
  void Reset() {
    _running = false;
    _banked = 0.0;
  }
  void Restart() {
    Reset();
    Start();
  }
  [[nodiscard]] bool Running() const { return _running; }
  /// Seconds measured so far, across every start and stop since the last reset.
  [[nodiscard]] double Elapsed() const { return _banked + (_running ? _time->UnscaledTime - _since : 0.0); }

 private:
  const FrameTime* _time;
  double _since = 0.0;
  double _banked = 0.0;
  bool _running = false;
};

}  // namespace Gearvolt
