/*
 * Casts a ray forward from the beam's transform every frame and draws a two-point line to the
 * first thing that stops it, or to MaxLength. Update runs the attack timer, picks the stopping hit
 * through Stopper and hands over to OnHit or OnMiss, which set the line's end, the effects and
 * _length. That length then sets the texture tiling for the next frame. Enabling the object starts
 * a routine that hides it after the ulti's duration.
 */
#include "game/Arena/Combat/Ultis/TeslaUltiBeam.h"

#include <algorithm>

#include "game/Arena/Combat/Ultis/UltiTuning.h"
#include "game/Arena/Combat/Ultis/Ulti_Tesla.h"
#include "game/Data/Interfaces.h"
#include "platform/Animation/Animator.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

void TeslaUltiBeam::Awake() {
  _laser = Get<LineRenderer>();
  _ultiTesla = Object().GetInParent<Ulti_Tesla>();
  for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>(true)) {
    // Splits the particle systems in two: those on or below HitEffect go to _hit, which OnMiss
    // stops, and the rest to _effects, which OnHit starts.
    const bool underHit = HitEffect && (&system->Object() == HitEffect.Get() ||
                                        system->GetTransform().IsChildOf(HitEffect->GetTransform()));
    (underHit ? _hit : _effects).push_back(system);
  }
}

void TeslaUltiBeam::OnEnable() {
  if (_ultiTesla) StartRoutine(HideAfter(_ultiTesla->Duration()));
}

Routine TeslaUltiBeam::HideAfter(float seconds) {
  co_await Seconds(seconds);
  if (_ultiTesla && _ultiTesla->BeamAnimator()) _ultiTesla->BeamAnimator()->Play("Idle");
  Object().SetActive(false);
}

void TeslaUltiBeam::DisablePrepare() {
  if (_laser) _laser->SetEnabled(false);
  // Nothing clears this flag, so from here on Update still counts the attack timer but leaves the
  // line alone.
  _updateSaver = true;
  for (ParticleSystem* effect : _effects) {
    if (effect->IsPlaying()) effect->Stop();
  }
}

void TeslaUltiBeam::Update() {
  const float interval = _ultiTesla ? _ultiTesla->AttackInterval() : 0.0f;
  _attackTimer += GetWorld().Time().DeltaTime;
  if (_attackTimer >= interval) {
    _attackTimer = 0.0f;
    _isAttackAvailable = true;
  }
  if (!_laser || _updateSaver) return;
  _laser->GetMaterial().SetTextureScale("_MainTex", {_tiling.x, _tiling.y});
  _laser->GetMaterial().SetTextureScale("_Noise", {_tiling.z, _tiling.w});
  const Transform& beam = GetTransform();
  _laser->SetPositionCount(2);
  _laser->SetPosition(0, beam.Position());
  const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
  const std::vector<RaycastHit> hits =
      physics ? physics->RaycastAll(beam.Position(), beam.Forward(), MaxLength, _targetLayer)
              : std::vector<RaycastHit>{};
  // The returned pointer points into hits, so that vector has to stay alive until OnHit is done.
  if (const RaycastHit* hit = Stopper(hits)) {
    OnHit(*hit);
  } else {
    OnMiss(beam.Position() + beam.Forward() * MaxLength);
  }
  // Tiles grow with length so the texture isn't stretched: at 1 tile per metre, a 12 metre beam
  // repeats it 12 times.
  _tiling.x = MainTextureLength * _length;
  _tiling.z = NoiseTextureLength * _length;
  // Shown only after both end points are set, so the line never appears with an old end.
  // _laserSaver lets this happen once.
  if (!_laser->Enabled() && !_laserSaver) {
    _laserSaver = true;
    _laser->SetEnabled(true);
  }
}

const RaycastHit* TeslaUltiBeam::Stopper(const std::vector<RaycastHit>& hits) const {
  const int owner = _ultiTesla ? _ultiTesla->OwnerId : 0;
  // Returns the first match, so the result is the nearest one only while the hits come ordered by
  // distance.
  for (const RaycastHit& hit : hits) {
    const IDamageable* target = UltiHits::DamageableOf(*hit.Target);
    if (target && target->UniqueId() == owner) continue;
    // A trigger stops the beam only when it is the body of a damageable.
    if (target || !hit.Target->Trigger()) return &hit;
  }
  return nullptr;
}

void TeslaUltiBeam::OnHit(const RaycastHit& hit) {
  IDamageable* target = UltiHits::DamageableOf(*hit.Target);
  if (target && _isAttackAvailable && IsServer()) Strike(*target);
  _laser->SetPosition(1, hit.Point);
  if (SceneObject* effect = HitEffect.Get()) {
    Transform& at = effect->GetTransform();
    at.SetPosition(hit.Point + hit.Normal * HitOffset);
    at.SetRotation(useLaserRotation ? GetTransform().Rotation() : LookRotation(hit.Normal));
  }
  for (ParticleSystem* effect : _effects) {
    if (!effect->IsPlaying()) effect->Play();
  }
  _length = hit.Distance;
}

void TeslaUltiBeam::Strike(IDamageable& target) {
  // Restarting the timer here keeps a full interval between hits. With an interval of 0.5, a
  // charge ready at 0.5 and spent at 0.9 allows the next hit at about 1.4; without the restart it
  // would come at 1.0.
  _isAttackAvailable = false;
  _attackTimer = 0.0f;
  target.TakeDamage(_ultiTesla->BeamDamage(), _ultiTesla->OwnerId);
}

void TeslaUltiBeam::OnMiss(Vector3 end) {
  _laser->SetPosition(1, end);
  if (SceneObject* effect = HitEffect.Get()) effect->GetTransform().SetPosition(end);
  for (ParticleSystem* effect : _hit) {
    if (effect->IsPlaying()) effect->Stop();
  }
  _length = MaxLength;
}

}  // namespace Gearvolt
