#pragma once
/// Runs one match from the opening countdown to the clean-up after game over. The server counts
/// "3", "2", "1", "FIGHT", then the round clock, which it pushes to every client once a second;
/// when the clock runs out every client hears game over and wraps up four seconds later.

#include <string>
#include <vector>

#include "game/Data/Enums.h"
#include "game/Data/Interfaces.h"
#include "game/Data/Scriptable/Utilities/GameManager_SO.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Event.h"
#include "platform/Core/EventList.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"
#include "platform/Scene/Stopwatch.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

/// The manager's scene values; every handle may be empty (a server shows and plays nothing).
struct GameManagerDesign {
  Handle<Label> _txtRoundBeginCountdown;
  float _roundBeginTxtScaleDuration = 0.35f;
  Handle<AudioSource> _portalSFX;
  Handle<AudioSource> _sfxCountdownBegin;
  Handle<AudioSource> _sfxCountdownEnd;
  /// The round length; the data hub's asset when none is given.
  const GameManager_SO* _gameManagerSO = nullptr;
};

class GameManager final : public NetworkBehaviour, public Designed<GameManagerDesign>, public Singleton<GameManager> {
 public:
  static inline Event<> OnRoundStarted;

  EventList<> OnGameStart;
  EventList<> OnGameOver;
  EventList<> OnLocalPlayerSpawn;
  EventList<> OnLocalPlayerDead;
  EventList<> OnLocalPlayerTakeDamage;
  EventList<> OnLocalPlayerDealDamage;
  EventList<> _onCharacterSpawned;

  /// Written by the local robot when it spawns.
  Teams LocalPlayerTeam = Teams::TeamA;

  ServerRpc<int, int> UpdateServerTimeServerRpc{this, "UpdateServerTimeServerRpc", &GameManager::OnServerTime};
  ClientRpc<int, int> UpdateServerTimeClientRpc{this, "UpdateServerTimeClientRpc", &GameManager::OnClientTime};
  ClientRpc<> GameOverClientRpc{this, "GameOverClientRpc", &GameManager::GameOver};

  /// Server: the countdown, then the round.
  void StartGame();
  /// A client of a dedicated server: the countdown and "FIGHT" that the server has begun.
  void PlayStartOnClient();
  [[nodiscard]] bool IsGameStarted() const { return _isGameStarted; }
  void SetIsGameStarted(bool started);
  /// Runs on each client when the server calls game over.
  void GameOver();

  /// The live robots other than this peer's own, in the order they spawned.
  [[nodiscard]] std::vector<IDamageable*> GetAlivePlayers() const;

  /// The camera object that the death look switches on; handed over by the camera's room.
  void SetDeathCamera(Handle<SceneObject> camera) { _deathCamera = camera; }
  /// Only while a round runs.
  void SetDeathCamState(bool isActive);

  /// The clock as this peer last heard it.
  [[nodiscard]] int ClockMinutes() const { return _clockMinutes; }
  [[nodiscard]] int ClockSeconds() const { return _clockSeconds; }
  /// Game over was heard and the wrap-up has not ended.
  [[nodiscard]] bool IsWrappingUp() const { return _isWrappingUp; }
  /// The round length as configured.
  [[nodiscard]] int TotalGameSeconds() const { return _totalGameSeconds; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BeginCountdown();
  Routine StartTimer();
  void ShowCountdown(const std::string& text);
  Routine CountdownRound();
  Routine WrapUp();
  void StartRoundTime();
  /// The remaining time, pushed to every client (the host included).
  void PushRemainingTime();
  void InvokeGameOver();
  void OnServerTime(int minutes, int seconds);
  void OnClientTime(int minutes, int seconds);
  void OnPortal();
  int ConfiguredSeconds() const;

  Stopwatch _timer{World::Current()};  // re-bound to this world in Awake
  double _remainingSeconds = 0.0;
  int _totalGameSeconds = 0;
  bool _isNormalRoundTimeEnded = false;
  bool _isGameStarted = false;
  bool _isWrappingUp = false;
  int _clockMinutes = 0;
  int _clockSeconds = 0;
  float _beginVolume = 1.0f;
  float _endVolume = 1.0f;
  Handle<SceneObject> _deathCamera;
};

}  // namespace Gearvolt
