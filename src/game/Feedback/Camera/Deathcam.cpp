/*
 * Hands the death camera's object to this world's GameManager, if both exist.
 */
#include "game/Feedback/Camera/Deathcam.h"

#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/MatchRoom.h"

namespace Gearvolt {

Camera* Deathcam::GetCamera() {
  Camera* camera = _camera.Get();
  if (camera) camera->SetEnabled(true);
  return camera;
}

void Deathcam::Start() {
  // GetCamera also enables the camera component, so only the object's active state is left to
  // switch.
  Camera* camera = GetCamera();
  GameManager* game = MatchRoom::Of(GetWorld()).Game.Get();
  if (camera && game) game->SetDeathCamera(camera->Object());
}

}  // namespace Gearvolt
