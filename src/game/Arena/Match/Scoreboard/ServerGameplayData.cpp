/*
 * Counts kills and deaths on the server and spreads the whole record list as one serialized value.
 * A death changes the working list in the match room, SavePlayerData encodes that list into the
 * synced variable, and OnDataChanged decodes it on the peers and raises the stats events.
 * PlayerDatas is thus the working copy and GetPlayerData the last published state; a change to the
 * first reaches nobody until SavePlayerData runs.
 */
#include "game/Arena/Match/Scoreboard/ServerGameplayData.h"

#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Data/Events/GameEvents.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Events/QuestEvents.h"
#include "game/Data/Extensions.h"
#include "platform/Core/Log.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {

namespace {

void Progress(std::initializer_list<QuestType> quests) {
  for (QuestType quest : quests) QuestEvents::OnQuestProgress.Raise(quest, 1);
}

}  // namespace

ServerData ServerGameplayData::Encode(const std::vector<PlayerData>& records) {
  return {ByteExtensions::Serialize(records)};
}

std::vector<PlayerData> ServerGameplayData::Decode(const ServerData& data) {
  JsonResult<std::vector<PlayerData>> read = ByteExtensions::Deserialize<std::vector<PlayerData>>(data.ByteData);
  // Unreadable bytes become an empty list, so callers see a match without records.
  if (!read) {
    Log::Warning("Match records unreadable: {}", read.Error);
    return {};
  }
  return std::move(*read.Value);
}

void ServerGameplayData::Awake() {
  MatchRoom& room = MatchRoom::Of(GetWorld());
  // A second instance leaves before it registers or listens; otherwise each death would be counted
  // twice.
  if (room.Records && room.Records.Get() != this) {
    GetWorld().Destroy(Object());
    return;
  }
  TakeInstance();
  room.Records = this;
  ListenWhileEnabled(GameplayEvents::OnPlayerDead, &ServerGameplayData::IncreaseKillCount);
  ListenWhileEnabled(GetWorld().Scenes().SceneLoaded, &ServerGameplayData::OnSceneChanged);
  ListenWhileEnabled(GameEvents::OnGameOver, &ServerGameplayData::AssignMVP);
}

void ServerGameplayData::OnNetworkSpawn() {
  // The server resets before it subscribes, so its own handler is not yet attached for this first
  // write.
  if (IsServer()) ResetData();
  ServerDatasSync.OnValueChanged.Add(this, &ServerGameplayData::OnDataChanged);
}

void ServerGameplayData::OnNetworkDespawn() {
  ServerDatasSync.OnValueChanged.Remove(this, &ServerGameplayData::OnDataChanged);
}

void ServerGameplayData::ResetData() {
  _isFirstBloodTaken = false;
  PlayerDatas().clear();
  ServerDatasSync = Encode({PlayerData{}});
}

void ServerGameplayData::OnSceneChanged(const Scene&, LoadMode mode) {
  // Scenes loaded additively keep the records; only a full scene change drops them.
  if (mode == LoadMode::Single) PlayerDatas().clear();
}

std::vector<PlayerData>& ServerGameplayData::PlayerDatas() const { return MatchRoom::Of(GetWorld()).PlayerDatas; }

GameMode ServerGameplayData::CurrentMode() const {
  const MapGenerator* maps = MatchRoom::Of(GetWorld()).Maps.Get();
  return maps ? maps->GetGameMode() : GameMode::FFA;
}

void ServerGameplayData::SavePlayerData() { ServerDatasSync = Encode(PlayerDatas()); }

std::vector<PlayerData> ServerGameplayData::GetPlayerData() const { return Decode(ServerDatasSync.Value()); }

int ServerGameplayData::GetClientKillCount(int clientId) const {
  int kills = 0;
  for (const PlayerData& record : GetPlayerData()) {
    // The loop runs on, so the last matching record counts; an unknown id yields 0.
    if (record.UniqueId == clientId) kills = record.KillCount;
  }
  return kills;
}

void ServerGameplayData::CountFirstBlood(int killerPlayerId) {
  if (!_isFirstBloodTaken && killerPlayerId == static_cast<int>(LocalClientId()) && IsClient()) CreditFirstBlood();
  // Set whoever the killer was: if another robot kills first, a later kill by the hosting player
  // is no first blood.
  _isFirstBloodTaken = true;
}

void ServerGameplayData::CreditFirstBlood() {
  OnFirstBlood.Raise();
  if (CurrentMode() == GameMode::TeamDeathmatch) Progress({QuestType::FKTD1, QuestType::FKTD10, QuestType::FKTD100});
  if (CurrentMode() == GameMode::FFA) Progress({QuestType::FKFFA1, QuestType::FKFFA10, QuestType::FKFFA100});
}

void ServerGameplayData::IncreaseKillCount(int deadPlayerId, int killerPlayerId) {
  if (!IsServer()) return;
  CountFirstBlood(killerPlayerId);
  KillLogEntry entry;
  for (PlayerData& record : PlayerDatas()) {
    if (record.UniqueId != deadPlayerId) continue;
    ++record.DeathCount;
    entry.DeadName = StringExtensions::GetDisplayNameFromUsername(record.DisplayName);
    entry.DeadRelationship = record.Relationship;
  }
  // A robot that kills itself gets a death but no kill and no feed line; the records are still
  // published below.
  if (killerPlayerId != deadPlayerId) {
    for (PlayerData& record : PlayerDatas()) {
      if (record.UniqueId != killerPlayerId) continue;
      ++record.KillCount;
      entry.KillerName = StringExtensions::GetDisplayNameFromUsername(record.DisplayName);
      entry.KillerRelationship = record.Relationship;
    }
    // A killer id without a record still produces a line, with the killer's name left empty.
    OnKillLogged.Raise(entry);
  }
  SavePlayerData();
}

int ServerGameplayData::FindMVP(const std::vector<PlayerData>& records) {
  int best = 0;
  int mvp = 0;
  for (const PlayerData& record : records) {
    // Only a lower count is skipped, so an equal one replaces the leader: with 3, 5 and 5 kills
    // the third record wins. When nobody has a kill the last record wins, and an empty list gives
    // 0.
    if (record.KillCount < best) continue;
    mvp = record.UniqueId;
    best = record.KillCount;
  }
  return mvp;
}

void ServerGameplayData::AssignMVP() {
  // Works on the published records, which clients hold as well, and goes on only where the
  // winner's id is this peer's own.
  if (FindMVP(GetPlayerData()) != static_cast<int>(LocalClientId())) return;
  if (CurrentMode() == GameMode::TeamDeathmatch) Progress({QuestType::MVPTD1, QuestType::MVPTD10, QuestType::MVPTD100});
  if (CurrentMode() == GameMode::FFA) Progress({QuestType::MVPFFA1, QuestType::MVPFFA10, QuestType::MVPFFA100});
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the synced variable's handler takes its values
void ServerGameplayData::OnDataChanged(ServerData, ServerData current) {
  const std::vector<PlayerData> records = Decode(current);
  // The full list goes out before the kill count of each single player, so listeners to both see
  // the list first.
  OnPlayerStatsChanged.Raise(records);
  for (const PlayerData& record : records) Log::Debug("Match record: {}", record.DisplayName.value_or(""));
  for (const PlayerData& record : records)
    GameplayEvents::UpdatePlayerKillCount.Raise(record.UniqueId, record.KillCount);
}

}  // namespace Gearvolt
