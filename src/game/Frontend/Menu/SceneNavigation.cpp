/*
 * Routes the menu's buttons: two reload the menu scene through one shared function, and the video
 * button calls the supplied opener, doing nothing when the opener or link is empty.
 */
#include "game/Frontend/Menu/SceneNavigation.h"

#include "platform/Scene/SceneLoader.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

void LoadMainMenu(World& world) { world.Scenes().Load("MainMenu", LoadMode::Single); }

void BackToLobby::GoToLobby() { LoadMainMenu(GetWorld()); }

void BackToLobby::Awake() {
  if (Button* button = _button.Get()) ListenWhileEnabled(button->Clicked, &BackToLobby::GoToLobby);
}

void GoToMenu::GoMenu() { LoadMainMenu(GetWorld()); }

void YoutubeButtonHandler::OpenYouTubeVideo() {
  if (_open && !youtubeLink.empty()) _open(youtubeLink);
}

}  // namespace Gearvolt
