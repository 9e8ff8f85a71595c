#pragma once
/// Rewarded video ads of the game's own: short clips that the game draws full-screen. The
/// service keeps loaded ads ready; the interface provides the presenter that shows one.

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

#include "platform/Core/Event.h"
#include "platform/Core/Pending.h"

namespace Gearvolt {

struct AdClip {
  std::string Id;
  float Seconds = 5.0f;
};
BOOST_DESCRIBE_STRUCT(AdClip, (), (Id, Seconds))

struct AdClosed {
  /// Watched to the end rather than closed early.
  bool Completed = false;
};
BOOST_DESCRIBE_STRUCT(AdClosed, (), (Completed))

/// Shows `clip` full-screen and completes `closed` when the player leaves it.
using AdPresenter = std::function<void(const AdClip& clip, Pending<AdClosed> closed)>;

class RewardedAds {
 public:
  virtual ~RewardedAds() = default;

  virtual Pending<> Initialize() = 0;
  /// Adds one ad to the ready pool; raises Loaded when it is there.
  virtual Pending<> Load() = 0;
  [[nodiscard]] virtual int ReadyCount() const = 0;
  [[nodiscard]] bool IsReady() const { return ReadyCount() > 0; }
  virtual void SetPresenter(AdPresenter presenter) = 0;
  /// Shows the oldest ready ad and answers how it was closed; fails at once with none ready.
  virtual Pending<AdClosed> Show() = 0;

  Event<> Loaded;
};

}  // namespace Gearvolt
