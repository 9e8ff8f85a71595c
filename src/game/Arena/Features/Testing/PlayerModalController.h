#pragma once
/// A damage dummy for the test scenes: it takes any hit, shows its health on its bar and label,
/// and blows up at zero. What a dummy cannot do (be healed, pushed, renamed) is refused with a
/// log line and changes nothing.

#include <functional>

#include "game/Data/Interfaces.h"
#include "platform/Net/NetworkBehaviour.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {

struct PlayerModalDesign {
  int _health = 1000;
  Handle<Slider> _healthSlider{};
  Handle<Label> _healthTxt{};
  /// Plays the robot blast where the dummy stood.
  std::function<void(Vector3 at)> Explode{};
};

class PlayerModalController final : public NetworkBehaviour, public IDamageable, public Designed<PlayerModalDesign> {
 public:
  static constexpr int DummyUniqueId = 999659;
  static constexpr int DummyHitterId = 999899;
  static constexpr int MaxHealth = 30000;

  [[nodiscard]] int Health() const override { return _health; }
  [[nodiscard]] int UniqueId() const override { return DummyUniqueId; }
  void SetUniqueId(int) override { Unsupported("SetUniqueId"); }
  [[nodiscard]] int HitterID() const override { return DummyHitterId; }
  void SetHitterID(int) override { Unsupported("SetHitterID"); }
  [[nodiscard]] Teams Team() const override;
  void TakeDamage(int damage, int hitterUniqueId) override;
  void HealWithPercentage(int) override { Unsupported("HealWithPercentage"); }
  void HealWithAmount(int) override { Unsupported("HealWithAmount"); }
  void RestoreHealth() override { Unsupported("RestoreHealth"); }
  void Die() override;
  void OnHealthChange() override { Unsupported("OnHealthChange"); }
  void ApplyPushForce(float, Vector3) override { Unsupported("ApplyPushForce"); }
  [[nodiscard]] Transform* TargetTransform() const override { return &GetTransform(); }
  void SetTargetTransform(Transform*) override { Unsupported("SetTargetTransform"); }

  [[nodiscard]] bool IsDead() const { return _dead; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static void Unsupported(const char* member);
  void Show();

  bool _dead = false;
};

}  // namespace Gearvolt
