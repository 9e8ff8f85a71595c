#pragma once
/// Plays the platform's mix on the sound output. The main loop tops up the output's queue once
/// a frame, so the mix runs on the game's own thread. Without an output the game runs silent:
/// sources still move on in time, and no clip is ever made.

#include <vector>

namespace Gearvolt {

class World;

class AudioDevice {
 public:
  /// Seconds of sound kept queued ahead of the output: the latency, and the cover for a slow frame.
  static constexpr float QueueAhead = 0.05f;

  /// Opens the default output, or the output of `driver` when one is named.
  explicit AudioDevice(const char* driver = nullptr);
  /// Opens nothing: the mix keeps time in silence, as for scripted runs in virtual time.
  struct Silence {};
  explicit AudioDevice(Silence);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  [[nodiscard]] bool IsOpen() const { return _device != 0; }
  /// Fills the output's queue from the mix; with no output, lets `seconds` pass in silence.
  void Pump(float seconds);
  /// Pumps at the end of every frame of `world`; returns the system's id.
  int AddTo(World& world);
  /// Frames waiting in the output's queue.
  [[nodiscard]] int Queued() const;

 private:
  void Open(const char* driver);

  unsigned _device = 0;
  bool _sdlAudio = false;
  double _silentFrames = 0.0;
  std::vector<float> _block;
};

}  // namespace Gearvolt
