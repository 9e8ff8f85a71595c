#pragma once
/// A robot's networked health: one integer that only the server changes, with maximum health
/// and armour from the robot's lower body. A change below 1 kills the robot; any other change
/// updates the display.

#include "game/Data/Interfaces.h"
#include "platform/Net/NetworkVariable.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class Label;
class ParticleSystem;
class PlayerIdentity;
class Slider;
struct RobotLinks;

struct BaseHealthDesign {
  Handle<Slider> _healthSlider;
  Handle<Label> _txtHealth;
  Handle<ParticleSystem> _regenerationVFX;
};

class BaseHealth : public NetworkBehaviour, public IDamageable, public BaseHealthDesign {
 public:
  NetworkVariable<bool> RegenerateStateSync{this, "RegenerateStateSync", false, NetworkPermission::Everyone,
                                            NetworkPermission::Owner};
  NetworkVariable<int> CurrentHealthSync{this, "CurrentHealthSync", 0};
  int MaxHealth = 0;

  [[nodiscard]] int Health() const override { return CurrentHealthSync.Value(); }
  [[nodiscard]] int UniqueId() const override;
  void SetUniqueId(int /*id*/) override {}
  [[nodiscard]] int HitterID() const override { return _hitterID; }
  void SetHitterID(int /*id*/) override {}
  [[nodiscard]] Teams Team() const override;
  [[nodiscard]] Transform* TargetTransform() const override { return &GetTransform(); }
  void SetTargetTransform(Transform* /*transform*/) override {}
  [[nodiscard]] float Armor() const { return _armorValue; }

 protected:
  void OnNetworkSpawn() override;
  void OnNetworkDespawn() override;
  [[nodiscard]] const RobotLinks& Links() const;
  /// Where the registry learns of the robot and the overhead bar of its maximum.
  virtual void Spawned() {}

  float _armorValue = 0.0f;
  PlayerIdentity* _playerIdentity = nullptr;

 private:
  void OnHealthChanged(int previous, int current);
  void OnRegenerateStateChanged(bool previous, bool current);

  int _hitterID = 0;
};

}  // namespace Gearvolt
