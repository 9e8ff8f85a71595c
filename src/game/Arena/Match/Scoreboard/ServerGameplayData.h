#pragma once
/// The match records: one PlayerData per robot with its kills and deaths. The server keeps the
/// list, counts every death, and publishes the whole list after each change; every peer decodes
/// it and tells the ranking, scoreboards and result screen.

#include <string>
#include <vector>

#include "game/Data/NetworkRecords.h"
#include "platform/Core/Event.h"
#include "platform/Net/NetworkVariable.h"
#include "platform/Scene/SceneLoader.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

/// One line of the kill feed: who killed whom, and how each stands to the hosting player.
struct KillLogEntry {
  KillRelationShip KillerRelationship = KillRelationShip::LocalPlayer;
  KillRelationShip DeadRelationship = KillRelationShip::LocalPlayer;
  std::string KillerName;
  std::string DeadName;
};

class ServerGameplayData final : public NetworkBehaviour, public Singleton<ServerGameplayData> {
 public:
  /// Every peer, with the decoded records, whenever they change.
  static inline Event<const std::vector<PlayerData>&> OnPlayerStatsChanged;
  /// Server: a kill counted, for the kill feed.
  static inline Event<const KillLogEntry&> OnKillLogged;
  /// Server: the first death of the match was the hosting player's kill.
  static inline Event<> OnFirstBlood;

  NetworkVariable<ServerData> ServerDatasSync{this, "ServerDatasSync", Encode({PlayerData{}})};

  /// Server: publishes the records.
  void SavePlayerData();
  /// The server's records, in spawn order; empty elsewhere.
  [[nodiscard]] std::vector<PlayerData>& PlayerDatas() const;
  [[nodiscard]] std::vector<PlayerData> GetPlayerData() const;
  [[nodiscard]] int GetClientKillCount(int clientId) const;
  /// Server: counts the death of `deadPlayerId` and the kill of `killerPlayerId`.
  void IncreaseKillCount(int deadPlayerId, int killerPlayerId);
  /// This peer's player drew first blood: its callout and quests.
  void CreditFirstBlood();
  /// Each client: the most kills wins, the later record on a tie.
  void AssignMVP();
  [[nodiscard]] static int FindMVP(const std::vector<PlayerData>& records);

  static ServerData Encode(const std::vector<PlayerData>& records);
  static std::vector<PlayerData> Decode(const ServerData& data);

 protected:
  void Awake() override;
  void OnNetworkSpawn() override;
  void OnNetworkDespawn() override;

 private:
  void OnDataChanged(ServerData previous, ServerData current);
  void ResetData();
  void OnSceneChanged(const Scene& scene, LoadMode mode);
  void CountFirstBlood(int killerPlayerId);
  [[nodiscard]] GameMode CurrentMode() const;

  bool _isFirstBloodTaken = false;
};

}  // namespace Gearvolt
