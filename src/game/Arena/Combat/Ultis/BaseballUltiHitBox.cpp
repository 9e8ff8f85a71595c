/*
 * Keeps a list of the damageables inside a trigger collider and hurts each of them once per beat.
 * Trigger contacts add and remove entries and the death event removes them too, while Update
 * counts time and lets Tick deal the damage. Arm supplies the owner, damage and beat; until it has
 * run, a hit deals 0. Enabling and disabling the object only swaps the trail effects, whereas
 * OnUltiBegin and OnUltiEnd switch the collider that feeds the list.
 */
#include "game/Arena/Combat/Ultis/BaseballUltiHitBox.h"

#include <algorithm>

#include "game/Arena/Combat/Ultis/UltiTuning.h"
#include "game/Arena/Combat/Ultis/Ulti_Baseball.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Interfaces.h"
#include "game/Feedback/Settings.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Physics/Collider.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

void Play(const Handle<ParticleSystem>& effect, bool on) {
  ParticleSystem* system = effect.Get();
  if (!system) return;
  if (on) {
    system->Play();
  } else {
    system->Stop();
  }
}

}  // namespace

void BaseballUltiHitBox::Awake() {
  _ultiBaseball = Object().GetInParent<Ulti_Baseball>();
  ListenWhileEnabled(GameplayEvents::OnSomeoneDead, &BaseballUltiHitBox::DamagableList);
}

void BaseballUltiHitBox::Arm(int ownerId, int damage, float fireInterval) {
  _ownerId = ownerId;
  _damage = damage;
  _fireInterval = fireInterval;
}

void BaseballUltiHitBox::OnEnable() {
  Play(_ultiBaseballTrailFX, true);
  Play(_ultiBaseballVortexFX, true);
  Play(_baseballNormalAttackTrailFX, false);
}

void BaseballUltiHitBox::OnDisable() {
  Play(_ultiBaseballTrailFX, false);
  Play(_ultiBaseballVortexFX, false);
  Play(_baseballNormalAttackTrailFX, true);
}

void BaseballUltiHitBox::OnUltiBegin() {
  if (Collider* collider = _hitCollider.Get()) collider->SetEnabled(true);
}

void BaseballUltiHitBox::OnUltiEnd() {
  if (Collider* collider = _hitCollider.Get()) collider->SetEnabled(false);
}

void BaseballUltiHitBox::Update() {
  _attackIntervalTimer += GetWorld().Time().DeltaTime;
  if (_attackIntervalTimer < _fireInterval) return;
  // Restarts from zero and drops the overshoot, so beats fall on frames: with an interval of 0.5
  // and frames of 0.2 seconds, a beat comes every 0.6 seconds.
  _attackIntervalTimer = 0.0f;
  Tick();
}

void BaseballUltiHitBox::Tick() {
  // Read before the hits, because kills can empty the list and the sound must still play for that
  // beat.
  const bool hitAny = !_damagables.empty();
  // A hit may kill, and the death takes the robot off the list at once.
  const std::vector<IDamageable*> inside = _damagables;
  for (IDamageable* damagable : inside) {
    // The copy may hold a pointer whose robot died earlier in this loop. The pointer is only
    // compared here, and is used only if the live list still has it.
    if (std::find(_damagables.begin(), _damagables.end(), damagable) == _damagables.end()) continue;
    damagable->TakeDamage(_damage, _ownerId);
  }
  if (hitAny && IsServer() && _ultiBaseball) _ultiBaseball->PlayHitSFXClientRpc();
}

void BaseballUltiHitBox::OnTriggerEnter(Collider& other) {
  IDamageable* damagable = UltiHits::DamageableOf(other);
  if (!damagable || damagable->UniqueId() == _ownerId) return;
  // A damageable with several colliders can enter more than once; a single entry keeps it to one
  // hit per beat.
  if (std::find(_damagables.begin(), _damagables.end(), damagable) != _damagables.end()) return;
  _damagables.push_back(damagable);
}

void BaseballUltiHitBox::OnTriggerExit(Collider& other) {
  IDamageable* damagable = UltiHits::DamageableOf(other);
  if (!damagable || damagable->UniqueId() == _ownerId) return;
  DamagableList(damagable);
}

// Takes one damageable off the list, for both trigger exits and deaths. One that is not listed
// changes nothing, so any death in the arena may be passed in.
void BaseballUltiHitBox::DamagableList(IDamageable* damagable) { std::erase(_damagables, damagable); }

void BaseballUltiHitBox::PlaySFX() {
  AudioSource* source = _audioSource.Get();
  if (!source || _punchSFX.empty()) return;
  const int pick = GetWorld().Chance().Range(0, static_cast<int>(_punchSFX.size()));
  source->PlayOneShot(_punchSFX[static_cast<std::size_t>(pick)], Settings::SFX_Volume);
}

}  // namespace Gearvolt
