#pragma once
/// Plays the platform's mix through the page's audio context. The browser asks for sound as it
/// plays, between frames on the game's own thread; until a first touch lets the context run,
/// the mix keeps time in silence.

namespace Gearvolt {

class World;

class PageSound {
 public:
  PageSound();
  ~PageSound();
  PageSound(const PageSound&) = delete;
  PageSound& operator=(const PageSound&) = delete;

  /// Lets time pass in silence while the context is not running; a system of `world`'s frame.
  int AddTo(World& world);
  [[nodiscard]] static bool Running();

 private:
  double _silentFrames = 0.0;
};

}  // namespace Gearvolt
