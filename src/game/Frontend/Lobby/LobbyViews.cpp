/*
 * Writes a team-mate's name and the counter into their labels where those exist, and joins the
 * server's address and port into one string.
 */
#include "game/Frontend/Lobby/LobbyViews.h"

#include <fmt/format.h>

namespace Gearvolt {

void LobbyTeamMate::Init(const std::string& teamMateName) {
  if (Label* label = _teamMateNameTxt.Get()) label->Text = teamMateName;
  _playerDisplayName = teamMateName;
}

std::string MatchmakingServerManager::ExternalConnectionString() const {
  return fmt::format("{} : {}", ExternalServerIP, _serverPort);
}

void LobbyUIView::UpdateCounterUIView(const std::string& info) {
  if (Label* label = _counterTxt.Get()) label->Text = info;
}

}  // namespace Gearvolt
