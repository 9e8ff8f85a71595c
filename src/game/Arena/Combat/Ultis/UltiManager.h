#pragma once
/// The robot's holder of its ultis. On every peer it hands the ulti of the robot's weapon its
/// owner; on the local player's device it binds that ulti to the on-screen ulti control (a
/// button or a stick, as the ulti's input type says), shows its charge and icon, forwards the
/// touches and carries the remaining cool-down over a death and respawn within the match.

#include <string>
#include <vector>

#include "platform/Core/EventList.h"
#include "platform/Net/NetworkBehaviour.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class Image;
class Label;
class NetworkIdentity;
class PlayerHealthHandler;
class UltiBase;

/// The local player's control and its pictures; the content fills them in.
struct UltiManagerDesign {
  Handle<Image> _ultiButtonImage{};
  Handle<Image> _ultiJoystickImage{};
  /// Hidden while the finger is down on the stick.
  Handle<Image> _ultiJoystickImageBack{};
  Handle<Image> _ultiButtonImageBack{};
  Handle<Image> _ultiJoystickReadyIndicatorImage{};
  Handle<Image> _ultiButtonReadyIndicatorImage{};
  Handle<SceneObject> _ultiButton{};
  Handle<SceneObject> _ultiJoystick{};
  Handle<SceneObject> _pnlUltiJoystick{};
  /// Where the ulti's icon shows, on both controls.
  std::vector<Handle<Label>> _iconLabels{};
  /// The icon of each weapon's ulti, by weapon kind.
  std::vector<std::string> _icons;
  EventList<> _onUltiCooldownRefresh{};
  EventList<> _onUltiPlay{};
};

class UltiManager final : public NetworkBehaviour, public Designed<UltiManagerDesign> {
 public:
  /// The local player's manager, once it is set up.
  static inline Handle<UltiManager> Instance;

  [[nodiscard]] UltiBase* CurrentUlti() const { return _currentUlti; }

  void OnUltiFingerDown();
  void OnUltiFingerMove();
  void OnUltiFingerUp();
  /// The touch was taken away: the ulti stops aiming without acting.
  void OnUltiFingerCancel();
  void InitializeUltiButtonView(const std::string& icon);
  void OnDead();

 protected:
  void Awake() override;
  void OnNetworkSpawn() override;

 private:
  void SetUpLocalPlayer();
  void FadeIndicators(float alpha);
  void OnRefresh();
  void OnPlay();

  std::vector<UltiBase*> _allUlties;
  NetworkIdentity* _identity = nullptr;
  PlayerHealthHandler* _healthHandler = nullptr;
  UltiBase* _currentUlti = nullptr;
};

}  // namespace Gearvolt
