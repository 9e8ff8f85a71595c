#pragma once
/// The game's shared sounds: every listed music and effect source follows the volume settings,
/// and the kill sound, streak and first-blood callouts, purchase and game-end sounds play here.

#include <map>
#include <memory>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

class PlayerHealthHandler;
struct Data_Settings;

struct AudioManagerDesign {
  Handle<AudioSource> _killSFX;
  /// One is drawn at random for each kill.
  std::vector<std::shared_ptr<AudioClip>> _killSFXClips;
  /// Scaled by the music volume; each source appears once across the two lists.
  std::vector<Handle<AudioSource>> _musics;
  /// Scaled by the sound-effect volume.
  std::vector<Handle<AudioSource>> _SFX;
  Handle<AudioSource> _purchaseSFX;
  Handle<AudioSource> _firstBloodSFX;
  Handle<AudioSource> _2KillSFX, _3KillSFX, _6KillSFX, _9KillSFX, _12KillSFX;
  Handle<AudioSource> _gameLooseSFX;
  Handle<AudioSource> _gameVictorySFX;
};

class AudioManager final : public Component, public Designed<AudioManagerDesign>, public Singleton<AudioManager> {
 public:
  /// Plays the callout of exactly this many kills without dying (2, 4, 7, 10, 13), if any.
  void PlayKillStrikeSFX(int streak);
  void PlayFirstBloodSFX();
  void PlayGameEndSFX(bool isPlayerWon);

 protected:
  void Awake() override;

 private:
  void OnSettingsChanged(Data_Settings settings);
  void OnLocalPlayerKillSomeone(PlayerHealthHandler* victim);
  void OnPurchased();
  [[nodiscard]] AudioSource* StreakSource(int streak) const;

  /// Each listed source's volume as the scene set it, so the settings never compound.
  std::map<const AudioSource*, float> _defaultAllSoundVolumes;
};

struct GlobalAudioManagerDesign {
  Handle<AudioListener> _audioListener;
  Handle<AudioSource> _MusicBG;
};

/// The listener and the menu music, which stops for a match and while the lucky wheel is open.
class GlobalAudioManager final : public Component,
                                 public Designed<GlobalAudioManagerDesign>,
                                 public Singleton<GlobalAudioManager> {
 public:
  void SetAudioListenerState(bool on);

 protected:
  void Awake() override;

 private:
  void OnLuckyWheelStateChanged(bool shown);
  void OnGameStarted();
};

}  // namespace Gearvolt
