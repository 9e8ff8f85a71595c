/*
 * Awake builds the transport, then the manager on top of it, and gives the manager its templates
 * and scene loader. If there is no transport, Manager() stays null, so callers must check it.
 */
#include "game/Arena/Networking/NetworkSession.h"

#include "platform/Core/Log.h"
#include "platform/Scene/SceneLoader.h"

namespace Gearvolt {

void NetworkSession::Awake() {
  if (!NewTransport) {
    Log::Warning("No match transport: matches cannot be played in this run");
    return;
  }
  _transport = NewTransport();
  if (!_transport) return;
  _manager = std::make_unique<NetworkManager>(GetWorld(), *_transport);
  _manager->SetHostListens(HostListens);
  if (RegisterTemplates) RegisterTemplates(*_manager);
  _manager->SetSceneLoader(
      [this](const std::string& name, std::function<void(int)> loaded) { LoadAdditive(name, std::move(loaded)); });
}

void NetworkSession::LoadAdditive(const std::string& name, std::function<void(int sceneId)> loaded) {
  GetWorld()
      .Scenes()
      .Load(name, LoadMode::Additive)
      .Then(*this, [loaded = std::move(loaded)](const Outcome<Scene>& scene) {
        // A failed load never calls back, so the manager gets an id only for a loaded scene.
        if (scene) loaded(scene.Value().Id);
      });
}

void NetworkSession::OnDestroy() {
  // The manager was built on a reference to the transport, so it must go first.
  _manager.reset();
  _transport.reset();
}

}  // namespace Gearvolt
