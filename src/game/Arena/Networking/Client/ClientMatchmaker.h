#pragma once
/// Turns the player's search into a match: spends the match's energy, reports the search, puts
/// the player's record into the connection, and asks the matchmaker for a server on the mode's
/// queue. An assigned server is joined as a client; unless online-only is on, the phone hosts a
/// local match against bots when no connection stands, or is being made, after a short wait.

#include <functional>
#include <string>

#include "game/Data/NetworkRecords.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"
#include "platform/Services/Analytics.h"
#include "platform/Services/Authentication.h"
#include "platform/Services/Matchmaker.h"

namespace Gearvolt {

struct ClientMatchmakerDesign {
  float _matchmakingTimeForLocalGame = 1.0f;
  MatchmakingPool _pool = MatchmakingPool::Europe;
  MatchmakingPlatform _platform = MatchmakingPlatform::Mobile;
  int _trophie = 0;
  bool _isOnlyPvpActivate = false;
  Matchmaker* Matchmaking = nullptr;
  Analytics* GameAnalytics = nullptr;
  Authentication* SignIn = nullptr;
  /// Spends one match's energy; false when there is not enough. Always allowed when absent.
  std::function<bool()> SpendMatchEnergy;
  /// The local loadout with its levels, avatar and paint; a new player's when absent.
  std::function<PlayerData()> LocalLoadout;
};

class ClientMatchmaker final : public Component,
                               public Designed<ClientMatchmakerDesign>,
                               public Singleton<ClientMatchmaker> {
 public:
  static constexpr const char* k_Queue_FFA = "FFA";
  static constexpr const char* k_Queue_TeamDeathmatch = "TeamDeathmatch";
  static constexpr const char* k_Queue_Duello = "Duello";
  /// Seconds that a server's welcome may take, once the wait for a local match is over.
  static constexpr double JoinGrace = 10.0;

  void ChangeMatchmakingQueue(GameMode mode);
  void ChangeOnlyPvpMode(bool activate) { _isOnlyPvpActivate = activate; }
  /// The search control's action.
  void StartMatchmaking();
  [[nodiscard]] PlayerData GetPlayerData() const;
  /// A new player's record: the first loadout, every part at level 1.
  [[nodiscard]] static PlayerData FreshPlayer();
  /// Joins the assigned server, unless a local match has begun in the meantime.
  void TicketAssigned(const ServerAssignment& assignment);

  [[nodiscard]] TicketRequest BuildTicket() const;
  [[nodiscard]] static std::string QueueName(MatchmakingQueue queue);
  [[nodiscard]] static std::string PlatformName(MatchmakingPlatform platform);
  [[nodiscard]] bool IsLocalGameOn() const { return _isLocalGameOn; }
  [[nodiscard]] MatchmakingQueue Queue() const { return _queue; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnSessionConnected(ClientId client);
  Routine SendWeaponEvent(WeaponType weapon);
  Routine CreateAndPoll(int search);
  Routine LocalHostFallback(int search);
  /// Connecting to an assigned server, and not welcomed yet.
  [[nodiscard]] bool IsJoiningServer() const;
  [[nodiscard]] GameMode CurrentMode() const;
  [[nodiscard]] NetworkManager* Network() const { return NetworkManager::For(GetWorld()); }

  std::string _ticketId;
  bool _isLocalGameOn = false;
  MatchmakingQueue _queue = MatchmakingQueue::FFA;
  int _search = 0;
};

}  // namespace Gearvolt
