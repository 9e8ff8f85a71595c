#pragma once
/// The robot's match record, replicated from the server, and the unique id that every other
/// part of the match finds the robot by.

#include "game/Arena/Character/RobotLinks.h"
#include "game/Data/NetworkRecords.h"
#include "platform/Net/NetworkVariable.h"

namespace Gearvolt {

/// Shows the parts a record names on a robot model; the model's room fills it in.
struct CustomizeView {
  std::function<void(const PlayerData&)> Show;
  std::function<void(Paint)> ApplyPaint;
};

class PlayerIdentity : public NetworkBehaviour {
 public:
  NetworkVariable<PlayerData> PlayerDataSync{this, "PlayerDataSync"};
  CustomizeView CustomizeViewManager;

  [[nodiscard]] int GetUniqueID() const { return PlayerDataSync.Value().UniqueId; }
  [[nodiscard]] const PlayerData& Record() const { return PlayerDataSync.Value(); }
  /// Server: the record every peer receives with the object; call it before spawning.
  void InitPlayer(const PlayerData& playerData) { PlayerDataSync = playerData; }
  void SetCustomizeData() const;
};

}  // namespace Gearvolt
