#pragma once
/// Buttons that leave for the menu, and the one that opens the game's video page.

#include <functional>
#include <string>

#include "platform/Ui/Button.h"

namespace Gearvolt {

/// Loads the menu afresh: every scene not kept across loads is replaced.
void LoadMainMenu(World& world);

/// The result screen's way home: its button reloads the menu at once.
class BackToLobby final : public Component {
 public:
  explicit BackToLobby(Handle<Button> button) : _button(std::move(button)) {}
  void GoToLobby();

 protected:
  void Awake() override;

 private:
  Handle<Button> _button;
};

class GoToMenu final : public Component {
 public:
  void GoMenu();
};

class YoutubeButtonHandler final : public Component {
 public:
  /// `open` hands an address to the device's browser.
  YoutubeButtonHandler(std::string link, std::function<void(const std::string&)> open)
      : youtubeLink(std::move(link)), _open(std::move(open)) {}

  std::string youtubeLink;
  void OpenYouTubeVideo();

 private:
  std::function<void(const std::string&)> _open;
};

}  // namespace Gearvolt
