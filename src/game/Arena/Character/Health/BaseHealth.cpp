/*
 * Sets up health from the lower body's stats on spawn, then reacts to changes of the synced
 * values. A health change leads either to Die or to OnHealthChange, and the owner derives the
 * regeneration flag from it, which in turn drives the effect.
 */
#include "game/Arena/Character/Health/BaseHealth.h"

#include <string>

#include "game/Arena/Character/NetworkIdentity.h"
#include "game/Data/Events/AIEvents.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {

int BaseHealth::UniqueId() const { return _playerIdentity ? _playerIdentity->GetUniqueID() : 0; }

Teams BaseHealth::Team() const { return _playerIdentity ? _playerIdentity->Record().Team : Teams::TeamA; }

const RobotLinks& BaseHealth::Links() const {
  static const RobotLinks none;
  auto* identity = dynamic_cast<NetworkIdentity*>(_playerIdentity);
  return identity ? identity->Links() : none;
}

void BaseHealth::OnNetworkSpawn() {
  // _playerIdentity must be set by now; the subclass looks it up in Awake.
  const PlayerData& record = _playerIdentity->Record();
  const LowerBodyStats stats = Links().StatsOf(record.Lowerbody, record.LowerBodyLevel);
  MaxHealth = stats.MaxHealth;
  _armorValue = stats.Armor;
  Listen(RegenerateStateSync.OnValueChanged, &BaseHealth::OnRegenerateStateChanged);
  if (IsServer()) CurrentHealthSync = MaxHealth;
  if (Slider* bar = _healthSlider.Get()) {
    bar->Max = static_cast<float>(MaxHealth);
    bar->SetValueWithoutNotify(static_cast<float>(Health()));
  }
  if (Label* text = _txtHealth.Get()) text->Text = std::to_string(Health());
  // Attached after the server's first fill, so that going from 0 to the maximum is not handled as
  // a change.
  Listen(CurrentHealthSync.OnValueChanged, &BaseHealth::OnHealthChanged);
  Spawned();
}

void BaseHealth::OnNetworkDespawn() { AIEvents::OnTargetEnemyDeath.Raise(this); }

void BaseHealth::OnHealthChanged(int previous, int current) {
  if (current < 1) {
    Die();
  } else {
    OnHealthChange();
  }
  // With a maximum of 100, 50 to 60 sets the flag, while 90 to 100 or a loss clears it. Die may
  // already be tearing the robot down, hence the second test.
  if (IsOwner() && !IsBeingDestroyed()) RegenerateStateSync = current > previous && current != MaxHealth;
}

void BaseHealth::OnRegenerateStateChanged(bool /*previous*/, bool current) {
  ParticleSystem* effect = _regenerationVFX.Get();
  if (!effect) return;
  if (current) {
    effect->Play();
  } else {
    effect->Stop();
  }
}

}  // namespace Gearvolt
