#pragma once
/// The bridge on every robot through which the arena's trigger areas act on it: on the server it
/// hands the robot's trigger contacts to bushes and pick-ups, and it carries the calls that tell
/// every peer when the robot hides in a bush or leaves it.

#include <vector>

#include "game/Data/Interfaces.h"
#include "platform/Net/Rpc.h"
#include "platform/Physics/Contacts.h"

namespace Gearvolt {

class PlayerCombatHandler;
class PlayerIdentity;

class InteractHandler final : public NetworkBehaviour, public IInvisible, public TriggerListener {
 public:
  /// Refused unless the server sends it: no client may hide or show a robot.
  ServerRpc<bool> VisibilityServerRpc{this, "VisibilityServerRpc", &InteractHandler::OnVisibilityRequest,
                                      RpcSender::Anyone};
  ClientRpc<bool> VisibilityClientRpc{this, "VisibilityClientRpc", &InteractHandler::OnVisibility};

  [[nodiscard]] PlayerIdentity* GetIdentity() const { return _identity; }
  [[nodiscard]] PlayerCombatHandler* GetCombatHandler() const { return _combatHandler; }
  /// The robot's unique id, by which every peer's visibility handlers know it.
  [[nodiscard]] int UniqueId() const;

  void Invisible() override { SendVisibility(false); }
  void Visible() override { SendVisibility(true); }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  void Awake() override;

 private:
  struct Touch {
    IInteractable* Area = nullptr;
    Handle<Component> Alive;
    int Colliders = 0;
  };

  /// A server that is no client never hears its own server calls, so it broadcasts itself.
  void SendVisibility(bool isVisible);
  void OnVisibilityRequest(bool isVisible);
  void OnVisibility(bool isVisible);
  static IInteractable* AreaOf(Collider& other, Component*& component);

  PlayerIdentity* _identity = nullptr;
  PlayerCombatHandler* _combatHandler = nullptr;
  /// Areas the robot touches, each counted once however many of its colliders are inside.
  std::vector<Touch> _touching;
};

}  // namespace Gearvolt
