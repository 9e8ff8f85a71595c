#pragma once
/// The sounds that mark moments of a match and the hangar: kills, streaks, first blood, a
/// purchase, and the jingles of victory and defeat. Each clip is made the first time it plays.

#include <memory>
#include <vector>

#include "platform/Audio/AudioClip.h"

namespace Gearvolt {

/// A static class.
class MatchCallouts {
 public:
  MatchCallouts() = delete;

  /// A few takes of the kill sound, so a run of kills never sounds mechanical.
  static std::vector<std::shared_ptr<AudioClip>> Kills();
  static std::shared_ptr<AudioClip> FirstBlood();
  /// The callout of the `rank`th streak (0 for the first), each higher and brighter.
  static std::shared_ptr<AudioClip> Streak(int rank);
  static std::shared_ptr<AudioClip> Purchase();
  static std::shared_ptr<AudioClip> Victory();
  static std::shared_ptr<AudioClip> Defeat();
};

}  // namespace Gearvolt
