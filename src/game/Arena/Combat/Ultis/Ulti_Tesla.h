#pragma once
/// The lightning weapon's ulti: a press of the ulti button holds the beam pose on every peer for
/// a while, and with it a straight beam from the coils burns whatever it meets. The cool-down
/// starts only once the beam is over.

#include "game/Arena/Combat/Ultis/UltiBase.h"
#include "platform/Net/Rpc.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class Animator;

struct UltiTeslaDesign {
  /// Plays "Attack_Hold_Ulti", which shows the beam, and "Idle".
  Handle<Animator> _teslaAnimator{};
};

class Ulti_Tesla final : public UltiBase, public Designed<UltiTeslaDesign> {
 public:
  ServerRpc<> PlayAnimationOnServerRpc{this, "PlayAnimationOnServerRpc", &Ulti_Tesla::OnPlayAnimationServer,
                                       RpcSender::Anyone};
  ClientRpc<> PlayAnimationOnClientRpc{this, "PlayAnimationOnClientRpc", &Ulti_Tesla::OnPlayAnimationClient};

  Ulti_Tesla() : UltiBase(WeaponType::Lightning, UltiInputType::Button) {}

  /// The beam's length in seconds.
  [[nodiscard]] float Duration() const { return Records().Data_Ulti_Tesla.Duration; }
  [[nodiscard]] float AttackInterval() const { return Records().Data_Ulti_Tesla.AttackInterval; }
  /// One burn of the beam, at the owner's level and with the head bonus.
  [[nodiscard]] int BeamDamage() const { return OwnerDamage(Records().Data_Ulti_Tesla.Damage); }
  [[nodiscard]] Animator* BeamAnimator() const { return _teslaAnimator.Get(); }

  void OnUltiFingerDown() override;
  void OnUltiFingerMove() override {}
  void OnUltiFingerUp() override {}

 protected:
  [[nodiscard]] float RecordCooldown() const override { return Records().Data_Ulti_Tesla.UltiCooldown; }

 private:
  void OnPlayAnimationServer();
  void OnPlayAnimationClient();
  void PlayBeam();
  Routine ChargeAfterBeam();
};

}  // namespace Gearvolt
