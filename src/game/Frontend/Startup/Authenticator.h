#pragma once
/// The start-up object of the boot scene: brings the online services up in a fixed order, loads
/// the balancing, gives a new player a name and opens the main menu. Nothing of the game can be
/// reached before this chain ends.

#include <string>

#include "game/Data/Enums.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Services/OnlineServices.h"

namespace Gearvolt {

class AdMobManager;
class RemoteConfigManager;

/// Where the chain stands, for the boot screen.
enum class StartupStep { Services, SignIn, Analytics, Offers, Configuration, Ads, PlayerName, Menu, UpdateRequired };

struct AuthenticatorDesign {
  /// The map generator places the spawn manager's own number of players with LANServer.
  ConnectionType _connectionType = ConnectionType::LANHost;
  /// The mode the map generator starts with, until the player picks a map.
  GameMode GetGameMode = GameMode::FFA;
};

class Authenticator final : public Component, public Singleton<Authenticator> {
 public:
  /// The name given to a player who has none; the services add "#" and four digits.
  static constexpr const char* NewPlayerName = "user#";

  Authenticator(const OnlineServices& services, RemoteConfigManager& remoteConfigManager, AdMobManager& ads,
                AuthenticatorDesign design = {});

  /// Raised as each step begins.
  static inline Event<StartupStep> OnStepStarted;
  /// Raised when a step fails, with a line for the player that says which and why.
  static inline Event<const std::string&> OnStartupFailed;

  /// Runs the chain from its first step, stopping one that is still running; returns at once.
  void Initialize();
  [[nodiscard]] ConnectionType GetConnectionType() const { return _design._connectionType; }
  [[nodiscard]] GameMode GetGameMode() const { return _design.GetGameMode; }
  [[nodiscard]] bool ChainRunning() const { return IsRunning(_chain); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine RunChain();
  Routine SignIn();
  void Begin(StartupStep step);
  /// False, after telling the boot screen, when `outcome` failed.
  template <class T>
  bool Passed(const Outcome<T>& outcome);

  OnlineServices _services;
  RemoteConfigManager& _remoteConfigManager;
  AdMobManager& _ads;
  AuthenticatorDesign _design;
  StartupStep _step = StartupStep::Services;
  bool _failed = false;
  RoutineHandle _chain;
};

}  // namespace Gearvolt
