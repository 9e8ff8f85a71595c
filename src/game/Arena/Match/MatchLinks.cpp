/*
 * Gives a robot hooks that look up the match managers of one world at call time, not when the
 * links are built. A robot can therefore be linked while a manager is absent and gets a default
 * until there is one: not started, FFA, TeamA or an empty list.
 */
#include "game/Arena/Match/MatchLinks.h"

#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Match/PlayerManager.h"
#include "game/Arena/Match/RobotLevels.h"
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"

namespace Gearvolt {

SharedRobotLinks MatchLinks::For(World& world, RobotLinks links) {
  // The lambdas keep this raw pointer, so the hooks may be called only while the world and its
  // room live.
  MatchRoom* room = &MatchRoom::Of(world);
  links.IsGameStarted = [room] { return room->Game && room->Game->IsGameStarted(); };
  links.Mode = [room] { return room->Maps ? room->Maps->GetGameMode() : GameMode::FFA; };
  links.LocalPlayerTeam = [room] { return room->Game ? room->Game->LocalPlayerTeam : Teams::TeamA; };
  links.SetLocalPlayerTeam = [room](Teams team) {
    if (room->Game) room->Game->LocalPlayerTeam = team;
  };
  links.AlivePlayers = [room] { return room->Game ? room->Game->GetAlivePlayers() : std::vector<IDamageable*>(); };
  links.ServerRecords = [room] { return room->PlayerDatas; };
  links.AddPlayer = [](PlayerHealthHandler& health) { PlayerManager::AddPlayer(health); };
  // A ServerHead set by the caller is kept; an empty one answers from RobotLevels, or with a
  // default DeviceHead when there is no instance.
  if (!links.ServerHead) {
    links.ServerHead = [] { return RobotLevels::Instance ? RobotLevels::Instance->DevicesHead() : DeviceHead{}; };
  }
  return std::make_shared<const RobotLinks>(std::move(links));
}

}  // namespace Gearvolt
