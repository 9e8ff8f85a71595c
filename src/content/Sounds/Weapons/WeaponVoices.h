#pragma once
/// The voices of the cannon and the minigun: a deep boom against a dry rattle, so that each is
/// known by ear alone. Clips are made once and shared.

#include <memory>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/Synth/Voice.h"

namespace Gearvolt {

/// A static class.
class WeaponVoices {
 public:
  WeaponVoices() = delete;

  /// A heavy thump with a barking crack and a short echo off the arena.
  static Voice CannonShot();
  /// A ball cutting the air.
  static Voice CannonFlight();
  /// A ball bursting: rumble, crackle and a sub punch.
  static Voice CannonBlast();
  /// One bright, clipped round of a burst.
  static Voice MinigunShot();
  /// One turn of the barrels' motor: a buzzing whine.
  static Voice MinigunWhirr();
  /// A bullet pinging off metal.
  static Voice BulletHit();
  /// A charge locking into place: two quick metal clicks.
  static Voice Reload();

  static std::shared_ptr<AudioClip> CannonShotClip();
  static std::shared_ptr<AudioClip> CannonFlightClip();
  static std::shared_ptr<AudioClip> CannonBlastClip();
  static std::shared_ptr<AudioClip> MinigunShotClip();
  static std::shared_ptr<AudioClip> MinigunWhirrClip();
  static std::shared_ptr<AudioClip> BulletHitClip();
  static std::shared_ptr<AudioClip> ReloadClip();
};

}  // namespace Gearvolt
