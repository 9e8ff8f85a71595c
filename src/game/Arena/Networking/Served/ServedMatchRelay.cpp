/*
 * Each death heard on a spawned server goes out as one call with both ids and a first-blood flag.
 * A client turns that call into its own feed entry and, when it is the killer, into its own
 * credit. The first-blood state lives on the server: AnnounceMatchStart clears it and the next
 * death sets it.
 */
#include "game/Arena/Networking/Served/ServedMatchRelay.h"

#include "game/Arena/Character/Health/PlayerHealthHandler.h"
#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Extensions.h"

namespace Gearvolt {
namespace {

const PlayerData* RecordOf(const std::vector<PlayerData>& records, int uniqueId) {
  for (const PlayerData& record : records) {
    if (record.UniqueId == uniqueId) return &record;
  }
  return nullptr;
}

KillRelationShip RelationOf(const PlayerData& record, const PlayerData* local, GameMode mode) {
  // The own record is tested first, since it would also match its own team and read as Teammate.
  // Teams count only in TeamDeathmatch; in other modes, or when the local record is not found,
  // everyone else is an Enemy.
  if (local && record.UniqueId == local->UniqueId) return KillRelationShip::LocalPlayer;
  if (local && mode == GameMode::TeamDeathmatch && record.Team == local->Team) return KillRelationShip::Teammate;
  return KillRelationShip::Enemy;
}

}  // namespace

void ServedMatchRelay::Awake() { Listen(GameplayEvents::OnPlayerDead, &ServedMatchRelay::OnPlayerDead); }

void ServedMatchRelay::AnnounceMatchStart() {
  _anyDeath = false;
  if (IsServer() && IsSpawned()) MatchStartClientRpc();
}

void ServedMatchRelay::OnPlayerDead(int deadId, int killerId) {
  // The hub is shared by every world of the process: only this world's server speaks.
  if (!IsServer() || !IsSpawned()) return;
  // Read before it is set, so the first death after AnnounceMatchStart sends true and the
  // following ones send false.
  const bool first = !_anyDeath;
  _anyDeath = true;
  RobotKilledClientRpc(deadId, killerId, first);
}

void ServedMatchRelay::OnMatchStart() {
  if (IsServer()) return;
  if (GameManager* game = MatchRoom::Of(GetWorld()).Game.Get()) game->PlayStartOnClient();
}

KillLogEntry ServedMatchRelay::EntryFor(const std::vector<PlayerData>& records, int deadId, int killerId, int localId,
                                        GameMode mode) {
  // An id without a record is no error: its half of the entry keeps the default values.
  const PlayerData* local = RecordOf(records, localId);
  KillLogEntry entry;
  if (const PlayerData* dead = RecordOf(records, deadId)) {
    entry.DeadName = StringExtensions::GetDisplayNameFromUsername(dead->DisplayName);
    entry.DeadRelationship = RelationOf(*dead, local, mode);
  }
  if (const PlayerData* killer = RecordOf(records, killerId)) {
    entry.KillerName = StringExtensions::GetDisplayNameFromUsername(killer->DisplayName);
    entry.KillerRelationship = RelationOf(*killer, local, mode);
  }
  return entry;
}

void ServedMatchRelay::OnRobotKilled(int deadId, int killerId, bool firstBlood) {
  if (IsServer()) return;  // a host counted, logged and credited inside the death itself
  MatchRoom& room = MatchRoom::Of(GetWorld());
  ServerGameplayData* records = room.Records.Get();
  if (!records) return;
  const MapGenerator* maps = room.Maps.Get();
  const GameMode mode = maps ? maps->GetGameMode() : GameMode::FFA;
  // Narrowed to an int because ApproveCheck stores the client id as an int in UniqueId; the two
  // must compare equal.
  const auto local = static_cast<int>(static_cast<std::uint32_t>(LocalClientId()));
  // For local robot 3, a death of 5 by 4 only adds a feed line, 5 by 3 adds the line and the
  // credit, and 3 by 3 does neither.
  if (killerId != deadId) {
    ServerGameplayData::OnKillLogged.Raise(EntryFor(records->GetPlayerData(), deadId, killerId, local, mode));
  }
  if (killerId != local || killerId == deadId) return;
  if (firstBlood) records->CreditFirstBlood();
  CreditLocalKill(deadId);
}

void ServedMatchRelay::CreditLocalKill(int deadId) {
  for (PlayerHealthHandler* victim : GetWorld().FindAll<PlayerHealthHandler>()) {
    if (victim->UniqueId() != deadId) continue;
    victim->CreditLocalKill();
    return;
  }
}

}  // namespace Gearvolt
