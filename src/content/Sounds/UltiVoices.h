#pragma once
/// The ultis' voices: each super attack is known by ear alone, and all of them sound bigger
/// than any weapon's shot. Clips are made once, on first play, and shared.

#include <memory>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/Synth/Voice.h"

namespace Gearvolt {

/// A static class.
class UltiVoices {
 public:
  UltiVoices() = delete;

  /// A rising, brassy whine as the twin shells are loaded.
  static Voice CannonWindUp();
  /// A shell bursting wide: a deep double boom with a crackling tail.
  static Voice ShellBurst();
  /// The bat cutting the air round and round.
  static Voice BatWhoosh();
  /// A solid wooden clonk as the spin strikes.
  static Voice BatHit();
  /// A growling, saw-edged roar.
  static Voice BoxerRoar();
  /// A heavy glove slamming into the other.
  static Voice GloveSlam();
  /// Flames catching with a breathy rush.
  static Voice FlameRush();
  /// A falling whistle.
  static Voice BombWhistle();
  /// The great blast: a sub drop, a roaring wash of noise and a long echo.
  static Voice AtomBlast();
  /// A buzzing, crackling beam, held for as long as it fires.
  static Voice TeslaBeam();
  /// Bolts driving home and a motor spinning up.
  static Voice TurretDeploy();
  /// The turret's short, hard pop.
  static Voice TurretShot();
  /// A bright two-note chime: the ulti is charged.
  static Voice UltiReady();

  static std::shared_ptr<AudioClip> CannonWindUpClip();
  static std::shared_ptr<AudioClip> ShellBurstClip();
  static std::shared_ptr<AudioClip> BatWhooshClip();
  static std::shared_ptr<AudioClip> BatHitClip();
  static std::shared_ptr<AudioClip> BoxerRoarClip();
  static std::shared_ptr<AudioClip> GloveSlamClip();
  static std::shared_ptr<AudioClip> FlameRushClip();
  static std::shared_ptr<AudioClip> BombWhistleClip();
  static std::shared_ptr<AudioClip> AtomBlastClip();
  static std::shared_ptr<AudioClip> TeslaBeamClip();
  static std::shared_ptr<AudioClip> TurretDeployClip();
  static std::shared_ptr<AudioClip> TurretShotClip();
  static std::shared_ptr<AudioClip> UltiReadyClip();
};

}  // namespace Gearvolt
