#include "game/Arena/Networking/Client/ClientMatchmaker.h"

#include <boost/describe/enum_to_string.hpp>

#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/MatchRoom.h"
#include "game/Arena/Networking/Client/GoogleSheetsHandler.h"
#include "game/Data/Events/LobbyEvents.h"
#include "game/Data/Events/MatchmakingEvents.h"
#include "game/Data/Extensions.h"
#include "platform/Core/Log.h"

namespace Gearvolt {

void ClientMatchmaker::ChangeMatchmakingQueue(GameMode mode) {
  switch (mode) {
    case GameMode::Duello:
      _queue = MatchmakingQueue::Duello;
      break;
    case GameMode::TeamDeathmatch:
      _queue = MatchmakingQueue::TeamDeathmatch;
      break;
    default:
      _queue = MatchmakingQueue::FFA;
      break;
  }
}

std::string ClientMatchmaker::QueueName(MatchmakingQueue queue) {
  switch (queue) {
    case MatchmakingQueue::TeamDeathmatch:
      return k_Queue_TeamDeathmatch;
    case MatchmakingQueue::Duello:
      return k_Queue_Duello;
    default:
      return k_Queue_FFA;
  }
}

std::string ClientMatchmaker::PlatformName(MatchmakingPlatform platform) {
  switch (platform) {
    case MatchmakingPlatform::Windows:
      return "Windows";
    case MatchmakingPlatform::Playstation:
      return "Playstation";
    case MatchmakingPlatform::Xbox:
      return "Xbox";
    default:
      return "Mobile";
  }
}

void ClientMatchmaker::Awake() {
  KeepFirstInstance();
  MatchRoom::Of(GetWorld()).Matchmaker = this;
  Listen(LobbyEvents::OnFindMatch, &ClientMatchmaker::StartMatchmaking);
}

void ClientMatchmaker::Start() {
  if (NetworkManager* network = Network()) Listen(network->OnClientConnected, &ClientMatchmaker::OnSessionConnected);
}

// Hosting or welcomed by a server: the search is over and the match is being prepared.
void ClientMatchmaker::OnSessionConnected(ClientId client) {
  NetworkManager* network = Network();
  // A host also hears other clients connect; comparing ids keeps their arrival from announcing the
  // match again.
  if (network && network->IsClient() && client == network->LocalClientId()) MatchmakingEvents::OnMatchFound.Raise();
}

GameMode ClientMatchmaker::CurrentMode() const {
  const MapGenerator* maps = MatchRoom::Of(GetWorld()).Maps.Get();
  return maps ? maps->GetGameMode() : GameMode::FFA;
}

PlayerData ClientMatchmaker::FreshPlayer() {
  PlayerData record;
  record.HeadLevel = record.WeaponLevel = record.LowerBodyLevel = 1;
  return record;
}

PlayerData ClientMatchmaker::GetPlayerData() const {
  PlayerData record = LocalLoadout ? LocalLoadout() : FreshPlayer();
  if (SignIn) {
    record.DisplayName = SignIn->Player().PlayerName;
    record.PlayerId = SignIn->Player().PlayerId;
  }
  record.GameMode = CurrentMode();
  // Whatever the loadout record held, the match fields start over here, so counts from an earlier
  // match do not enter the payload.
  record.KillCount = record.DeathCount = record.AssistCount = 0;
  record.UniqueId = 0;
  record.Team = Teams::TeamA;
  record.IsAI = false;
  record.Relationship = KillRelationShip::LocalPlayer;
  return record;
}

TicketRequest ClientMatchmaker::BuildTicket() const {
  MatchmakingPlayer player{SignIn ? SignIn->Player().PlayerId : std::string()};
  player.CustomData = JsonValue::Object();
  player.CustomData.Add("Platform", JsonValue::String(PlatformName(_platform)));
  player.CustomData.Add("Trophie", JsonValue::Integer(_trophie));
  return {QueueName(_queue), {player}};
}

void ClientMatchmaker::StartMatchmaking() {
  // Checked first, so a refusal leaves no telemetry, event or routine behind. Without the callback
  // a search costs nothing.
  if (SpendMatchEnergy && !SpendMatchEnergy()) return;
  if (GoogleSheetsHandler* telemetry = MatchRoom::Of(GetWorld()).Telemetry.Get()) telemetry->SendData(CurrentMode());
  const PlayerData record = GetPlayerData();
  StartRoutine(SendWeaponEvent(record.Weapon));
  // Has to be cleared before polling starts, since a flag left from an earlier local match would
  // end the loop at once.
  _isLocalGameOn = false;
  // Each search carries its own number: when a second one makes _search 2, a poll still holding 1
  // stops at its next loop check.
  const int search = ++_search;
  MatchmakingEvents::OnFindingMatchBegin.Raise();
  // Set before the routines start, because TicketAssigned starts the client without setting a
  // payload itself.
  if (NetworkManager* network = Network()) network->SetConnectionPayload(ByteExtensions::Serialize(record));
  StartRoutine(CreateAndPoll(search));
  if (!_isOnlyPvpActivate) StartRoutine(LocalHostFallback(search));
}

Routine ClientMatchmaker::SendWeaponEvent(WeaponType weapon) {
  if (!GameAnalytics) co_return;
  // Every call is made into a named answer before it is awaited: GCC 12 destroys temporaries
  // of an awaited full expression twice.
  Pending<> starting = GameAnalytics->StartDataCollection();
  Outcome<> started = co_await starting;
  if (!started) co_return;
  AnalyticsEvent event{std::string("Weapon ") + boost::describe::enum_to_string(weapon, "None"), {}};
  Pending<> recording = GameAnalytics->Record(std::move(event));
  Outcome<> recorded = co_await recording;
  (void)recorded;
}

Routine ClientMatchmaker::CreateAndPoll(int search) {
  if (!Matchmaking) co_return;
  Pending<std::string> creating = Matchmaking->CreateTicket(BuildTicket());
  Outcome<std::string> created = co_await creating;
  // Without a ticket this routine ends quietly and leaves the local fallback, if started, to
  // provide the match.
  if (!created) co_return;
  _ticketId = created.Value();
  bool over = false;
  while (!over && !_isLocalGameOn && search == _search) {
    Pending<TicketStatus> polling = Matchmaking->GetTicketStatus(_ticketId);
    Outcome<TicketStatus> status = co_await polling;
    // Paces the polling. The wait comes before the answer is looked at, so even a found server is
    // joined a second later.
    co_await Seconds(1.0f);
    // One failed status request ends the polling for good, unlike a missing assignment, which is
    // asked for again.
    if (!status) co_return;
    if (!status.Value().Assignment) continue;
    const ServerAssignment& assignment = *status.Value().Assignment;
    if (assignment.State == AssignmentState::Found) {
      over = true;
      TicketAssigned(assignment);
    } else if (assignment.State == AssignmentState::Failed) {
      over = true;
    } else if (assignment.State == AssignmentState::Timeout) {
      // A timeout does not end the search; it only stretches the pause before the next request
      // from one second to two.
      co_await Seconds(1.0f);
    }
  }
}

void ClientMatchmaker::TicketAssigned(const ServerAssignment& assignment) {
  NetworkManager* network = Network();
  // The local match may have begun while the poll was waiting, so the state is tested again before
  // the network is touched.
  if (_isLocalGameOn || !network || network->IsServer()) {
    Log::Info("Match server assigned after the local match began: ignored");
    return;
  }
  network->SetConnectionData(assignment.Ip, static_cast<std::uint16_t>(assignment.Port));
  network->StartClient();
}

bool ClientMatchmaker::IsJoiningServer() const {
  // True only between the start of a client and its welcome: the network is listening, but is
  // neither server nor connected.
  const NetworkManager* network = Network();
  return network && network->IsListening() && !network->IsServer() && !network->IsConnectedClient();
}

Routine ClientMatchmaker::LocalHostFallback(int search) {
  co_await Seconds(_matchmakingTimeForLocalGame);
  // A server that is answering gets its chance: the local match stands in for no server, not
  // for a slow welcome. Only a failed, or hung, attempt is given up for it.
  const double giveUp = GetWorld().Time().Time + JoinGrace;
  // Ends early once the attempt succeeds or fails. With a grace of 5 seconds and a clock at 30, a
  // hanging attempt is given up at 35.
  co_await While([this, giveUp] { return IsJoiningServer() && GetWorld().Time().Time < giveUp; });
  NetworkManager* network = Network();
  // Much can change during the waits: a newer search has its own fallback, and a connected client
  // already has its match.
  if (search != _search || !network || network->IsConnectedClient()) co_return;
  // Raised before hosting, so that the poll loop stops and an assignment arriving late is ignored.
  _isLocalGameOn = true;
  // The record is read afresh, so a loadout changed during the wait is the one that enters the
  // match.
  network->SetConnectionPayload(ByteExtensions::Serialize(GetPlayerData()));
  if (IsJoiningServer()) network->Shutdown();  // hung: dropped, so that it cannot join later
  network->StartHost();
}

}  // namespace Gearvolt
