#pragma once
/// A slower mend that a robot template may carry beside the built-in one: some quiet seconds
/// after the last hit, a share of the maximum health comes back at a steady beat.

#include "platform/Net/NetworkBehaviour.h"
#include "platform/Scene/Routine.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class PlayerHealthHandler;
class PlayerIdentity;

struct RegenerationDesign {
  int _healthIncreasePurcent = 5;
  float _hitCooldownTimer = 5.0f;
  float _healInterval = 4.0f;
};

class RegenerationHandler final : public NetworkBehaviour, public Designed<RegenerationDesign> {
 protected:
  void Awake() override;

 private:
  void OnPlayerTakeDamage(int uniqueId, int health);
  Routine Cooldown();
  Routine Heal();

  PlayerHealthHandler* _healthHandler = nullptr;
  PlayerIdentity* _identity = nullptr;
};

}  // namespace Gearvolt
