#pragma once
/// The game's own rewarded videos: a few seconds of robots in a little studio with a caption,
/// drawn over everything with a countdown and a close key. Watching to the end completes the
/// ad; the close key leaves it early.

#include "platform/Scene/World.h"
#include "platform/Services/RewardedAds.h"

namespace Gearvolt {

/// A static class.
class AdScreen {
 public:
  AdScreen() = delete;

  /// Shows each clip in `world`, kept across scene loads until it closes.
  static AdPresenter Presenter(World& world);
  /// Builds one clip's screen and stage at once; the presenter's work.
  static SceneObject& Show(World& world, const AdClip& clip, Pending<AdClosed> closed);
};

}  // namespace Gearvolt
