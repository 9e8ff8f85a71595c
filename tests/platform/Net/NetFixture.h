#pragma once
// Behaviours and peers shared by the networking tests.

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Net/MemoryTransport.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Net/NetworkTransform.h"
#include "platform/Net/NetworkVariable.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

enum class Gear { Low, High };
BOOST_DESCRIBE_ENUM(Gear, Low, High)

/// A record as the game would replicate one.
struct Badge {
  std::string Name;
  std::int32_t Level = 0;
  Gear Kind = Gear::Low;

  void NetworkSerialize(BufferSerializer& serializer) {
    serializer.Serialize(Name);
    serializer.Serialize(Level);
    serializer.Serialize(Kind);
  }
  bool operator==(const Badge&) const = default;
};

/// Writes whatever the network makes it do into its journal.
class Probe final : public NetworkBehaviour {
 public:
  NetworkVariable<int> Health{this, "Health", 100};
  NetworkVariable<bool> Regenerating{this, "Regenerating", false, NetworkPermission::Everyone,
                                     NetworkPermission::Owner};
  NetworkVariable<Badge> Record{this, "Record"};
  NetworkVariable<int> Secret{this, "Secret", 7, NetworkPermission::Owner, NetworkPermission::Server};

  ServerRpc<int, float, Gear, bool, Vector3, std::string> Act{this, "ActServerRpc", &Probe::OnAct};
  ServerRpc<int> Knock{this, "KnockServerRpc", &Probe::OnKnock, RpcSender::Anyone};
  ClientRpc<int, bool> Hit{this, "HitClientRpc", &Probe::OnHit};
  ClientRpc<> Fall{this, "FallClientRpc", &Probe::OnFall};

  /// Outlives the probe, for tests that watch it being destroyed.
  std::shared_ptr<std::vector<std::string>> SharedJournal = std::make_shared<std::vector<std::string>>();
  std::vector<std::string>& Journal = *SharedJournal;

 protected:
  void OnNetworkSpawn() override {
    Journal.push_back(fmt::format("spawn {} {} {}", Health.Value(), Record.Value().Name, Secret.Value()));
    Health.OnValueChanged.Add(this, &Probe::OnHealth);
    Regenerating.OnValueChanged.Add(this, &Probe::OnRegenerating);
  }
  void OnNetworkDespawn() override { Journal.push_back("despawn"); }
  void OnOwnershipChanged(ClientId previous, ClientId current) override {
    Journal.push_back(fmt::format("owner {}->{}", previous, current));
  }

 private:
  void OnAct(int number, float speed, Gear gear, bool flag, Vector3 at, std::string text) {
    Journal.push_back(fmt::format("act {} {} {} {} {} {} {} {} from {}", number, speed, static_cast<int>(gear), flag,
                                  at.x, at.y, at.z, text, RpcSenderId()));
  }
  void OnKnock(int number) { Journal.push_back(fmt::format("knock {} from {}", number, RpcSenderId())); }
  void OnHit(int damage, bool critical) {
    Journal.push_back(fmt::format("hit {} {}", damage, critical));
    if (damage == 1 && IsServer()) Hit(2, false);  // a call made from inside a host's own call
  }
  void OnFall() { Journal.push_back("fall"); }
  void OnHealth(int previous, int current) { Journal.push_back(fmt::format("health {}->{}", previous, current)); }
  void OnRegenerating(bool previous, bool current) {
    Journal.push_back(fmt::format("regenerating {}->{}", previous, current));
  }
};

/// A transform whose owner moves it.
class OwnerTransform final : public NetworkTransform {
 public:
  [[nodiscard]] bool IsServerAuthoritative() const override { return false; }
};

inline void RegisterTestTemplates(NetworkManager& manager) {
  manager.RegisterTemplate("Probe", [](SceneObject& root) {
    root.Add<NetworkObject>();
    root.Add<Probe>();
  });
  manager.RegisterTemplate("Mover", [](SceneObject& root) {
    root.Add<NetworkObject>();
    root.Add<OwnerTransform>();
  });
  manager.RegisterTemplate("Crate", [](SceneObject& root) {
    root.Add<NetworkObject>();
    root.Add<NetworkTransform>();
  });
}

/// One peer in memory: its own world, transport and manager.
struct MemoryPeer {
  explicit MemoryPeer(MemoryNetwork& network, std::uint16_t port = 0) : Wire(network), Manager(Scene, Wire) {
    RegisterTestTemplates(Manager);
    Manager.SetConnectionData("memory", port);
  }
  World Scene;
  MemoryTransport Wire;
  NetworkManager Manager;
};

/// Runs frames of 1/60 s on every peer in turn.
template <class... Peers>
void Pump(int frames, Peers&... peers) {
  for (int i = 0; i < frames; ++i) (peers.Scene.Frame(1.0f / 60.0f), ...);
}

/// What a test relies on being there; a test that finds nothing fails.
template <class T>
T& Must(T* found) {
  if (!found) throw std::runtime_error("something the test relies on is missing");
  return *found;
}

/// The probe of that object on this peer; a test that finds none fails.
inline Probe& ProbeOf(const MemoryPeer& peer, NetworkObjectId id) {
  NetworkObject* object = peer.Manager.FindObject(id);
  Probe* probe = object ? object->Object().Get<Probe>() : nullptr;
  if (!probe) throw std::runtime_error(fmt::format("no probe {} on this peer", id));
  return *probe;
}

/// The networked object of that name on this peer; a test that finds none fails.
inline NetworkObject& Placed(const World& world, const std::string& name) {
  SceneObject* object = world.Find(name);
  NetworkObject* network = object ? object->Get<NetworkObject>() : nullptr;
  if (!network) throw std::runtime_error(fmt::format("no networked {} here", name));
  return *network;
}

}  // namespace Gearvolt
