/*
 * Fills in the callbacks through which a robot reaches the camera, the damage numbers and the
 * ranking. They look up the camera, text and ranking managers at each call, so links may be made
 * before those exist; without them a callback does nothing or returns a neutral value.
 */
#include "content/Screens/Match/MatchScreens.h"
#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/MatchRoom.h"
#include "platform/Graphics/CameraRig.h"

namespace Gearvolt {

RobotLinks MatchScreens::ScreenLinks(World& world, RobotLinks links) {
  // KingUniqueId keeps this pointer, so the room must outlive the links.
  MatchRoom* room = &MatchRoom::Of(world);
  links.KingUniqueId = [room] {
    // Only free-for-all names a king; elsewhere nobody wears the crown.
    const RankManager* ranking = RankManager::Instance.Get();
    // A room without a map generator counts as free-for-all. The answer is -1 in another mode or
    // while there is no ranking.
    const bool ffa = !room->Maps || room->Maps->GetGameMode() == GameMode::FFA;
    return ranking && ffa ? ranking->GetKingUniqueID() : -1;
  };
  links.CameraYaw = [] {
    const GameCameraManager* camera = GameCameraManager::Instance.Get();
    const CameraRig* rig = camera ? camera->Get<CameraRig>() : nullptr;
    return rig ? rig->Yaw : 0.0f;
  };
  links.FollowWithCamera = [](Transform& target) {
    if (GameCameraManager* camera = GameCameraManager::Instance.Get()) {
      camera->SetCameraFollow(&target.Object());
      camera->SetCameraLookRoot(&target.Object());
    }
  };
  links.HitShake = [] {
    if (GameCameraManager* camera = GameCameraManager::Instance.Get()) camera->PlayHitShake();
  };
  links.DeathLook = [] {
    if (GameCameraManager* camera = GameCameraManager::Instance.Get()) camera->OnPlayerDead();
  };
  links.TakenDamageText = [](int damage, Vector3 at) {
    if (GlobalWorldCanvasManager* texts = GlobalWorldCanvasManager::Instance.Get())
      texts->SpawnTakenDamageTxt(damage, at);
  };
  links.GivenDamageText = [](int damage, Vector3 at, bool critical) {
    if (GlobalWorldCanvasManager* texts = GlobalWorldCanvasManager::Instance.Get()) {
      texts->SpawnGivenDamageTxt(damage, at, critical);
    }
  };
  // Links the caller had already set, other than those assigned above, come back unchanged.
  return links;
}

std::optional<Vector3> MatchScreens::PositionOf(PlayerHealthHandler* health) {
  // A robot on its way out counts as having no position, so callers must handle an empty result.
  if (!health || health->IsBeingDestroyed()) return std::nullopt;
  return health->GetTransform().Position();
}

}  // namespace Gearvolt
