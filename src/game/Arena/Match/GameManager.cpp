/*
 * Drives a match through routines: a countdown, a round clock, then a wrap-up. StartGame and
 * PlayStartOnClient both lead to BeginCountdown, so the peers play the same opening, but only the
 * server goes on to CountdownRound. That loop reads the stopwatch and broadcasts the time, which
 * comes back through OnClientTime as the clock shown. Game over takes the same road through a
 * client call, and WrapUp then restores the state for another match before it shuts the network
 * down.
 */
#include "game/Arena/Match/GameManager.h"

#include <algorithm>
#include <cmath>

#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/PlayerManager.h"
#include "game/Data/Database.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Feedback/HapticManager.h"
#include "game/Feedback/Settings.h"
#include "platform/Core/Log.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

namespace {

/// Minutes below 60 and seconds below 60 of the remaining time. Whole seconds are counted up,
/// so a tick that resumes a frame after its second still shows one second less than the last,
/// and any time at or below zero shows 0:0.
struct ClockParts {
  int Minutes;
  int Seconds;
};

ClockParts PartsOf(double seconds) {
  // Rounding up hides a late tick: in a 120-second round, a tick at 1.02 seconds leaves 118.98,
  // which becomes 119 and shows 1:59, where rounding down would show 1:58.
  const auto whole = std::max(0LL, static_cast<long long>(std::ceil(seconds)));
  return {static_cast<int>((whole / 60) % 60), static_cast<int>(whole % 60)};
}

}  // namespace

void GameManager::Awake() {
  TakeInstance();
  MatchRoom::Of(GetWorld()).Game = this;
  _timer = Stopwatch(GetWorld());
  Listen(GameplayEvents::OnLocalPlayerRespawn, std::function<void()>([this] { OnLocalPlayerSpawn.Invoke(); }));
  Listen(GameplayEvents::OnLocalPlayerDead, std::function<void()>([this] { OnLocalPlayerDead.Invoke(); }));
  Listen(GameplayEvents::OnLocalPlayerTakeDamage, std::function<void()>([this] { OnLocalPlayerTakeDamage.Invoke(); }));
  Listen(GameplayEvents::OnLocalPlayerDealDamage, std::function<void()>([this] { OnLocalPlayerDealDamage.Invoke(); }));
  Listen(GameplayEvents::OnSomeoneEnterPortal, &GameManager::OnPortal);
  Listen(GameplayEvents::OnAllPlayersSpawned, std::function<void()>([this] { _onCharacterSpawned.Invoke(); }));
}

void GameManager::Start() {
  if (!_gameManagerSO && Database::Instance) _gameManagerSO = Database::Instance->GameManager_SO;
  _totalGameSeconds = ConfiguredSeconds();
  if (AudioSource* begin = _sfxCountdownBegin.Get()) _beginVolume = begin->Volume();
  if (AudioSource* end = _sfxCountdownEnd.Get()) _endVolume = end->Volume();
}

int GameManager::ConfiguredSeconds() const {
  // Without an asset the length is 0, so the round's first tick already shows 0:0 and game over
  // follows half a second later. Two minutes and 30 seconds give 150.
  if (!_gameManagerSO) return 0;
  return _gameManagerSO->RoundTimeMinute * 60 + _gameManagerSO->RoundTimeSecond;
}

void GameManager::StartGame() {
  // The stopwatch starts only at "FIGHT", so this first push shows the full round length during
  // the countdown.
  _remainingSeconds = _totalGameSeconds - _timer.Elapsed();
  BeginCountdown();
  PushRemainingTime();
}

void GameManager::PlayStartOnClient() {
  if (!IsServer()) BeginCountdown();
}

void GameManager::BeginCountdown() {
  // Cleared because StartTimer makes the label opaque a second before "3", which would bring back
  // the last text of an earlier match.
  if (Label* label = _txtRoundBeginCountdown.Get()) label->Text.clear();
  GameEvents::OnGameStarted.Raise();
  StartRoutine(StartTimer());
  // From the sources' own volumes each time, so that a second match is not quieter than the first.
  if (AudioSource* begin = _sfxCountdownBegin.Get()) begin->SetVolume(_beginVolume * Settings::SFX_Volume);
  if (AudioSource* end = _sfxCountdownEnd.Get()) end->SetVolume(_endVolume * Settings::SFX_Volume);
}

void GameManager::SetIsGameStarted(bool started) {
  _isGameStarted = started;
  // Raised only on the way in; WrapUp clears the field directly and raises nothing here.
  if (started) OnRoundStarted.Raise();
}

void GameManager::ShowCountdown(const std::string& text) {
  Label* label = _txtRoundBeginCountdown.Get();
  if (!label) return;
  Transform& box = label->GetTransform();
  // A scale tween still running from the previous text would overwrite the reset to 0.8 and fight
  // the new one.
  Tweens::Kill(box);
  box.SetLocalScale(Vector3(0.8f));
  label->Text = text;
  Tweens::Scale(box, 1.0f, _roundBeginTxtScaleDuration);
}

Routine GameManager::StartTimer() {
  // Undoes the fade to zero that ended the previous countdown. With one second before "3" and one
  // after each number, "FIGHT" comes about four seconds after the start.
  if (Label* label = _txtRoundBeginCountdown.Get()) label->Tint.A = 1.0f;
  co_await Seconds(1.0f);
  for (int i = 0; i < 3; ++i) {
    HapticManager::LightFeedback();
    ShowCountdown(std::to_string(3 - i));
    if (AudioSource* begin = _sfxCountdownBegin.Get()) begin->Play();
    co_await Seconds(1.0f);
  }
  ShowCountdown("FIGHT");
  if (AudioSource* end = _sfxCountdownEnd.Get()) end->Play();
  // The stopwatch must run before the round loop starts, since the loop takes the remaining time
  // from it.
  _timer.Start();
  StartRoundTime();
  SetIsGameStarted(true);
  NetworkIdentity::OnGameStartCountdownEnd.Raise();
  co_await Seconds(0.45f);
  if (Label* label = _txtRoundBeginCountdown.Get()) {
    Tweens::Fade(
        *label, [label] { return label->Tint.A; }, [label](float a) { label->Tint.A = a; }, 0.0f, 1.0f);
  }
}

void GameManager::StartRoundTime() {
  if (IsServer()) StartRoutine(CountdownRound());
}

Routine GameManager::CountdownRound() {
  while (!_isNormalRoundTimeEnded) {
    // Worked out afresh from the stopwatch rather than lowered by one, so late wake-ups do not add
    // up over the round.
    _remainingSeconds = _totalGameSeconds - _timer.Elapsed();
    PushRemainingTime();
    if (_remainingSeconds > 0) {
      co_await Seconds(1.0f);
      continue;
    }
    co_await Seconds(0.5f);
    // Ends the loop after the last wait. That wait is one second, while WrapUp clears the flag no
    // sooner than four seconds after game over, so the loop has left before it could read false
    // again.
    _isNormalRoundTimeEnded = true;
    if (IsServer()) InvokeGameOver();
    co_await Seconds(1.0f);
  }
}

void GameManager::PushRemainingTime() {
  // A server that is no client never hears its own server call, so it broadcasts directly.
  const ClockParts parts = PartsOf(_remainingSeconds);
  if (IsServer()) {
    UpdateServerTimeClientRpc(parts.Minutes, parts.Seconds);
  } else {
    UpdateServerTimeServerRpc(parts.Minutes, parts.Seconds);
  }
}

void GameManager::OnServerTime(int minutes, int seconds) { UpdateServerTimeClientRpc(minutes, seconds); }

void GameManager::OnClientTime(int minutes, int seconds) {
  _clockMinutes = minutes;
  _clockSeconds = seconds;
  GameplayEvents::OnRoundCountdownChanged.Raise(minutes, seconds);
}

void GameManager::InvokeGameOver() { GameOverClientRpc(); }

void GameManager::GameOver() {
  _isWrappingUp = true;
  GameEvents::OnGameOver.Raise();
  StartRoutine(WrapUp());
}

Routine GameManager::WrapUp() {
  co_await Seconds(4.0f);
  // Listeners run while the round still counts as started and wrapping up; the fields are reset
  // only afterwards. The shutdown and the stopping of routines stay last, so the state is ready
  // for the next match by then.
  OnGameOver.Invoke();
  _isGameStarted = false;
  _totalGameSeconds = ConfiguredSeconds();
  _isNormalRoundTimeEnded = false;
  _timer.Reset();
  _isWrappingUp = false;
  if (NetworkManager* manager = Manager()) manager->Shutdown();
  StopAllRoutines();
}

std::vector<IDamageable*> GameManager::GetAlivePlayers() const {
  std::vector<IDamageable*> others = PlayerManager::AlivePlayers(GetWorld());
  // Narrowed to int because robots carry their unique id as an int; the robot with this id is
  // dropped from the list.
  const auto local = static_cast<int>(LocalClientId());
  std::erase_if(others, [local](const IDamageable* robot) { return robot->UniqueId() == local; });
  return others;
}

void GameManager::SetDeathCamState(bool isActive) {
  if (!_isGameStarted) return;
  if (SceneObject* camera = _deathCamera.Get()) camera->SetActive(isActive);
}

void GameManager::OnPortal() {
  AudioSource* portal = _portalSFX.Get();
  if (portal && portal->Clip()) portal->PlayOneShot(portal->Clip(), Settings::SFX_Volume);
}

}  // namespace Gearvolt
