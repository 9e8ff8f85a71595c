#pragma once
/// The voices of the five items, the mine's blast and the two pick-ups: each told apart by ear.
/// Clips are made once, on first play, and shared.

#include <memory>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/Synth/Voice.h"

namespace Gearvolt {

/// A static class.
class EquipmentVoices {
 public:
  EquipmentVoices() = delete;

  /// A soft rising chord with a bubbling hiss: the medical tank opens.
  static Voice Heal();
  /// A rocket cough and a whoosh that climbs: the boosters light.
  static Voice Dash();
  /// A deep hum that blooms into a glassy ring: the dish raises its dome.
  static Voice Shield();
  /// A charging whine that snaps into a buzz: the power cell floods the gun.
  static Voice Boost();
  /// A clank and a short armed beep: a mine drops from the rack.
  static Voice MineDrop();
  /// A sharp crack over a heavy rumble.
  static Voice MineBlast();
  /// A crackling whoosh with a bright top: a fire pick-up taken.
  static Voice BurnPickUp();
  /// A glassy falling sparkle: an ice pick-up taken.
  static Voice FrostPickUp();

  static std::shared_ptr<AudioClip> HealClip();
  static std::shared_ptr<AudioClip> DashClip();
  static std::shared_ptr<AudioClip> ShieldClip();
  static std::shared_ptr<AudioClip> BoostClip();
  static std::shared_ptr<AudioClip> MineDropClip();
  static std::shared_ptr<AudioClip> MineBlastClip();
  static std::shared_ptr<AudioClip> BurnPickUpClip();
  static std::shared_ptr<AudioClip> FrostPickUpClip();
};

}  // namespace Gearvolt
