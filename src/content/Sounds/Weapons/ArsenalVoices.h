#pragma once
/// The voices of the mortar, the lightning, the bat and the glove: a hiss and a crump, a rising
/// hum and a crackle, a whoosh and a crack, a whoosh and a thud. Clips are made once and shared.

#include <memory>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/Synth/Voice.h"

namespace Gearvolt {

/// A static class.
class ArsenalVoices {
 public:
  ArsenalVoices() = delete;

  /// The pods locking on: two rising beeps.
  static Voice MortarAim();
  /// A missile leaving its tube: a hiss that climbs.
  static Voice MissileLaunch();
  /// A missile landing: a dull crump with a rattle of debris.
  static Voice MissileBlast();
  /// The coils charging: a hum that climbs and buzzes.
  static Voice LightningCharge();
  /// The bolts: a sharp crackle with a ringing zap.
  static Voice LightningZap();
  /// The bat cutting the air.
  static Voice BatSwing();
  /// The bat striking metal: a bright crack with a knock under it.
  static Voice BatHit();
  /// A glove snapping out on its piston.
  static Voice GloveSwing();
  /// A glove landing: a padded thud with a metal clank.
  static Voice GloveHit();

  static std::shared_ptr<AudioClip> MortarAimClip();
  static std::shared_ptr<AudioClip> MissileLaunchClip();
  static std::shared_ptr<AudioClip> MissileBlastClip();
  static std::shared_ptr<AudioClip> LightningChargeClip();
  static std::shared_ptr<AudioClip> LightningZapClip();
  static std::shared_ptr<AudioClip> BatSwingClip();
  static std::shared_ptr<AudioClip> BatHitClip();
  static std::shared_ptr<AudioClip> GloveSwingClip();
  static std::shared_ptr<AudioClip> GloveHitClip();
};

}  // namespace Gearvolt
