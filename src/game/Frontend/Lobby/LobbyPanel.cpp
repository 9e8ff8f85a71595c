/*
 * Runs the lobby's search as a round trip through events: a click on the search button only raises
 * a request, and the view switches when the matchmaking events report a begin or a cancel.
 * ShowSearching changes the searching flag, the clock and the visible controls together, so that
 * they stay in step. Update advances the clock while the flag is set.
 */
#include "game/Frontend/Lobby/LobbyPanel.h"

#include <fmt/format.h>

#include "game/Data/Events/LobbyEvents.h"
#include "game/Data/Events/MatchmakingEvents.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

void LobbyPanel::Awake() {
  if (Button* search = _parts.SearchButton.Get()) Listen(search->Clicked, &LobbyPanel::OnSearchClicked);
  if (Button* close = _parts.CloseButton.Get()) Listen(close->Clicked, &LobbyPanel::OnCloseClicked);
  Listen(MatchmakingEvents::OnFindingMatchBegin, &LobbyPanel::OnFindingMatchBegin);
  Listen(MatchmakingEvents::OnFindingMatchCanceled, &LobbyPanel::OnFindingMatchCanceled);
  ShowSearching(false);
}

void LobbyPanel::Update() {
  if (!_searching) return;
  _searchSeconds += GetWorld().Time().UnscaledDeltaTime;
  const int seconds = static_cast<int>(_searchSeconds);
  // The label is rewritten only when the whole second changes: 75.4 seconds is cut to 75 and shown
  // as 1:15.
  if (seconds == _shownSeconds) return;
  _shownSeconds = seconds;
  if (Label* clock = _parts.SearchingClock.Get()) clock->Text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

// Whether a search starts is the matchmaking's to say: it may refuse for want of energy.
void LobbyPanel::OnSearchClicked() {
  if (!_searching) LobbyEvents::OnFindMatch.Raise();
}

void LobbyPanel::OnCloseClicked() {
  if (_searching) return;
  Object().SetActive(false);
  if (SceneObject* resources = _parts.ResourcesPanel.Get()) resources->SetActive(true);
}

void LobbyPanel::OnFindingMatchBegin() { ShowSearching(true); }

void LobbyPanel::OnFindingMatchCanceled() { ShowSearching(false); }

void LobbyPanel::ShowSearching(bool searching) {
  _searching = searching;
  _searchSeconds = 0.0f;
  // No elapsed second equals -1, so the first Update of a new search writes the clock again.
  _shownSeconds = -1;
  if (SceneObject* view = _parts.SearchingView.Get()) view->SetActive(searching);
  if (Button* search = _parts.SearchButton.Get()) search->Object().SetActive(!searching);
  if (Button* close = _parts.CloseButton.Get()) close->Object().SetActive(!searching);
}

}  // namespace Gearvolt
