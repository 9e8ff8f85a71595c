#pragma once
/// The baseball bat: pressing draws it back, releasing swings it. The swing's animation hits at
/// its hitting moment and frees the bat when it ends.

#include "game/Arena/Combat/Weapons/MeleeWeapon.h"

namespace Gearvolt {

class Baseball final : public MeleeWeapon {
 public:
  ServerRpc<int> AnimationSyncServerRpc{this, "AnimationSyncServerRpc", &Baseball::OnAnimationSyncServer,
                                        RpcSender::Anyone};
  ClientRpc<int> AnimationSyncClientRpc{this, "AnimationSyncClientRpc", &Baseball::OnAnimationSyncClient};

  Baseball() : MeleeWeapon(WeaponType::Baseball, 1.6f) {}

  void OnFingerDown() override;
  void OnFingerUp() override;
  void OnAttackEnd() override { _isCooldownWaiting = false; }

  [[nodiscard]] bool IsHeldBack() const { return _isFingerDown; }
  [[nodiscard]] bool IsSwinging() const { return _isCooldownWaiting; }

 private:
  void Announce(int state);
  void OnAnimationSyncServer(int animationID);
  void OnAnimationSyncClient(int animationID);

  bool _isFingerDown = false;
};

}  // namespace Gearvolt
