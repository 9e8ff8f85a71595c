/*
 * Runs a turret's whole life: setup by its owner's ulti, aiming and firing, healing, damage and
 * death. The server calls InitTurret before the spawn, then OnNetworkSpawn sets the health there
 * and hooks clients up to the synced health and owner id. SetTargetEnemy supplies the target;
 * while there is one, Update turns the gun and leads through Fire to Shoot once the recoil has
 * finished. Health changes go through TakeDamage and HealWithPercentage, and every death through
 * Die, which tells the ulti, the clients and the listeners before the object goes.
 */
#include "game/Arena/Combat/Ultis/TurretController.h"

#include <algorithm>

#include "game/Arena/Character/PlayerIdentity.h"
#include "game/Arena/Combat/Projectiles/Projectile.h"
#include "game/Arena/Combat/Ultis/UltiTuning.h"
#include "game/Arena/Combat/Ultis/Ulti_Turret.h"
#include "game/Data/Database.h"
#include "game/Data/Events/GameplayEvents.h"
#include "game/Data/Events/UltiEvents.h"
#include "game/Feedback/Settings.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Net/NetworkManager.h"
#include "platform/Net/NetworkObject.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/PhysicsWorld.h"
#include "platform/Scene/World.h"
#include "platform/Tween/Tweens.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {

void TurretController::Awake() {
  if (SphereCollider* detector = _enemyDetectorCollider.Get()) detector->Radius = _patrolDistance;
  // Scales the authored volume once, so a later change of the volume setting does not reach this
  // turret's muzzle sound.
  if (AudioSource* muzzle = SFX_turretWeaponMuzzle.Get()) muzzle->SetVolume(muzzle->Volume() * Settings::SFX_Volume);
}

const Data_Ulties& TurretController::Records() const {
  // Static, so that a reference can be returned even when there is neither an own record nor a
  // database; the values are then the defaults.
  static const Data_Ulties none;
  if (_records) return *_records;
  return Database::Instance ? Database::Instance->Ulties : none;
}

void TurretController::InitTurret(int ownerClientId, const std::vector<Collider*>& ownerColliders,
                                  Ulti_Turret& ownerUltiTurret, PlayerIdentity* playerIdentity) {
  // The gun's rest position in world space, from which each recoil starts and to which it returns.
  // The turret must already stand in its final place when this is read.
  if (SceneObject* gun = _turretWeapon.Get()) _spawnPosition = gun->GetTransform().Position();
  PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
  if (BoxCollider* mine = _myCollider.Get(); mine && physics) {
    for (Collider* owner : ownerColliders) {
      if (owner) physics->IgnoreCollision(*mine, *owner);
    }
  }
  _owner = playerIdentity;
  _ownerUniqueID = ownerClientId;
  // Written before the spawn, so that a client can read the owner from it in OnNetworkSpawn.
  OwnerIdSync = ownerClientId;
  _ownerUltiTurret = &ownerUltiTurret;
}

void TurretController::OnNetworkSpawn() {
  if (IsServer()) {
    _healthSync = MaxHealth();
    Listen(GameplayEvents::OnSomeoneDead, &TurretController::OnOwnerPlayerDead);
  } else {
    // InitTurret runs on the server alone, so a client has to take the gun's rest position itself.
    if (SceneObject* gun = _turretWeapon.Get()) _spawnPosition = gun->GetTransform().Position();
    Listen(UltiEvents::OnTurretInitialize, &TurretController::OnTurretInitialize);
    _ownerUniqueID = OwnerIdSync.Value();
    Listen(OwnerIdSync.OnValueChanged, [this](int, int owner) { _ownerUniqueID = owner; });
    // Only clients listen for health changes; on the server, the code that changes the health
    // refreshes the view itself.
    Listen(_healthSync.OnValueChanged, [this](int, int) { UpdateHealthView(); });
  }
  UpdateHealthView();
}

void TurretController::OnTurretInitialize(const std::vector<Collider*>& colliders, int ownerId) {
  PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
  BoxCollider* mine = _myCollider.Get();
  // The event reaches every turret on this peer, so the owner id picks out those whose owner's
  // colliders these are.
  if (ownerId != OwnerIdSync.Value() || !physics || !mine) return;
  for (Collider* owner : colliders) {
    if (owner) physics->IgnoreCollision(*mine, *owner);
  }
}

const PlayerIdentity* TurretController::Owner() const {
  // The search through the spawned objects runs until the owner is found once, and then the handle
  // answers. A failed search is not remembered, so the next call tries again.
  if (_owner) return _owner.Get();
  if (const NetworkManager* manager = Manager()) {
    for (const auto& [id, object] : manager->SpawnedObjects()) {
      auto* identity = object->Object().Get<PlayerIdentity>();
      if (identity && identity->GetUniqueID() == _ownerUniqueID) _owner = identity;
    }
  }
  return _owner.Get();
}

Teams TurretController::Team() const {
  const PlayerIdentity* owner = Owner();
  return owner ? owner->Record().Team : Teams::TeamA;
}

GameMode TurretController::Mode() const {
  const PlayerIdentity* owner = Owner();
  // With no owner found the turret counts as free-for-all, where TurretEnemyDetector compares
  // unique ids and not teams.
  return owner ? owner->Record().GameMode : GameMode::FFA;
}

void TurretController::Update() {
  const float seconds = GetWorld().Time().DeltaTime;
  Regenerate(seconds);
  SceneObject* target = _targetEnemy.Get();
  SceneObject* gun = _turretWeapon.Get();
  if (!target || !gun) return;
  Tweens::LookAtYaw(gun->GetTransform(), target->GetTransform().Position(), _turretLookDelay);
  _fireRateTimer += seconds;
  // FireRate is used as seconds between shots, so a larger value fires more slowly: 0.5 gives
  // about two shots a second. The timer advances only while there is a target.
  if (_fireRateTimer < Records().Data_Ulti_Minigun.FireRate) return;
  _fireRateTimer = 0.0f;
  Fire();
}

void TurretController::Regenerate(float seconds) {
  _regenerateTimer += seconds;
  _lastTakenDamageTimer += seconds;
  // Both timers must have run out. If the quiet time were 5 seconds and the interval 1, a hit at
  // second 0 would bring heals at about 5, 6 and 7. Clients count as well, but HealWithPercentage
  // returns early there.
  if (_regenerateTimer < _regenerateInterval) return;
  if (_lastTakenDamageTimer < Records().Data_Ulti_Minigun.ElapsedTimeFromLastTakenDamage) return;
  _regenerateTimer = 0.0f;
  HealWithPercentage(Records().Data_Ulti_Minigun.RegenerateRate_Max);
}

void TurretController::SetTargetEnemy(Transform* enemy) { _targetEnemy = enemy ? &enemy->Object() : nullptr; }

void TurretController::TakeDamage(int damage, int hitterUniqueId) {
  // The turret carries its owner's unique id, so this also ignores hits from the owner's other
  // turrets.
  if (_dead || hitterUniqueId == _ownerUniqueID) return;
  _regenerateTimer = 0.0f;
  _lastTakenDamageTimer = 0.0f;
  // Clamped, so that damage beyond the remaining health ends at exactly 0: 30 health less 50
  // damage gives 0 and leads to Die.
  _healthSync = std::clamp(_healthSync.Value() - damage, 0, MaxHealth());
  if (_healthSync.Value() > 0) {
    UpdateHealthView();
  } else {
    Die();
  }
}

void TurretController::HealWithPercentage(int percentageAmount) {
  if (!IsServer() || _dead || _healthSync.Value() >= MaxHealth()) return;
  // The fraction is cut off: 5 percent of 250 is 12.5 and heals 12, while 1 percent of 50 heals
  // nothing although the effect still plays.
  const int gain = static_cast<int>(static_cast<float>(percentageAmount * MaxHealth()) * 0.01f);
  _healthSync = std::clamp(_healthSync.Value() + gain, 0, MaxHealth());
  if (ParticleSystem* heal = FX_heal.Get()) heal->Play();
  PlayHealFXClientRpc();
  UpdateHealthView();
}

void TurretController::OnPlayHealFX() {
  // A host has already played the effect in HealWithPercentage and would otherwise play it twice.
  if (IsServer()) return;
  if (ParticleSystem* heal = FX_heal.Get()) heal->Play();
}

void TurretController::Die() {
  if (_dead || !IsServer()) return;
  // Set first, since the calls below run other code that may reach this turret again; from here on
  // damage, heals and another Die do nothing.
  _dead = true;
  if (_ownerUltiTurret) _ownerUltiTurret->OnATurretDestroy(*this);
  DieClientRpc();
  // Raised while the turret still exists, because listeners such as the hit box and the enemy
  // detector hold raw pointers and drop them on this event.
  GameplayEvents::OnSomeoneDead.Raise(this);
  DeathEffect();
  GetWorld().Destroy(Object());
}

void TurretController::OnDieClient() {
  if (IsServer()) return;
  // Each peer keeps its own lists of damageables, so a client has to raise the death locally too.
  GameplayEvents::OnSomeoneDead.Raise(this);
  DeathEffect();
  Object().SetActive(false);
}

void TurretController::DeathEffect() {
  if (!FX_death) return;
  GetWorld().Destroy(GetWorld().Instantiate(FX_death, "TurretWreck", GetTransform().Position(), IdentityRotation),
                     DeathFXLife);
}

void TurretController::OnOwnerPlayerDead(IDamageable* dead) {
  if (!dead || dead->UniqueId() != _ownerUniqueID) return;
  const auto* part = dynamic_cast<const Component*>(dead);
  // A turret's UniqueId is its owner's, so the id alone can't tell the two apart. Without this
  // check, the death of one turret would take the owner's other turrets with it.
  if (part && part->Object().GetInParent<TurretController>()) return;
  Die();
}

void TurretController::UpdateHealthView() {
  if (Slider* bar = Slider_Health.Get()) {
    // Kept at 1 or more, so that the bar has a range even when the record gives no health.
    bar->Max = static_cast<float>(std::max(1, MaxHealth()));
    // Ends the slide still running from an earlier change, so that two tweens don't pull the bar
    // to different values. The number below changes at once, while the bar takes a second.
    Tweens::Kill(*bar);
    Tweens::SliderValue(
        *bar, [bar] { return bar->Value(); }, [bar](float v) { bar->SetValueWithoutNotify(v); },
        static_cast<float>(_healthSync.Value()), 1.0f)
        .SetEase(Ease::OutQuint);
  }
  if (Label* text = _txtHealth.Get()) text->Text = std::to_string(_healthSync.Value());
}

void TurretController::Fire() {
  SceneObject* gun = _turretWeapon.Get();
  if (!gun) return;
  Transform& barrel = gun->GetTransform();
  Tweens::Kill(barrel);
  // Back to rest before each recoil; starting from wherever an unfinished one left the gun would
  // make it creep away from its place.
  barrel.SetPosition(_spawnPosition);
  // The shot leaves at the end of the backward move: by default the gun slides 0.14 back in 0.05
  // seconds, then Shoot fires and sends it forward again.
  Tweens::Move(barrel, _spawnPosition - barrel.Forward() * _turretFireDistance, _turretFireAnimationDuration)
      .SetEase(_turretEasing)
      .OnComplete([this] { Shoot(); });
}

void TurretController::Shoot() {
  if (ParticleSystem* flash = FX_turretWeaponMuzzle.Get()) flash->Play();
  if (AudioSource* sound = SFX_turretWeaponMuzzle.Get()) sound->Play();
  const float spread = Records().Data_Ulti_Minigun.Accuracy_Max;
  const float s = GetWorld().Chance().Range(-spread, spread);
  if (SceneObject* muzzle = _projectileSpawnPosition.Get(); muzzle && _projectile) {
    const Vector3 forward = muzzle->GetTransform().Forward();
    SceneObject& shot = GetWorld().Instantiate(_projectile, "TurretShot", muzzle->GetTransform().Position(),
                                               LookRotation({forward.x, forward.y, forward.z + s}));
    if (auto* projectile = shot.Get<Projectile>()) {
      const PlayerIdentity* owner = Owner();
      // Without a known owner the shot still flies, with a default record and the plain turret
      // damage.
      const PlayerData record = owner ? owner->Record() : PlayerData{};
      const int damage = Records().Data_Ulti_Minigun.TurretDamage;
      projectile->SetGameMode(record.GameMode);
      projectile->Initializer(false, owner ? UltiTuning::DamageOn(*this, *owner, damage) : damage, 1.0f,
                              {_myCollider.Get(), _enemyDetectorCollider.Get()}, _ownerUniqueID, PowerUpType::None,
                              record.Team);
    }
    // Limits the shot's life, so that one that meets nothing does not stay in the world.
    GetWorld().Destroy(shot, Projectile::MaxAge);
  }
  if (SceneObject* gun = _turretWeapon.Get()) {
    Tweens::Move(gun->GetTransform(), _spawnPosition, _turretFireAnimationDuration);
  }
}

}  // namespace Gearvolt
