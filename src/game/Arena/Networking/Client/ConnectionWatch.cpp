/*
 * Start hides the message and subscribes to the manager's disconnect event. A disconnect that
 * passes the checks in OnDisconnected becomes a message, which is logged and handed to a routine
 * that shows it, waits and calls ReturnToMenu. That routine raises the returning flag, which
 * nothing here lowers, so later disconnects are ignored.
 */
#include "game/Arena/Networking/Client/ConnectionWatch.h"

#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/MatchRoom.h"
#include "platform/Core/Log.h"

namespace Gearvolt {

std::string ConnectionWatch::MessageFor(const std::string& refusal) {
  if (refusal.empty()) return "CONNECTION LOST";
  return "COULD NOT JOIN\n" + refusal;
}

void ConnectionWatch::Start() {
  if (NetworkManager* network = NetworkManager::For(GetWorld())) {
    Listen(network->OnClientDisconnected, &ConnectionWatch::OnDisconnected);
  }
  Show(false);
}

void ConnectionWatch::Show(bool shown) {
  if (SceneObject* panel = _messagePanel.Get()) panel->SetActive(shown);
  if (Label* message = _messageTxt.Get()) message->Object().SetActive(shown);
}

void ConnectionWatch::OnDisconnected(ClientId) {
  const NetworkManager* network = NetworkManager::For(GetWorld());
  // A server hears each of its clients leave; a client hears only itself, with its session gone.
  if (!network || network->IsListening() || _isReturning) return;
  const GameManager* game = MatchRoom::Of(GetWorld()).Game.Get();
  if (game && game->IsWrappingUp()) return;
  // An empty reason reads "CONNECTION LOST"; "the name is too long" appears on a second line under
  // "COULD NOT JOIN".
  const std::string message = MessageFor(network->DisconnectReason());
  Log::Warning("Left the match server: {}", message);
  StartRoutine(ShowAndReturn(message));
}

// Taken by value, because the routine outlives the caller's local string.
Routine ConnectionWatch::ShowAndReturn(std::string message) {
  _isReturning = true;
  if (Label* label = _messageTxt.Get()) label->Text = std::move(message);
  Show(true);
  co_await Seconds(_returnDelay);
  if (ReturnToMenu) ReturnToMenu();
}

}  // namespace Gearvolt
