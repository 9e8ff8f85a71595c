#pragma once
/// A match server's world built as the dedicated server builds it, on an in-process wire, and the
/// bare peers that speak to it in raw packets: the stage on which hostile traffic is played.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "backend/Embedded/EmbeddedServices.h"
#include "content/Scenes/SceneCatalog.h"
#include "game/Data/Scriptable/ScriptableData.h"
#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Scene/World.h"
#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {

struct PlayerData;

/// A peer that speaks the wire protocol by hand: it says hello, answers every scene load as
/// loaded, and otherwise sends whatever it is given.
class RawPeer {
 public:
  explicit RawPeer(MemoryNetwork& network) : _transport(network) {}

  bool Connect(std::uint16_t port) { return _transport.Connect("memory", port); }
  void Hello(std::span<const std::uint8_t> payload);
  void Send(std::span<const std::uint8_t> packet, Delivery delivery = Delivery::Reliable) {
    _transport.Send(_server, packet, delivery);
  }
  /// Takes what arrived; keeps the packets when `keep` is set.
  void Pump(bool keep = false);
  [[nodiscard]] bool Connected() const { return _connected; }
  [[nodiscard]] std::optional<ClientId> Id() const { return _id; }
  std::vector<std::vector<std::uint8_t>> Kept;

 private:
  void Read(std::span<const std::uint8_t> packet);

  MemoryTransport _transport;
  PeerId _server = 0;
  bool _connected = false;
  std::optional<ClientId> _id;
};

/// The server of one free-for-all match: configuration read from `configDir`, the arenas
/// registered, the managers built, listening on its memory network.
class ServedArena {
 public:
  /// Where the same world is a client instead: the server's port on `wire`.
  struct ClientOf {
    MemoryNetwork* Wire;
    std::uint16_t Port;
  };

  ServedArena(const std::string& configDir, std::uint64_t seed, std::optional<ClientOf> client = {});
  ~ServedArena();
  ServedArena(const ServedArena&) = delete;
  ServedArena& operator=(const ServedArena&) = delete;

  /// The device's services over `store`, the data hub, and the balancing read into `assets` as
  /// the game reads it at start-up; null when the configuration cannot be read.
  static std::unique_ptr<EmbeddedServices> Configure(World& world, KeyValueStore& store, BalancingAssets& assets,
                                                     const std::string& configDir, std::uint64_t seed);
  /// A joiner's record with a loadout that the server admits.
  static PlayerData Joiner(const std::string& name);
  /// A raw peer that has said hello with `Joiner(name)`.
  std::unique_ptr<RawPeer> Join(const std::string& name);
  /// Runs `frames` server frames of 1/50 s, pumping the peers given.
  void Step(int frames, std::span<RawPeer* const> peers = {});
  /// Runs until the fight has begun, at most `seconds`; false if it never did.
  bool RunToFight(std::span<RawPeer* const> peers, double seconds = 20.0);
  [[nodiscard]] bool Fighting();
  [[nodiscard]] bool Quit() const { return _quit; }

  // What the world holds on to is declared first, so that the world goes first.
  MemoryNetwork Wire;

 private:
  BalancingAssets _assets;
  std::unique_ptr<KeyValueStore> _store;
  std::unique_ptr<EmbeddedServices> _services;
  GameServices _game;
  bool _quit = false;

 public:
  World Game;
  NetworkManager* Network = nullptr;
};

}  // namespace Gearvolt
