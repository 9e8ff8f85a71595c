#pragma once
/// Hides a robot from the other peers while it is inside at least one bush. The peer that plays
/// the robot as its own always sees it, and sees the hidden robots that come within its reach
/// while it hides itself. Visibility events name robots by their unique id, so one bot in a bush
/// hides that bot alone.

#include <cstdint>
#include <vector>

#include "platform/Net/NetworkBehaviour.h"
#include "platform/Physics/Contacts.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

class NetworkIdentity;

struct CharacterVisibilityDesign {
  /// The robot's parts that vanish while it hides: body, overhead name and bars, rings. Only
  /// what draws them is switched off, so the parts go on working (a host's hidden bot still
  /// aims and fires).
  std::vector<Handle<SceneObject>> _visibleObjects{};
  /// The sphere that finds robots near this one; switched on only for the peer's own robot.
  Handle<SceneObject> _reach{};
};

class CharacterVisibilityHandler final : public NetworkBehaviour,
                                         public Designed<CharacterVisibilityDesign>,
                                         public Singleton<CharacterVisibilityHandler> {
 public:
  /// `clientId` is the robot's unique id; false when it entered a bush, true when it left one.
  void CheckVisibilty(std::uint64_t clientId, bool isVisible);
  void SetVisible();
  void SetInvisible();
  void RefreshVisibility();
  void SetTriggerState(bool isVisibleTriggering);

  [[nodiscard]] bool IsHiding() const { return _isHiding; }
  [[nodiscard]] bool IsShown() const { return !_hidden; }
  [[nodiscard]] int HiderObjectCount() const { return _hiderObjectCount; }

  /// The own robot's reach: another robot came near or went away.
  void ReachEnter(CharacterVisibilityHandler& other);
  void ReachExit(CharacterVisibilityHandler& other);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnNetworkSpawn() override;

 private:
  /// Whether this peer plays the robot as its own, and so never hides it.
  [[nodiscard]] bool IsOwnRobot() const;
  /// Whether this peer's player hides with this robot inside its reach, and so keeps seeing it.
  [[nodiscard]] bool IsBesideHidingPlayer() const;
  void EntryStep();
  void ExitStep();
  void SwitchOffDrawing(SceneObject& part);

  NetworkIdentity* _identity = nullptr;
  std::vector<Handle<CharacterVisibilityHandler>> _visibilityHandlerContainer;
  /// What drew the robot when it was hidden, so showing turns back on exactly that.
  std::vector<Handle<Component>> _switchedOff;
  int _hiderObjectCount = 0;
  bool _isHiding = false;
  bool _hidden = false;
};

/// On the reach sphere's object: tells the robot's handler who comes near.
class VisibilityReach final : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  [[nodiscard]] CharacterVisibilityHandler* Own() const;
  static CharacterVisibilityHandler* RobotOf(Collider& other);
};

}  // namespace Gearvolt
