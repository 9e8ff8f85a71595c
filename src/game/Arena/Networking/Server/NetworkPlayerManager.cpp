/*
 * Takes a joiner from connection request to running match. Start installs ApproveCheck, which
 * reads the payload, asks CheckRecord and puts an accepted record into the room's player table.
 * The first connection starts ClimbingCount, which plays the count, waits for assigned players and
 * calls StartGameOnServer; from then on CheckRecord refuses newcomers. The counter, the flags and
 * the admitted ids tie these steps together and are reset when the object despawns.
 */
#include "game/Arena/Networking/Server/NetworkPlayerManager.h"

#include <algorithm>

#include "game/Arena/Match/GameManager.h"
#include "game/Arena/Match/Map/MapGenerator.h"
#include "game/Arena/Match/Respawn/PlayerSpawnManager.h"
#include "game/Arena/Networking/Served/ServedMatchRelay.h"
#include "game/Data/Events/MatchmakingEvents.h"
#include "game/Data/Extensions.h"
#include "platform/Core/Log.h"

namespace Gearvolt {

namespace {

// Accepts 0 up to, but not including, None, so a negative number, None itself and anything above
// it all count as a missing part.
template <class E>
bool BelowNone(E value) {
  return static_cast<int>(value) >= 0 && static_cast<int>(value) < static_cast<int>(E::None);
}

}  // namespace

void NetworkPlayerManager::Awake() {
  TakeInstance();
  MatchRoom::Of(GetWorld()).Session = this;
  ListenWhileEnabled(MatchmakingEvents::OnFindingMatchBegin, &NetworkPlayerManager::OnFindingMatchBegin);
}

void NetworkPlayerManager::Start() {
  NetworkManager* manager = NetworkManager::For(GetWorld());
  if (!manager) {
    Log::Error("Network Manager Null");
    return;
  }
  manager->SetApprovalCheck(
      [this](const ConnectionRequest& request, ConnectionResponse& response) { ApproveCheck(request, response); });
}

PlayerTable& NetworkPlayerManager::ConnectedPlayers() const { return MatchRoom::Of(GetWorld()).ConnectedPlayers; }

// Returns the first reason that applies. The level, loadout, name and match-started checks hold on
// every server; those after the Assignment test run only where a matchmaker sent the players.
std::string NetworkPlayerManager::CheckRecord(const PlayerData& record) const {
  const int top = Limits.MaxPartLevel;
  for (int level : {record.HeadLevel, record.WeaponLevel, record.LowerBodyLevel}) {
    if (level < 1 || level > top) return "a part level is out of range";
  }
  if (!BelowNone(record.Weapon) || !BelowNone(record.Upperbody) || !BelowNone(record.Lowerbody)) {
    return "the loadout is incomplete";
  }
  const std::string name = record.DisplayName.value_or("");
  // Length is counted in two-byte UTF-16 units, not in bytes of the string, so an accented letter
  // is not charged twice. With the default limit, 37 units pass and 38 are refused.
  if (Utf16::EncodeLittleEndian(name).size() / 2 > Limits.MaxNameLength) return "the name is too long";
  if (_isMatchStarted) return "the match has already begun";
  if (!Assignment) return {};
  if (record.GameMode != Assignment->Mode) return "this server plays another mode";
  const std::string id = record.PlayerId.value_or("");
  const auto& ids = Assignment->PlayerIds;
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) return "this player was not sent here";
  // Ids are added on approval, so a second connection under the same player id is refused even
  // though its client id is new.
  if (_admittedPlayerIds.count(id) != 0) return "this player is already here";
  return {};
}

void NetworkPlayerManager::ApproveCheck(const ConnectionRequest& request, ConnectionResponse& response) {
  // Refusal is the default, so an early return needs only a reason. No player object is made here,
  // because spawning waits until the map is ready.
  response.Approved = false;
  response.CreatePlayerObject = false;
  // Checked before the payload is copied and parsed, so an oversized one costs neither.
  if (request.Payload.size() > Limits.MaxBytes) {
    response.Reason = "the player record is too large";
    return;
  }
  const std::vector<std::uint8_t> bytes(request.Payload.begin(), request.Payload.end());
  JsonResult<PlayerData> read = ByteExtensions::Deserialize<PlayerData>(bytes);
  const auto id = static_cast<int>(request.Client);
  if (!read) {
    response.Reason = "the player record is unreadable";
  } else if (ConnectedPlayers().Contains(id)) {
    response.Reason = "this client is already connected";
  } else {
    response.Reason = CheckRecord(*read);
  }
  if (!response.Reason.empty()) {
    Log::Warning("Refused client {}: {}", request.Client, response.Reason);
    return;
  }
  PlayerData record = *read;
  // The id and the bot flag are overwritten whatever the payload claimed: the record must carry
  // this connection's id.
  record.UniqueId = id;
  record.IsAI = false;
  ConnectedPlayers().Set(record);
  _admittedPlayerIds.insert(record.PlayerId.value_or(""));
  _gameMode = record.GameMode;
  response.Approved = true;
}

void NetworkPlayerManager::OnNetworkSpawn() {
  FakeMatchmakerClientsCount.OnValueChanged.Add(this, &NetworkPlayerManager::OnCountChanged);
  if (IsServer()) {
    Manager()->OnClientConnected.Add(this, &NetworkPlayerManager::OnClientConnected);
    Manager()->OnClientDisconnected.Add(this, &NetworkPlayerManager::OnClientDisconnected);
  } else {
    // A client draws the value it spawned with instead of waiting for the next change.
    ShowCount(FakeMatchmakerClientsCount.Value());
  }
}

void NetworkPlayerManager::OnNetworkDespawn() {
  FakeMatchmakerClientsCount.OnValueChanged.Remove(this, &NetworkPlayerManager::OnCountChanged);
  if (NetworkManager* manager = Manager()) {
    manager->OnClientConnected.Remove(this, &NetworkPlayerManager::OnClientConnected);
    manager->OnClientDisconnected.Remove(this, &NetworkPlayerManager::OnClientDisconnected);
  }
  // A climb still waiting would otherwise go on after the session and start a match. The fields
  // below are reset so that the next session begins with its own count.
  StopAllRoutines();
  _isMatchStarted = false;
  _isFakeMatchmakerCountStarted = false;
  _connectedClientCount = 0;
  _admittedPlayerIds.clear();
}

void NetworkPlayerManager::OnFindingMatchBegin() {
  // A search starts before this peer opens a session; one that a server hears is someone else's.
  if (const NetworkManager* manager = NetworkManager::For(GetWorld()); manager && manager->IsServer()) return;
  _connectedClientCount = 0;
  _isFakeMatchmakerCountStarted = false;
  const MapGenerator* maps = MatchRoom::Of(GetWorld()).Maps.Get();
  _maxConnectedClientCount = maps ? maps->GetMapPlayerCount() : 6;
  ShowCount(1);
}

void NetworkPlayerManager::OnClientConnected(ClientId) {
  ++_connectedClientCount;
  ServerInfoClientRpc("Client Connected : Client Count " + std::to_string(_connectedClientCount));
  // Only the first connection starts the climb; a second one would write competing numbers and try
  // to start the match again.
  if (_isFakeMatchmakerCountStarted) return;
  _isFakeMatchmakerCountStarted = true;
  FakeMatchmakerClientsCount = 1;
  StartRoutine(ClimbingCount());
}

Routine NetworkPlayerManager::ClimbingCount() {
  co_await EndOfFrame();
  const int places = _gameMode == GameMode::Duello ? 2 : 6;
  // The shown number follows this loop, not the connections. Duello takes 2 steps of 0.1 to 0.45
  // seconds, 0.2 to 0.9 in all; the other modes take 6, so 0.6 to 2.7.
  for (int i = 1; i <= places; ++i) {
    co_await Seconds(GetWorld().Chance().Range(0.1f, 0.45f));
    FakeMatchmakerClientsCount = i;
  }
  co_await Seconds(1.0f);
  const double giveUp = GetWorld().Time().Time + WaitForAssignedSeconds;
  // With two assigned players and one admitted, this ends when the second is approved or when the
  // time runs out, and the match then starts with whoever is there. Without an assignment it
  // passes at once.
  co_await Until([this, giveUp] { return AllAssignedHere() || GetWorld().Time().Time >= giveUp; });
  if (MapGenerator* maps = MatchRoom::Of(GetWorld()).Maps.Get()) maps->SetGameMode(_gameMode);
  ServerInfoClientRpc("Game Starting...");
  StartGameOnServer();
}

bool NetworkPlayerManager::AllAssignedHere() const {
  return !Assignment || _admittedPlayerIds.size() >= Assignment->PlayerIds.size();
}

void NetworkPlayerManager::StartGameOnServer() {
  if (_isMatchStarted) return;
  // Set before the map is generated, so joiners arriving meanwhile are refused and a repeated call
  // does not generate it twice.
  _isMatchStarted = true;
  MatchRoom& room = MatchRoom::Of(GetWorld());
  MapGenerator* maps = room.Maps.Get();
  if (!maps) return;
  // Held as a handle and looked up again in the callback, since the relay may be gone by the time
  // the map is ready.
  Handle<ServedMatchRelay> relay = Get<ServedMatchRelay>();
  // The order matters: robots are spawned before the game starts, and clients are told only once
  // the countdown runs here.
  maps->GenerateMap([&room, relay] {
    if (PlayerSpawnManager* spawner = room.Spawner.Get()) spawner->SpawnAllPlayers();
    GameManager* game = room.Game.Get();
    if (!game) return;
    game->StartGame();
    if (ServedMatchRelay* served = relay.Get()) served->AnnounceMatchStart();
    game->OnGameStart.Invoke();
  });
}

void NetworkPlayerManager::OnClientDisconnected(ClientId) {
  --_connectedClientCount;
  // Taken from the manager's list, not decremented, because the climb left its own number in this
  // variable.
  FakeMatchmakerClientsCount = static_cast<int>(Manager()->ConnectedClientIds().size());
  if (_connectedClientCount > 0) return;
  Manager()->Shutdown();
  Log::Info("Server Shutting");
  if (Quit) Quit();
}

void NetworkPlayerManager::ShowCount(int count) {
  if (Label* label = _txtConnectedClientsCount.Get()) {
    label->Text = std::to_string(count) + " / " + std::to_string(_maxConnectedClientCount);
  }
}

void NetworkPlayerManager::OnCountChanged(int, int current) { ShowCount(current); }

// NOLINTNEXTLINE(performance-unnecessary-value-param): the call's handler takes what the wire decoded
void NetworkPlayerManager::OnServerInfo(std::string) {}

}  // namespace Gearvolt
