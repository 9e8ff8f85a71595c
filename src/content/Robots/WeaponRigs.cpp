#include "content/Robots/WeaponRigs.h"

#include "content/Effects/AimGuide.h"
#include "content/Effects/WeaponEffects.h"
#include "content/Effects/WeaponMotion.h"
#include "content/Robots/RobotParts.h"
#include "content/Sounds/Weapons/WeaponVoices.h"
#include "game/Arena/Combat/Weapons/Cannon.h"
#include "game/Arena/Combat/Weapons/Minigun.h"
#include "game/Arena/Combat/Weapons/WeaponMarker.h"
#include "game/Data/Database.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"

namespace Gearvolt {
namespace {

using R = RobotPoints;

Handle<SceneObject> PointOf(SceneObject& weapon, const char* name) {
  Transform* point = weapon.GetTransform().Find(name);
  return point ? &point->Object() : nullptr;
}

LevelTables Levels(const Database* data) {
  return data ? LevelTables{&data->Data_Weapons, &data->Data_Equipment} : LevelTables{};
}

/// The weapon's own voice, placed on the robot so that distant guns are quieter.
void Voice(SceneObject& weapon, std::shared_ptr<AudioClip> clip, float volume) {
  weapon
      .Add<AudioSource>({._volume = volume,
                         ._playOnAwake = false,
                         ._spatialBlend = 1.0f,
                         ._minDistance = 5.0f,
                         ._maxDistance = 70.0f})
      .SetClip(std::move(clip));
}

/// The aim line under the local player's gun.
void Guide(SceneObject& weapon, BaseWeapon& behaviour, float reach) {
  AimGuide& guide = weapon.Add<AimGuide>({._reach = reach});
  behaviour.OnInitWeapon.Add(guide, &AimGuide::Arm);
}

/// The motor's whirr, once each turn of the spinning barrels.
void Motor(SceneObject& weapon, Animator& animator) {
  SceneObject& motor = weapon.GetWorld().Create("Motor", &weapon.GetTransform());
  AudioSource& source = motor.Add<AudioSource>(
      {._volume = 0.5f, ._playOnAwake = false, ._spatialBlend = 1.0f, ._minDistance = 5.0f, ._maxDistance = 50.0f});
  const Handle<AudioSource> handle = &source;
  animator.On("Whirr", [handle](const AnimationEvent&) {
    if (handle) handle->PlayOneShot(WeaponVoices::MinigunWhirrClip());
  });
}

void RigCannon(SceneObject& weapon, const Database* data) {
  weapon.Add<Animator>(WeaponMotion::Cannon());
  Voice(weapon, WeaponVoices::CannonShotClip(), 0.9f);
  Cannon& cannon =
      weapon.Add<Cannon>({._reach = 9.0f,
                          ._projetileSpawnPositions = {PointOf(weapon, R::MuzzleRight), PointOf(weapon, R::MuzzleLeft)},
                          ._projectile = &WeaponEffects::CannonBall,
                          ._asset = data ? data->CannonSO : nullptr,
                          ._levels = Levels(data)});
  Guide(weapon, cannon, cannon.WeaponRadius());
}

Handle<ParticleSystem> Flash(const Handle<SceneObject>& muzzle) {
  return muzzle ? &muzzle->Add<ParticleSystem>(WeaponEffects::MinigunFlash()) : nullptr;
}

void RigMinigun(SceneObject& weapon, const Database* data) {
  Motor(weapon, weapon.Add<Animator>(WeaponMotion::Minigun()));
  Voice(weapon, WeaponVoices::MinigunShotClip(), 0.7f);
  const Handle<SceneObject> right = PointOf(weapon, R::MuzzleRight);
  const Handle<SceneObject> left = PointOf(weapon, R::MuzzleLeft);
  Minigun& minigun = weapon.Add<Minigun>({._reach = 8.0f,
                                          ._locatorRight = right,
                                          ._locatorLeft = left,
                                          ._shellLocatorRight = PointOf(weapon, R::ShellRight),
                                          ._shellLocatorLeft = PointOf(weapon, R::ShellLeft),
                                          ._projectile = &WeaponEffects::Bullet,
                                          ._muzzleRightFX = Flash(right),
                                          ._muzzleLeftFX = Flash(left),
                                          ._shellPrefab = &WeaponEffects::Shell,
                                          ._rapidCooldown = 0.09f,
                                          ._bulletCount = 6,
                                          ._asset = data ? data->MinigunSO : nullptr,
                                          ._levels = Levels(data)});
  Guide(weapon, minigun, minigun.WeaponRadius());
}

}  // namespace

SceneObject& WeaponRigs::Mount(SceneObject& weaponSocket, WeaponType type, Paint paint) {
  SceneObject& weapon = RobotParts::Weapon(type).Spawn(weaponSocket.GetWorld(), &weaponSocket.GetTransform(), paint);
  weapon.Add<WeaponMarker>(type);
  const Database* data = Database::Instance.Get();
  if (type == WeaponType::Cannon) RigCannon(weapon, data);
  if (type == WeaponType::Minigun) RigMinigun(weapon, data);
  return weapon;
}

void WeaponRigs::MountAll(SceneObject& weaponSocket, Paint paint) {
  for (int kind = 0; kind < static_cast<int>(WeaponType::None); ++kind) {
    Mount(weaponSocket, static_cast<WeaponType>(kind), paint).SetActive(false);
  }
}

}  // namespace Gearvolt
