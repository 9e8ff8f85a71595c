#pragma once
/// The world's playing tweens, advanced once a frame in the Tween stage.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Scene/World.h"
#include "platform/Tween/Tween.h"

namespace Gearvolt {

class TweenRunner final : public WorldExtension {
 public:
  explicit TweenRunner(World& world);
  ~TweenRunner() override;

  /// The runner of the world that `target`'s tweens play in.
  static TweenRunner& Of(World& world) { return world.Extension<TweenRunner>(); }

  Tween Play(TweenTarget target, std::unique_ptr<TweenTrack> track, float duration);
  /// Ends every tween of `target` and says how many there were.
  int Kill(TweenTarget target, bool complete = false);
  [[nodiscard]] int Count(TweenTarget target) const;
  [[nodiscard]] int Count() const;

 private:
  friend class Tween;

  struct State {
    std::unique_ptr<TweenTrack> Track;
    TweenTarget Target;
    float Duration;
    float Delay = 0.0f;
    float Elapsed = 0.0f;
    int Loops = 1;
    LoopType Loop = LoopType::Restart;
    Ease Shape = Ease::OutQuad;
    bool Unscaled = false;
    bool Begun = false;
    bool Ended = false;
    std::uint64_t MadeInFrame = 0;
    std::function<void()> Completed{};
  };
  struct Slot {
    std::uint32_t Generation = 1;
    std::unique_ptr<State> Tween;
  };

  State* Find(std::uint32_t index, std::uint32_t generation) const;
  void Advance();
  void Advance(State& state, float seconds);
  void ApplyAt(State& state, float elapsed);
  void Finish(State& state, bool complete);
  void Release();

  World& _world;
  std::vector<Slot> _slots;
  std::vector<std::uint32_t> _free;
  int _systemId;
  int _busy = 0;
};

}  // namespace Gearvolt
