/*
 * Scales the listed sources by the player's volume settings and plays single sounds in answer to
 * game events or direct calls. AudioManager records each source's starting volume in Awake, and
 * each settings change multiplies that record rather than the current volume. GlobalAudioManager
 * separately controls the listener and the background music.
 */
#include "game/Feedback/AudioManager.h"

#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Events/HangarEvents.h"
#include "game/Data/Events/UIEvents.h"
#include "game/Feedback/Settings.h"
#include "platform/Core/Log.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

void AudioManager::Awake() {
  KeepFirstInstance();
  Listen(Settings::OnDataChanged, &AudioManager::OnSettingsChanged);
  ListenWhileEnabled(GameplayEvents::OnLocalPlayerKillSomeone, &AudioManager::OnLocalPlayerKillSomeone);
  ListenWhileEnabled(HangarEvents::OnPurchased, &AudioManager::OnPurchased);
  for (const auto* list : {&_musics, &_SFX}) {
    for (const Handle<AudioSource>& source : *list) {
      if (!source) continue;
      // The map keeps the first entry, so a repeated source is logged and its recorded volume
      // stays as it was. If it stands in both lists, the effect volume wins, because that list is
      // scaled last.
      if (!_defaultAllSoundVolumes.emplace(source.Get(), source->Volume()).second) {
        Log::Error("AudioManager: {} is listed twice", source->Object().Name);
      }
    }
  }
}

void AudioManager::OnSettingsChanged(Data_Settings settings) {
  const auto scale = [this](const std::vector<Handle<AudioSource>>& sources, float volume) {
    for (const Handle<AudioSource>& source : sources) {
      // Empty handles and sources without a record are left alone. A source recorded at 0.5 goes
      // to 0.2 at setting 0.4 and back to 0.5 at setting 1; starting from the current volume would
      // lose the original.
      const auto recorded = source ? _defaultAllSoundVolumes.find(source.Get()) : _defaultAllSoundVolumes.end();
      if (recorded != _defaultAllSoundVolumes.end()) source->SetVolume(recorded->second * volume);
    }
  };
  scale(_musics, settings.MusicValue);
  scale(_SFX, settings.SFXValue);
}

void AudioManager::OnLocalPlayerKillSomeone(PlayerHealthHandler* /*victim*/) {
  // The empty check has to come before the draw, as there would be no valid index to pick.
  if (!_killSFX || _killSFXClips.empty()) return;
  // Relies on Range leaving out its upper bound: three clips must give 0, 1 or 2, since 3 would
  // index past the end.
  const int pick = GetWorld().Chance().Range(0, static_cast<int>(_killSFXClips.size()));
  _killSFX->PlayOneShot(_killSFXClips[static_cast<std::size_t>(pick)], Settings::SFX_Volume);
}

// Matches exact counts only, so 3 or 5 gives null and PlayKillStrikeSFX stays silent. The number
// in a field's name is not always the count that selects it: 4 picks _3KillSFX.
AudioSource* AudioManager::StreakSource(int streak) const {
  switch (streak) {
    case 2:
      return _2KillSFX.Get();
    case 4:
      return _3KillSFX.Get();
    case 7:
      return _6KillSFX.Get();
    case 10:
      return _9KillSFX.Get();
    case 13:
      return _12KillSFX.Get();
    default:
      return nullptr;
  }
}

void AudioManager::PlayKillStrikeSFX(int streak) {
  if (AudioSource* source = StreakSource(streak)) source->Play();
}

void AudioManager::PlayFirstBloodSFX() {
  if (_firstBloodSFX) _firstBloodSFX->Play();
}

void AudioManager::PlayGameEndSFX(bool isPlayerWon) {
  const Handle<AudioSource>& source = isPlayerWon ? _gameVictorySFX : _gameLooseSFX;
  if (source) source->Play();
}

void AudioManager::OnPurchased() {
  if (_purchaseSFX) _purchaseSFX->Play();
}

void GlobalAudioManager::Awake() {
  TakeInstance();
  SetAudioListenerState(true);
  ListenWhileEnabled(UIEvents::OnLuckyWheelStateChanged, &GlobalAudioManager::OnLuckyWheelStateChanged);
  // Kept for the component's life rather than for ever, so a reloaded menu never reaches a
  // music source that is gone.
  Listen(GameEvents::OnGameStarted, &GlobalAudioManager::OnGameStarted);
}

void GlobalAudioManager::SetAudioListenerState(bool on) {
  if (_audioListener) _audioListener->SetEnabled(on);
}

void GlobalAudioManager::OnLuckyWheelStateChanged(bool shown) {
  if (!_MusicBG) return;
  if (shown) {
    _MusicBG->Stop();
  } else {
    _MusicBG->Play();
  }
}

void GlobalAudioManager::OnGameStarted() {
  if (_MusicBG) _MusicBG->Stop();
}

}  // namespace Gearvolt
