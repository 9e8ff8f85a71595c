#pragma once
/// The lobby: the map cards, the search button that asks the matchmaking for a match, and the
/// searching view with its clock while the search runs.

#include "platform/Ui/Button.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct LobbyPanelParts {
  Handle<Button> SearchButton{};
  /// Closes the lobby and brings the menu's counters back; hidden while searching.
  Handle<Button> CloseButton{};
  Handle<SceneObject> ResourcesPanel{};
  Handle<SceneObject> SearchingView{};
  Handle<Label> SearchingClock{};
};

/// Lives on the lobby panel's own object.
class LobbyPanel final : public Component {
 public:
  explicit LobbyPanel(LobbyPanelParts parts) : _parts(std::move(parts)) {}

  [[nodiscard]] bool IsSearching() const { return _searching; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnSearchClicked();
  void OnCloseClicked();
  void OnFindingMatchBegin();
  void OnFindingMatchCanceled();
  void ShowSearching(bool searching);

  LobbyPanelParts _parts;
  bool _searching = false;
  float _searchSeconds = 0.0f;
  int _shownSeconds = -1;
};

}  // namespace Gearvolt
