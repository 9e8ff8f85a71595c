#pragma once
/// The spinning bat's reach: while shown it hurts every damageable inside it at each beat, the
/// owner's team-mates too. Only the server switches its trigger on, so only the server's list
/// fills and only there is anyone hurt.

#include <memory>
#include <vector>

#include "platform/Net/NetworkBehaviour.h"
#include "platform/Physics/Contacts.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class AudioClip;
class AudioSource;
class Collider;
class IDamageable;
class ParticleSystem;
class Ulti_Baseball;

struct BaseballUltiHitBoxDesign {
  std::vector<std::shared_ptr<AudioClip>> _punchSFX{};
  Handle<AudioSource> _audioSource{};
  Handle<ParticleSystem> _ultiBaseballTrailFX{};
  Handle<ParticleSystem> _baseballNormalAttackTrailFX{};
  Handle<ParticleSystem> _ultiBaseballVortexFX{};
  /// Off until the server's spin switches it on.
  Handle<Collider> _hitCollider{};
};

class BaseballUltiHitBox final : public NetworkBehaviour,
                                 public TriggerListener,
                                 public Designed<BaseballUltiHitBoxDesign> {
 public:
  /// The owner, its damage per beat and the beat, read at each spin.
  void Arm(int ownerId, int damage, float fireInterval);
  void OnUltiBegin();
  void OnUltiEnd();
  /// One random hit sound.
  void PlaySFX();

  [[nodiscard]] const std::vector<IDamageable*>& Damagables() const { return _damagables; }

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void DamagableList(IDamageable* damagable);
  void Tick();

  std::vector<IDamageable*> _damagables;
  Ulti_Baseball* _ultiBaseball = nullptr;
  float _fireInterval = 0.5f;
  float _attackIntervalTimer = 0.0f;
  int _damage = 0;
  int _ownerId = 0;
};

}  // namespace Gearvolt
