/*
 * Declares two views whose texts are pushed in by their callers, and a singleton that holds a
 * lobby server's address and port. The singleton settles which instance stays in Awake, and builds
 * the connection string anew at each call, so a changed address or port shows at once.
 */
#pragma once
/// The small pieces of the pre-match lobby: a team-mate's name tag, the address a lobby server
/// is reached at, and the lobby's counter.

#include <cstdint>
#include <string>

#include "platform/Net/NetworkBehaviour.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

struct LobbyTeamMateDesign {
  Handle<Label> _teamMateNameTxt{};
};

class LobbyTeamMate final : public Component, public Designed<LobbyTeamMateDesign> {
 public:
  void Init(const std::string& teamMateName);
  [[nodiscard]] const std::string& PlayerDisplayName() const { return _playerDisplayName; }

 private:
  std::string _playerDisplayName;
};

class MatchmakingServerManager final : public NetworkBehaviour, public Singleton<MatchmakingServerManager> {
 public:
  // The IPv4 wildcard: a server bound to it listens on all local interfaces.
  static constexpr const char* InternalServerIP = "0.0.0.0";
  static constexpr int HostlineServiceTimeoutMs = 20000;
  static constexpr int TicketCheckMs = 1000;

  std::string ExternalServerIP = "0.0.0.0";

  /// "address : port".
  [[nodiscard]] std::string ExternalConnectionString() const;
  [[nodiscard]] std::uint16_t ServerPort() const { return _serverPort; }
  void SetServerPort(std::uint16_t port) { _serverPort = port; }

 protected:
  void Awake() override { KeepFirstInstance(); }

 private:
  std::uint16_t _serverPort = 7777;
};

struct LobbyUIViewDesign {
  Handle<Label> _findingMatchTxt{};
  Handle<Label> _counterTxt{};
};

class LobbyUIView final : public NetworkBehaviour, public Designed<LobbyUIViewDesign> {
 public:
  static constexpr const char* FindingMatchText = "Finding Match...";

  void UpdateCounterUIView(const std::string& info);
};

}  // namespace Gearvolt
