#pragma once
/// This peer's match session: the wire and the networking layer, made once with the scene that
/// holds the match managers. It registers the templates every peer must know and loads each map
/// the server opens as an additive scene.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Net/NetworkManager.h"
#include "platform/Net/Transport.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

struct NetworkSessionDesign {
  std::function<std::unique_ptr<Transport>()> NewTransport;
  /// Registers the networked templates this peer builds when the server spawns them.
  std::function<void(NetworkManager&)> RegisterTemplates;
  /// Whether a host also takes remote clients; a phone's local match does not.
  bool HostListens = false;
};

class NetworkSession final : public Component, public Designed<NetworkSessionDesign> {
 public:
  /// Null when no transport was given.
  [[nodiscard]] NetworkManager* Manager() const { return _manager.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadAdditive(const std::string& name, std::function<void(int sceneId)> loaded);

  std::unique_ptr<Transport> _transport;
  std::unique_ptr<NetworkManager> _manager;
};

}  // namespace Gearvolt
