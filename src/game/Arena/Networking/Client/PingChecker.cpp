#include "game/Arena/Networking/Client/PingChecker.h"

#include <cmath>

#include "game/Data/Events/GameEvents.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

Color PingChecker::ColourOf(int milliseconds) {
  if (milliseconds < 60) return {0.0f, 1.0f, 0.0f, 1.0f};
  if (milliseconds < 110) return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  return {1.0f, 0.0f, 0.0f, 1.0f};
}

void PingChecker::Awake() {
  _stopwatch = Stopwatch(GetWorld());
  ListenWhileEnabled(GameEvents::OnGameStarted, &PingChecker::OnGameStarted);
  ListenWhileEnabled(GameEvents::OnGameOver, &PingChecker::OnGameOver);
}

void PingChecker::ShowLabel(bool shown) {
  if (Label* label = _pingValueTxt.Get()) label->Object().SetActive(shown);
}

void PingChecker::OnGameStarted() {
  // The hub is shared by every world of the process; only a connected client measures.
  if (!IsClient()) return;
  // Empty until the first answer, and hidden so: its unit would stand there alone.
  if (Label* label = _pingValueTxt.Get()) label->Text.clear();
  ShowLabel(false);
  if (_loop) StopRoutine(_loop);
  _loop = StartRoutine(PingLoop());
}

void PingChecker::OnGameOver() {
  ShowLabel(false);
  if (_loop) StopRoutine(_loop);
  _loop = {};
}

Routine PingChecker::PingLoop() {
  while (Manager() && Manager()->IsConnectedClient()) {
    co_await Seconds(Interval);
    _stopwatch.Start();
    PingServerRpc(LocalClientId());
  }
  ShowLabel(false);  // the session is gone: no stale reading stays up
}

void PingChecker::OnPingServer(std::uint64_t senderId) {
  // Only the asker's own id is answered, so nobody can make another client's label lie.
  if (senderId == RpcSenderId()) PingClientRpc(senderId);
}

void PingChecker::OnPingClient(std::uint64_t senderId) {
  if (senderId != LocalClientId()) return;
  _stopwatch.Stop();
  const int milliseconds = static_cast<int>(_stopwatch.Elapsed() * 1000.0);
  _stopwatch.Reset();
  if (Label* label = _pingValueTxt.Get()) {
    label->Tint = ColourOf(milliseconds);
    label->Text = std::to_string(milliseconds);
  }
  if (_loop) ShowLabel(true);
}

}  // namespace Gearvolt
