#pragma once
/// The boxing glove: a release throws a punch. The punch's animation hits at its hitting moment
/// and frees the glove when it ends.

#include "game/Arena/Combat/Weapons/MeleeWeapon.h"

namespace Gearvolt {

class Boxer final : public MeleeWeapon {
 public:
  ServerRpc<> PlayAttackAnimationServerRpc{this, "PlayAttackAnimationServerRpc", &Boxer::OnPlayAttackServer,
                                           RpcSender::Anyone};
  ClientRpc<> PlayAttackAnimationClientRpc{this, "PlayAttackAnimationClientRpc", &Boxer::OnPlayAttackClient};

  Boxer() : MeleeWeapon(WeaponType::Boxer, 1.4f) {}

  /// A bot's press punches a moment later; a player's press does nothing.
  void OnFingerDown() override;
  void OnFingerUp() override;
  void OnAttackEnd() override;

  [[nodiscard]] bool IsPunching() const { return _isCooldownWaiting; }

 private:
  void PlayPunch();
  void RefillBar();
  void OnPlayAttackServer();
  void OnPlayAttackClient();
};

}  // namespace Gearvolt
