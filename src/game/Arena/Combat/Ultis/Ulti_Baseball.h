#pragma once
/// The bat's ulti: for a while the robot spins, and a hit box around it hurts everything inside
/// at a steady beat, team-mates too. The robot's aiming is off and its fire control locked
/// while it spins. A press of the ulti button starts it.

#include "game/Arena/Combat/Ultis/UltiBase.h"
#include "platform/Core/EventList.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class Animator;
class BaseballUltiHitBox;
class CanvasGroup;
class CharacterUpperBodyController;

struct UltiBaseballDesign {
  Handle<Animator> _animator{};
  /// Shown while the spin runs.
  Handle<SceneObject> _ultiHitBox{};
  /// The owner's fire control, faded and locked during the spin.
  Handle<CanvasGroup> _fireInputCanvasGroup{};
  Handle<SceneObject> _rotatableTransform{};
  /// The spin axis, in the spinning part's own space.
  Vector3 _rotateOffset{0.0f, 1.0f, 0.0f};
  EventList<> _onUltiActivate{};
  EventList<> _onUltiEnd{};
};

class Ulti_Baseball final : public UltiBase, public Designed<UltiBaseballDesign> {
 public:
  ServerRpc<> OnFingerDownServerRpc{this, "OnFingerDownServerRpc", &Ulti_Baseball::OnFingerDownServer,
                                    RpcSender::Anyone};
  ClientRpc<> OnFingerDownClientRpc{this, "OnFingerDownClientRpc", &Ulti_Baseball::OnFingerDownClient};
  ClientRpc<> PlayHitSFXClientRpc{this, "PlayHitSFXClientRpc", &Ulti_Baseball::OnPlayHitSFX};

  Ulti_Baseball() : UltiBase(WeaponType::Baseball, UltiInputType::Button) {}

  [[nodiscard]] bool IsSpinning() const { return _isUltiActivate; }

  void OnUltiFingerDown() override;
  void OnUltiFingerMove() override {}
  void OnUltiFingerUp() override {}

  void OnUltiBegin();
  void OnUltiEnd();

 protected:
  void Awake() override;
  void Update() override;
  [[nodiscard]] float RecordCooldown() const override { return Records().Data_Ulti_Baseball.UltiCooldown; }

 private:
  void OnFingerDownServer();
  void OnFingerDownClient();
  void OnPlayHitSFX();
  void FadeFireControl(float alpha, bool interactable);
  Routine EndAfter(float seconds);

  BaseballUltiHitBox* _ultiHitBoxController = nullptr;
  CharacterUpperBodyController* _upperBodyController = nullptr;
  Quaternion _restRotation = IdentityRotation;
  bool _isUltiActivate = false;
};

}  // namespace Gearvolt
