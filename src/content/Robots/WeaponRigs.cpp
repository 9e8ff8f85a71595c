/*
 * Turns a spawned weapon model into one that can be fought with, by adding motion, sound, effects,
 * behaviour and, for most kinds, an aim line and bot control. Mount spawns the model, marks it
 * with its type and hands it to the rig function for that type; MountAll repeats this for every
 * kind and hides the results. The rig functions look up named points on the model and pass them on
 * as handles, which may be null. The database pointer may be null too, and then the behaviours are
 * built with a null asset.
 */
#include "content/Robots/WeaponRigs.h"

#include "content/Effects/AimGuide.h"
#include "content/Effects/ArsenalMotion.h"
#include "content/Effects/MissileEffects.h"
#include "content/Effects/StrikeEffects.h"
#include "content/Effects/WeaponEffects.h"
#include "content/Effects/WeaponMotion.h"
#include "content/Robots/RobotParts.h"
#include "content/Sounds/Weapons/ArsenalVoices.h"
#include "content/Sounds/Weapons/WeaponVoices.h"
#include "game/Arena/AIPlayer/AI_Lightning.h"
#include "game/Arena/AIPlayer/AI_Melee.h"
#include "game/Arena/AIPlayer/AI_Mortar.h"
#include "game/Arena/Combat/Weapons/Baseball.h"
#include "game/Arena/Combat/Weapons/Boxer.h"
#include "game/Arena/Combat/Weapons/Cannon.h"
#include "game/Arena/Combat/Weapons/LightningWeapon.h"
#include "game/Arena/Combat/Weapons/Minigun.h"
#include "game/Arena/Combat/Weapons/Mortar.h"
#include "game/Arena/Combat/Weapons/WeaponMarker.h"
#include "game/Data/Database.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

using R = RobotPoints;

// Looks up a named point on the model and gives a null handle when the model has none, so whoever
// uses the result must test it first, as Flash and EffectAt do.
Handle<SceneObject> PointOf(SceneObject& weapon, const char* name) {
  Transform* point = weapon.GetTransform().Find(name);
  return point ? &point->Object() : nullptr;
}

// Hands out the addresses of the hub's own tables, not copies, so the hub has to outlive the
// weapons built from it. Without a hub the tables are left at their defaults.
LevelTables Levels(const Database* data) {
  return data ? LevelTables{&data->Data_Weapons, &data->Data_Equipment} : LevelTables{};
}

/// The weapon's own voice, placed on the robot so that distant guns are quieter.
void Voice(SceneObject& weapon, std::shared_ptr<AudioClip> clip, float volume) {
  // Play-on-awake is off because weapons are built long before they fire, and MountAll builds them
  // all together: otherwise every kind would sound at once.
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
  // The guide is armed by the weapon's own init event, so it has to be subscribed while the weapon
  // is being built, before that event fires. The reach is passed separately from the behaviour's
  // design and may differ: the bat's design says 1.6 while its line gets 2.4.
  AimGuide& guide = weapon.Add<AimGuide>({._reach = reach});
  behaviour.OnInitWeapon.Add(guide, &AimGuide::Arm);
}

/// The motor's whirr, once each turn of the spinning barrels.
void Motor(SceneObject& weapon, Animator& animator) {
  // The whirr gets a child with its own source, because the weapon's source is set up for the
  // shot, with another volume and a longer range.
  SceneObject& motor = weapon.GetWorld().Create("Motor", &weapon.GetTransform());
  AudioSource& source = motor.Add<AudioSource>(
      {._volume = 0.5f, ._playOnAwake = false, ._spatialBlend = 1.0f, ._minDistance = 5.0f, ._maxDistance = 50.0f});
  // The callback keeps a handle, not a reference to the source, and tests it at each event, so an
  // animation event that arrives after the source is gone plays nothing.
  const Handle<AudioSource> handle = &source;
  animator.On("Whirr", [handle](const AnimationEvent&) {
    if (handle) handle->PlayOneShot(WeaponVoices::MinigunWhirrClip());
  });
}

// Guide comes last because it needs the finished cannon: the length of the line is read from
// WeaponRadius, not from the design's reach of 9. Both muzzles are listed right first, then left.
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

/// Nobody sees a flash or a shell on a match server, so none is made there.
Handle<ParticleSystem> Flash(const Handle<SceneObject>& muzzle) {
  // The null test must stand first, since the world is reached through the muzzle itself. A model
  // without that muzzle therefore gets no flash instead of a null dereference.
  if (!muzzle || muzzle->GetWorld().Headless()) return nullptr;
  return &muzzle->Add<ParticleSystem>(WeaponEffects::MinigunFlash());
}

// The animator is made in the call to Motor, as the whirr hangs on one of its events. The muzzle
// points are looked up once and used twice, as the places bullets leave from and as the holders of
// the flashes.
void RigMinigun(SceneObject& weapon, const Database* data) {
  Motor(weapon, weapon.Add<Animator>(WeaponMotion::Minigun()));
  Voice(weapon, WeaponVoices::MinigunShotClip(), 0.7f);
  const Handle<SceneObject> right = PointOf(weapon, R::MuzzleRight);
  const Handle<SceneObject> left = PointOf(weapon, R::MuzzleLeft);
  // On a headless world the shell template stays empty and both flash handles are null, so the
  // minigun's code has to accept a weapon without them.
  const Template shell = weapon.GetWorld().Headless() ? Template{} : &WeaponEffects::Shell;
  Minigun& minigun = weapon.Add<Minigun>({._reach = 8.0f,
                                          ._locatorRight = right,
                                          ._locatorLeft = left,
                                          ._shellLocatorRight = PointOf(weapon, R::ShellRight),
                                          ._shellLocatorLeft = PointOf(weapon, R::ShellLeft),
                                          ._projectile = &WeaponEffects::Bullet,
                                          ._muzzleRightFX = Flash(right),
                                          ._muzzleLeftFX = Flash(left),
                                          ._shellPrefab = shell,
                                          ._rapidCooldown = 0.09f,
                                          ._bulletCount = 6,
                                          ._asset = data ? data->MinigunSO : nullptr,
                                          ._levels = Levels(data)});
  Guide(weapon, minigun, minigun.WeaponRadius());
}

// The position is in the parent's own space, so the child moves, turns and is hidden together with
// its parent.
SceneObject& Child(SceneObject& parent, const char* name, Vector3 at) {
  SceneObject& child = parent.GetWorld().Create(name, &parent.GetTransform());
  child.GetTransform().SetLocalPosition(at);
  return child;
}

/// A voice of its own on a child, for a weapon that speaks two ways at once.
Handle<AudioSource> ChildVoice(SceneObject& weapon, const char* name, std::shared_ptr<AudioClip> clip, float volume) {
  // The holder is new and Voice gives it its one source, so the Get below can only find that
  // source.
  SceneObject& holder = Child(weapon, name, Vector3(0.0f));
  Voice(holder, std::move(clip), volume);
  return holder.Get<AudioSource>();
}

// Each effect gets a holder of its own under the point, which lets one point carry several: each
// lightning coil has both "Sparks" and "Ball". A missing point gives a null handle.
Handle<ParticleSystem> EffectAt(const Handle<SceneObject>& point, const char* name, const ParticleDesign& design) {
  if (!point) return nullptr;
  SceneObject& holder = Child(*point, name, Vector3(0.0f));
  return &holder.Add<ParticleSystem>(design);
}

// The one rig that also needs the socket, because its target marker hangs there beside the weapon.
void RigMortar(SceneObject& weapon, SceneObject& socket, const Database* data) {
  weapon.Add<Animator>(ArsenalMotion::Mortar());
  Voice(weapon, ArsenalVoices::MortarAimClip(), 0.6f);
  const Handle<SceneObject> right = PointOf(weapon, R::LauncherRight);
  const Handle<SceneObject> left = PointOf(weapon, R::LauncherLeft);
  // The marker turns with the turret, not with the pods' kick.
  SceneObject& marker = Child(socket, "MortarMarker", Vector3(0.0f));
  MissileEffects::Marker(marker);
  // The marker is the socket's child, so hiding the weapon in MountAll does not hide it. It has to
  // be switched off by itself here, or it would show from the start.
  marker.SetActive(false);
  weapon.Add<Mortar>({._reach = 9.0f,
                      ._projectile = &MissileEffects::Missile,
                      ._targetFieldPoint = &marker,
                      ._projectileSpawnPointRight = right,
                      ._projectileSpawnPointLeft = left,
                      ._projectileDuration = 0.7f,
                      .numJumps = 1,
                      .jumpPower = 3.5f,
                      .ease = Ease::Linear,
                      ._fireIntervalEachProjectile = 0.2f,
                      ._muzzleFXLeft = EffectAt(left, "Flash", MissileEffects::LaunchFlash()),
                      ._muzzleFXRight = EffectAt(right, "Flash", MissileEffects::LaunchFlash()),
                      ._distanceMultiplyer = 9.0f,
                      ._aimAccuracyDifficulty = 0.45f,
                      ._asset = data ? data->MultipleMissilesSO : nullptr});
  weapon.Add<AI_Mortar>();
}

/// A damage zone ahead of one coil, off until a release opens it.
Handle<BoxCollider> Zone(SceneObject& weapon, const char* name, float side, float reach) {
  // The box is centred half its length plus 0.3 ahead, so its near face stays 0.3 in front of the
  // weapon whatever the reach: with a reach of 6 the centre is at 3.3 and the box runs from 0.3 to
  // 6.3. With sides of -0.45 and 0.45 and a width of 1.3, the two zones overlap across the middle
  // 0.4, so a target straight ahead can stand in both.
  SceneObject& zone = Child(weapon, name, {side, 0.0f, reach * 0.5f + 0.3f});
  // A kinematic body follows the weapon's transform and ignores forces and gravity; the trigger
  // box reports overlaps without pushing anything.
  zone.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  return &zone.Add<BoxCollider>({.Size = {1.3f, 2.2f, reach}, .IsTrigger = true});
}

void RigLightning(SceneObject& weapon, const Database* data) {
  weapon.Add<Animator>(ArsenalMotion::Lightning());
  const Handle<SceneObject> right = PointOf(weapon, R::BoltRight);
  const Handle<SceneObject> left = PointOf(weapon, R::BoltLeft);
  // One length serves the behaviour, both damage zones and the aim line, so what is drawn and what
  // is hit change together when the bolt's length changes.
  const float reach = StrikeEffects::BoltLength;
  ParticleDesign sparks = StrikeEffects::CoilSparks();
  LightningWeapon& lightning = weapon.Add<LightningWeapon>(
      {._reach = reach,
       ._lightningFxLeft = &StrikeEffects::Bolt,
       ._lightningFxRight = &StrikeEffects::Bolt,
       ._blastRightFx = EffectAt(right, "Sparks", sparks),
       ._blastLeftFx = EffectAt(left, "Sparks", sparks),
       ._ballBlastRightFx = EffectAt(right, "Ball", StrikeEffects::CoilBall()),
       ._ballBlastLeftFx = EffectAt(left, "Ball", StrikeEffects::CoilBall()),
       ._lightningVFXSpawnPointLeft = left,
       ._lightningVFXSpawnPointRight = right,
       ._boxColliderLeft = Zone(weapon, "ZoneLeft", -0.45f, reach),
       ._boxColliderRight = Zone(weapon, "ZoneRight", 0.45f, reach),
       ._lightningChargeAudio = ChildVoice(weapon, "Charge", ArsenalVoices::LightningChargeClip(), 0.6f),
       ._lightningShootAudio = ChildVoice(weapon, "Zap", ArsenalVoices::LightningZapClip(), 0.9f),
       ._asset = data ? data->Lightning_SO : nullptr});
  Guide(weapon, lightning, reach);
  weapon.Add<AI_Lightning>(AI_LightningDesign{});
}

void RigBaseball(SceneObject& weapon, const Database* data) {
  // The trail is made only where the model has a hit point. Its child takes its name from
  // ArsenalMotion, which also supplies the bat's animator design, so the name must not be replaced
  // by a literal here.
  if (const Handle<SceneObject> tip = PointOf(weapon, R::HitPoint)) {
    StrikeEffects::SwingTrail(Child(*tip, ArsenalMotion::SwingTrail, Vector3(0.0f)));
  }
  weapon.Add<Animator>(ArsenalMotion::Baseball());
  Voice(weapon, ArsenalVoices::BatSwingClip(), 0.8f);
  Baseball& bat =
      weapon.Add<Baseball>({._reach = 1.6f,
                            ._hitBoxPoint = PointOf(weapon, R::HitPoint),
                            ._hitFX = {&StrikeEffects::BatHit, &StrikeEffects::BatHitWide, &StrikeEffects::BatHit},
                            ._asset = data ? data->BaseballSO : nullptr});
  // The line is drawn longer than the design's reach, 2.4 against 1.6, so changing one does not
  // change the other.
  Guide(weapon, bat, 2.4f);
  weapon.Add<AI_Baseball>(AI_MeleeDesign{});
}

// Built like the bat but without a trail. Here too the aim line, 2.0, is set apart from the reach,
// 1.4.
void RigBoxer(SceneObject& weapon, const Database* data) {
  weapon.Add<Animator>(ArsenalMotion::Boxer());
  Voice(weapon, ArsenalVoices::GloveSwingClip(), 0.8f);
  Boxer& glove =
      weapon.Add<Boxer>({._reach = 1.4f,
                         ._hitBoxPoint = PointOf(weapon, R::HitPoint),
                         ._hitFX = {&StrikeEffects::GloveHit, &StrikeEffects::GloveHitBright, &StrikeEffects::GloveHit},
                         ._asset = data ? data->BoxerSO : nullptr});
  Guide(weapon, glove, 2.0f);
  weapon.Add<AI_Boxer>(AI_MeleeDesign{});
}

}  // namespace

// Spawns the model under the socket and returns it active; a caller that wants it hidden does that
// itself, as MountAll does.
SceneObject& WeaponRigs::Mount(SceneObject& weaponSocket, WeaponType type, Paint paint) {
  SceneObject& weapon = RobotParts::Weapon(type).Spawn(weaponSocket.GetWorld(), &weaponSocket.GetTransform(), paint);
  weapon.Add<WeaponMarker>(type);
  // Fetched anew at each mount and allowed to be null: the rigs test it before reading any asset
  // from it.
  const Database* data = Database::Instance.Get();
  // The types exclude each other, so one rig runs at most. A type without a line here comes back
  // as a bare model with its marker, with no behaviour and no error, so a new weapon needs its
  // line added.
  if (type == WeaponType::Cannon) RigCannon(weapon, data);
  if (type == WeaponType::Minigun) RigMinigun(weapon, data);
  if (type == WeaponType::MultipleMissiles) RigMortar(weapon, weaponSocket, data);
  if (type == WeaponType::Lightning) RigLightning(weapon, data);
  if (type == WeaponType::Baseball) RigBaseball(weapon, data);
  if (type == WeaponType::Boxer) RigBoxer(weapon, data);
  return weapon;
}

// Counts on the weapon types being numbered from 0 without gaps, with None straight after the last
// real one. A type added behind None would not be mounted.
void WeaponRigs::MountAll(SceneObject& weaponSocket, Paint paint) {
  for (int kind = 0; kind < static_cast<int>(WeaponType::None); ++kind) {
    Mount(weaponSocket, static_cast<WeaponType>(kind), paint).SetActive(false);
  }
}

}  // namespace Gearvolt
