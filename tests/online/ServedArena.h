#pragma once
// A match of the real robots in one process: a server that is no client, Alice's phone with its
// screen, and Bob's, all joined in memory over one floor, on the shipped balance; or Alice's
// phone hosting it for Bob's. The robots join
// before the countdown ends, as in a served match; Alice plays through touches on her own screen.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Core/Math.h"
#include "platform/Input/InputDoor.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/UiSystem.h"

#include "game/Arena/Character/RobotLinks.h"
#include "game/Data/Scriptable/ScriptableData.h"

namespace Gearvolt {

class Database;
class EmbeddedServices;
class PlayerHealthHandler;

/// One peer: its world over a floor, its wire and, for a player, a screen.
struct ServedPeer {
  ServedPeer(MemoryNetwork& network, std::uint16_t port, bool screen, SharedRobotLinks links);

  World Scene;
  PhysicsWorld Physics{Scene};
  std::unique_ptr<UiSystem> Ui;
  MemoryTransport Wire;
  NetworkManager Manager;

  [[nodiscard]] SceneObject& Robot(NetworkObjectId id) const;
  [[nodiscard]] PlayerHealthHandler& Health(NetworkObjectId id) const;
};

/// Counts, per peer, what a match shows: new shots, and the hits each robot was seen to take.
class PeerTally {
 public:
  PeerTally();
  ~PeerTally();
  PeerTally(const PeerTally&) = delete;
  PeerTally& operator=(const PeerTally&) = delete;
  void Clear() {
    Shots.clear();
    HitsShown.clear();
  }
  /// Looks for new shots on `peer`, after its frame.
  void Sample(const ServedPeer& peer);

  std::map<const ServedPeer*, int> Shots;
  /// Hits shown per peer, for one robot's unique id.
  std::map<const ServedPeer*, std::map<int, int>> HitsShown;
};

class ServedArena {
 public:
  /// Served by a server that is no client, or hosted by Alice's phone.
  explicit ServedArena(bool hostedByAlice = false);
  ~ServedArena();

  /// Alice's robot with `weapon` and `item`, at the origin facing +Z, and Bob's with neither at
  /// `bobAt`; then the countdown ends, and the spawn protection runs out.
  void Start(WeaponType weapon, EquipmentType item, Vector3 bobAt);
  /// Runs every peer, server first; `Current` names the peer that runs.
  void Run(float seconds);

  /// Drags the widget's stick towards the world direction (x, z) for `hold` seconds and lets go;
  /// (0, 0) taps it.
  void Drag(const char* widget, float x, float z, float hold = 0.6f, float pixels = 70.0f);
  void Tap(const char* widget);
  /// A fire or ice pick-up at `at` on every peer, as an arena places it, spawned by the server.
  void PlacePickUp(PowerUpType type, Vector3 at);
  /// Turns Alice's turret towards (x, z) with the aim stick, then cancels the touch: no shot.
  void Aim(float x, float z);

  [[nodiscard]] std::vector<ServedPeer*> Players() const { return {Alice, Bob.get()}; }
  /// Each peer once: a hosting phone is both the server and Alice's.
  [[nodiscard]] std::vector<ServedPeer*> Peers() const;
  [[nodiscard]] int HealthOn(const ServedPeer& peer, NetworkObjectId robot) const;
  [[nodiscard]] Database& Data() const { return *_data; }

  /// The peer whose frame runs now: events raised on a peer are told apart by it.
  static inline const ServedPeer* Current = nullptr;

  MemoryNetwork Network;
  std::shared_ptr<RobotLinks> Links = std::make_shared<RobotLinks>();
  bool Started = false;
  std::unique_ptr<ServedPeer> Server;
  ServedPeer* Alice = nullptr;
  std::unique_ptr<ServedPeer> Bob;
  PeerTally Tally;
  NetworkObjectId AliceRobot = 0;
  NetworkObjectId BobRobot = 0;
  int AliceId = 0;
  int BobId = 0;

 private:
  void LoadBalance();
  NetworkObjectId Spawn(int uniqueId, WeaponType weapon, EquipmentType item, Vector3 at);

  std::unique_ptr<ServedPeer> _alice;
  std::unique_ptr<KeyValueStore> _store = KeyValueStore::InMemory();
  BalancingAssets _assets;
  std::unique_ptr<EmbeddedServices> _services;
  Database* _data = nullptr;
};

/// The two ways a match runs: on a server that is no client, or on Alice's hosting phone.
class EitherSide : public ::testing::TestWithParam<bool> {
 protected:
  [[nodiscard]] static bool HostedByAlice() { return GetParam(); }
};

inline std::string SideName(const ::testing::TestParamInfo<bool>& side) { return side.param ? "Hosted" : "Served"; }

}  // namespace Gearvolt
