#pragma once
/// A bush: its trigger hides the robots inside from their enemies (through the robot's
/// interaction bridge, on the server), and its leaves thin out for the peer whose own robot or
/// team-mate is inside, so a player can still see where they hide.

#include <vector>

#include "game/Data/Interfaces.h"
#include "platform/Physics/Contacts.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class MeshRenderer;
class NetworkIdentity;

class BushController final : public Component, public IInteractable {
 public:
  explicit BushController(int bushId = 0) : _bushID(bushId) {}

  [[nodiscard]] int GetBushID() const { return _bushID; }
  void InteractEnter(InteractHandler& interactHandler) override;
  void InteractExit(InteractHandler& interactHandler) override;

 private:
  int _bushID;
};

struct BushTriggerDesign {
  /// The leaves; their tint's alpha fades.
  std::vector<Handle<MeshRenderer>> _renderers{};
  float _insideAlpha = 0.5f;
  float _emptyAlpha = 0.9f;
  float _fadeSeconds = 0.35f;
};

class BushTriggerHandler final : public Component, public TriggerListener, public Designed<BushTriggerDesign> {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void ChangeFade(bool isObjectEntered);

  [[nodiscard]] std::size_t PlayersInside() const { return _players.size(); }

 protected:
  void Awake() override;

 private:
  /// The leaves thin out only for robots that this peer is allowed to see inside.
  [[nodiscard]] bool AnySeenInside();

  std::vector<Handle<NetworkIdentity>> _players;
  bool _faded = false;
};

}  // namespace Gearvolt
