#pragma once
/// Makes a bot shoot: turns its upper body at the target with a small aim error and presses the
/// weapon's fire control, again after each cooldown while something stays in reach.

#include "platform/Core/Math.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class AI_BaseWeapon;
class AI_EnemyDetector;
class AI_StateManager;

struct AI_WeaponControllerDesign {
  /// The part that turns to aim.
  Handle<SceneObject> _upperBody{};
  float _upperBodyLookDelay = 0.25f;
  /// Between two presses of one firing chain.
  float _weaponCooldown = 0.5f;
  /// Metres: the largest aim error along each horizontal axis.
  float _aiAccuracy = 0.8f;
  /// Seconds ahead of a moving target that the aim is taken; 0 aims where it stands.
  float _leadSeconds = 0.0f;
};

class AI_WeaponController final : public Component, public Designed<AI_WeaponControllerDesign> {
 public:
  /// The weapon hands itself over when it is set up for a bot.
  void InitWeapon(AI_BaseWeapon* aiBaseWeapon);
  /// One press, which schedules the next one while the bot may still shoot.
  void HandleAttack();
  void OnGameOver() { SetEnabled(false); }

  [[nodiscard]] Vector3 BotAccuracy() const { return botAccuracy; }
  [[nodiscard]] AI_BaseWeapon* Weapon() const;

  static constexpr float RandomLookSeconds = 2.0f;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  [[nodiscard]] bool MayPress() const;
  Routine PressAgain();
  Routine RandomLook();
  /// Where the target will be `_leadSeconds` from now, at the pace it kept over the last frame.
  [[nodiscard]] Vector3 Led(const Transform& target);

  AI_BaseWeapon* _aiBaseWeapon = nullptr;
  Handle<Component> _aiBaseWeaponAlive;
  AI_EnemyDetector* _enemyDetector = nullptr;
  AI_StateManager* _stateManager = nullptr;
  Vector3 botAccuracy{0.0f};
  const Transform* _ledTarget = nullptr;
  Vector3 _ledFrom{0.0f};
  Vector3 _ledVelocity{0.0f};
};

}  // namespace Gearvolt
