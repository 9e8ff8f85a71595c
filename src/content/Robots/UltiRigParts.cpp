/*
 * Builds the special attacks as child objects of a robot, each with its effects, voices and
 * animator, and hands these to the component that runs the attack. Where an attack belongs to a
 * weapon, the mounted weapon is looked up once, during the build, so the weapons have to be
 * mounted first. A missing weapon is no error: fixed points stand in for its own, or the parts
 * that would hang on it are left out.
 */
#include "content/Robots/UltiRigParts.h"

#include "content/Effects/EffectKit.h"
#include "content/Effects/UltiEffects.h"
#include "content/Effects/UltiMotion.h"
#include "content/Effects/UltiParticles.h"
#include "content/Effects/UltiTurret.h"
#include "content/Robots/RobotParts.h"
#include "content/Sounds/UltiVoices.h"
#include "game/Arena/Combat/Ultis/BaseballUltiHitBox.h"
#include "game/Arena/Combat/Ultis/TeslaUltiBeam.h"
#include "game/Arena/Combat/Ultis/Ulti_Baseball.h"
#include "game/Arena/Combat/Ultis/Ulti_Boxer.h"
#include "game/Arena/Combat/Ultis/Ulti_Cannon.h"
#include "game/Arena/Combat/Ultis/Ulti_Rocket.h"
#include "game/Arena/Combat/Ultis/Ulti_Tesla.h"
#include "game/Arena/Combat/Ultis/Ulti_Turret.h"
#include "game/Arena/Combat/Weapons/Boxer.h"
#include "game/Arena/Combat/Weapons/WeaponMarker.h"
#include "platform/Animation/Animator.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/MeshKit.h"
#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ModelBuilder.h"
#include "platform/Physics/Collider.h"
#include "platform/Physics/RigidBody.h"
#include "platform/Tween/Tweens.h"
#include "platform/Ui/Canvas.h"

namespace Gearvolt {
namespace {

using R = RobotPoints;
using P = UltiParticles;

SceneObject* Find(const SceneObject& parent, const char* name) {
  Transform* found = parent.GetTransform().Find(name);
  return found ? &found->Object() : nullptr;
}

/// The mounted weapon of that kind, whose points an ulti fires from.
SceneObject* WeaponOf(const SceneObject& mount, WeaponType type) {
  for (WeaponMarker* marker : mount.GetAllInChildren<WeaponMarker>(true)) {
    if (marker->Type == type) return &marker->Object();
  }
  return nullptr;
}

SceneObject& Child(SceneObject& parent, const char* name, Vector3 at = Vector3(0.0f)) {
  SceneObject& child = parent.GetWorld().Create(name, &parent.GetTransform());
  child.GetTransform().SetLocalPosition(at);
  return child;
}

/// A point of a weapon, seen from the ulti's object.
Vector3 PointFrom(const SceneObject& ulti, const SceneObject* weapon, const char* point, Vector3 otherwise) {
  // Goes through world space, so the result can serve as the local position of a child of the ulti
  // wherever the weapon hangs. The fallback covers both a missing weapon and a missing point.
  SceneObject* found = weapon ? Find(*weapon, point) : nullptr;
  return found ? ulti.GetTransform().InverseTransformPoint(found->GetTransform().Position()) : otherwise;
}

// Gives a source that is heard from its place in the world and stays silent until told to play.
// The clip may be null when the user of the source brings its own sounds.
AudioSource& Speaker(SceneObject& object, std::shared_ptr<AudioClip> clip, float volume, bool loop = false) {
  AudioSource& source = object.Add<AudioSource>({._volume = volume,
                                                 ._loop = loop,
                                                 ._playOnAwake = false,
                                                 ._spatialBlend = 1.0f,
                                                 ._minDistance = 5.0f,
                                                 ._maxDistance = 70.0f});
  source.SetClip(std::move(clip));
  return source;
}

SceneObject& Shockwave(SceneObject& parent) {
  SceneObject& ring = Child(parent, "Roar", {0.0f, -0.9f, 0.0f});
  // One mesh serves the rings of all robots; the material is made anew for each ring.
  static const auto torus = MeshAsset::Make(
      [] { return ModelBuilder().Add(MeshKit::Torus(1.1f, 0.07f, 32, 6), Color::Hex(0xFF7A2E), {}, 2.0f).Build(); });
  ring.Add<MeshRenderer>(torus, Material::Glowing(Color::Hex(0xFF7A2E), 2.0f)).Shadows = ShadowMode::None;
  ring.SetActive(false);
  return ring;
}

}  // namespace

void UltiRigParts::RigCannon(SceneObject& ultis, const SceneObject& mount) {
  SceneObject& ulti = Child(ultis, "Ulti_Cannon");
  const SceneObject* cannon = WeaponOf(mount, WeaponType::Cannon);
  // The launch points are measured once, here, and do not follow the gun's later moves. Without a
  // cannon they sit 0.35 to either side and 0.8 ahead.
  SceneObject& right = Child(ulti, "LauncherRight", PointFrom(ulti, cannon, R::MuzzleRight, {0.35f, 0.1f, 0.8f}));
  SceneObject& left = Child(ulti, "LauncherLeft", PointFrom(ulti, cannon, R::MuzzleLeft, {-0.35f, 0.1f, 0.8f}));
  // The charge glow is a sibling of the launch point, so copying the local position puts it on the
  // same spot.
  UltiEffects::LauncherCharge(ulti, "ChargeRight")
      .GetTransform()
      .SetLocalPosition(right.GetTransform().LocalPosition());
  UltiEffects::LauncherCharge(ulti, "ChargeLeft").GetTransform().SetLocalPosition(left.GetTransform().LocalPosition());
  Animator& animator = ulti.Add<Animator>(UltiMotion::CannonVolley());
  AudioSource& windUp = Speaker(ulti, UltiVoices::CannonWindUpClip(), 0.8f);
  const Handle<AudioSource> sound = &windUp;
  // The mount is read-only in this method, yet the recoil below has to move the gun, hence the
  // cast. The handle lets the callback notice when the gun is gone.
  const Handle<SceneObject> gun = const_cast<SceneObject*>(cannon);
  animator.On("WindUp", [sound](const AnimationEvent&) {
    if (sound) sound->Play();
  });
  animator.On("OnCannonUltiAttackBegin", [gun](const AnimationEvent&) {
    // Kicks the gun 0.3 back and slightly up for 0.4 s; a punch ends where it began, so the gun
    // needs no reset.
    if (gun) Tweens::PunchPosition(gun->GetTransform(), {0.0f, 0.05f, -0.3f}, 0.4f, 4);
  });
  ulti.Add<Ulti_Cannon>({._ultiProjectile = &UltiEffects::CannonShell,
                         ._spawnPositionLeft = &left,
                         ._spawnPositionRight = &right,
                         ._animator = &animator});
}

void UltiRigParts::RigBaseball(SceneObject& ultis, SceneObject& mount, SceneObject* controls) {
  SceneObject& ulti = Child(ultis, "Ulti_Baseball");
  SceneObject& box = Child(ulti, "SpinHitBox");
  // Kinematic and without gravity, so the hit box goes where its parent takes it and is not pushed
  // about by what it strikes.
  box.Add<RigidBody>({.IsKinematic = true, .UseGravity = false});
  BoxCollider& trigger = box.Add<BoxCollider>({.Size = {4.4f, 1.8f, 4.4f}, .IsTrigger = true});
  // Both the trigger and, further down, the whole box start switched off, so the bat hurts nobody
  // outside the ulti.
  trigger.SetEnabled(false);
  ParticleSystem& vortex = EffectKit::EmitterAt(box, "Vortex", UltiEffects::BatVortex(), {0.0f, -0.4f, 0.0f});
  UltiEffects::SpinDisc(box);
  SceneObject* bat = WeaponOf(mount, WeaponType::Baseball);
  SceneObject* tip = bat ? Find(*bat, R::HitPoint) : nullptr;
  // The trail hangs on the bat's striking point and so follows the swing; without a bat it falls
  // back to the hit box.
  ParticleSystem& trail = EffectKit::EmitterAt(tip ? *tip : box, "SpinTrail", UltiEffects::BatTrail());
  // Has no clip of its own; the hit sounds are handed to the hit box as a list.
  AudioSource& hits = Speaker(box, nullptr, 0.9f);
  AudioSource& whoosh = Speaker(ulti, UltiVoices::BatWhooshClip(), 0.7f, true);
  box.Add<BaseballUltiHitBox>({._punchSFX = {UltiVoices::BatHitClip()},
                               ._audioSource = &hits,
                               ._ultiBaseballTrailFX = &trail,
                               ._baseballNormalAttackTrailFX = {},
                               ._ultiBaseballVortexFX = &vortex,
                               ._hitCollider = &trigger});
  box.SetActive(false);
  // Null without an interface, and the ulti is then given no fire control to act on. The stick has
  // to exist by now, which is why the robot's controls are built before its ultis.
  SceneObject* aimStick = controls ? Find(*controls, "AimStick") : nullptr;
  CanvasGroup* fire = aimStick ? &aimStick->Add<CanvasGroup>() : nullptr;
  // The rotated transform is the whole weapon mount and not just the bat.
  Ulti_Baseball& spin = ulti.Add<Ulti_Baseball>(
      {._ultiHitBox = &box, ._fireInputCanvasGroup = fire, ._rotatableTransform = &mount, ._rotateOffset = Axis::Up});
  // The whoosh loops, so it needs the end event to fall silent; starting it alone would leave it
  // running. It sits on the ulti and not on the box, which is switched off.
  spin._onUltiActivate.Add(whoosh, &AudioSource::Play);
  spin._onUltiEnd.Add(whoosh, &AudioSource::Stop);
}

void UltiRigParts::RigBoxer(SceneObject& ultis, const SceneObject& mount) {
  SceneObject& ulti = Child(ultis, "Ulti_Boxer");
  Shockwave(ulti);
  SceneObject* gloves = WeaponOf(mount, WeaponType::Boxer);
  SceneObject* right = gloves ? Find(*gloves, R::GloveRight) : nullptr;
  SceneObject* left = gloves ? Find(*gloves, R::GloveLeft) : nullptr;
  UltiBoxerDesign rage{._glovesLeft = left, ._glovesRight = right};
  // A glove that was not found gets no flames, so the effect list holds one to three entries once
  // the ring is added.
  for (SceneObject* glove : {right, left}) {
    if (glove) rage._boksorUltiFX.emplace_back(&EffectKit::EmitterAt(*glove, "RageFlames", UltiEffects::GloveFlames()));
  }
  ParticleSystem& ring = EffectKit::EmitterAt(ulti, "RageRing", UltiEffects::RageRing(), {0.0f, -0.95f, 0.0f});
  // Pitched up by 90 degrees, so the emitter's forward axis points at the sky and the ring lies
  // flat near the floor.
  ring.GetTransform().SetLocalRotation(FromEuler({-90.0f, 0.0f, 0.0f}));
  rage._boksorUltiFX.emplace_back(&ring);
  rage._boxerRenderers.emplace_back(&UltiEffects::RageGlow(ulti));
  rage._animator = &ulti.Add<Animator>(UltiMotion::BoxerRage());
  // Each voice has a child object of its own, so roar, slam and flames can sound over one another.
  rage._handHitSFX_01 = &Speaker(Child(ulti, "RoarVoice"), UltiVoices::BoxerRoarClip(), 0.9f);
  rage._handHitSFX_02 = &Speaker(Child(ulti, "SlamVoice"), UltiVoices::GloveSlamClip(), 0.9f);
  rage._flameSFX = &Speaker(Child(ulti, "FlameVoice"), UltiVoices::FlameRushClip(), 0.7f);
  const Handle<Boxer> weapon = gloves ? gloves->Get<Boxer>() : nullptr;
  // Zero means "leave as it is": a call with 1.5 and 0 changes the speed and keeps the damage. If
  // the gloves are gone, the call does nothing.
  rage.ChangeGloves = [weapon](float attackSpeed, int attackDamage) {
    if (!weapon) return;
    if (attackSpeed != 0.0f) weapon->ChangeAttackSpeed(attackSpeed);
    if (attackDamage != 0) weapon->ChangeAttackDamage(attackDamage);
  };
  ulti.Add<Ulti_Boxer>(rage);
}

// Needs no weapon, since the attack is aimed with a ground marker and not fired from a muzzle.
void UltiRigParts::RigRocket(SceneObject& ultis) {
  SceneObject& ulti = Child(ultis, "Ulti_Rocket");
  SceneObject& marker = UltiEffects::BombMarker(ulti);
  ulti.Add<Ulti_Rocket>({._atomBombController = &UltiEffects::AtomBomb,
                         ._aimTarget = &marker,
                         ._altitute = 14.0f,
                         ._distanceMultiplyer = 6.0f,
                         ._atomIndicatorFX = &UltiEffects::AtomIndicator,
                         ._particleRadiusMultiplier = 1.0f,
                         ._indicatorLife = 1.6f});
}

void UltiRigParts::RigTesla(SceneObject& ultis, const SceneObject& mount) {
  SceneObject& ulti = Child(ultis, "Ulti_Tesla");
  const SceneObject* coils = WeaponOf(mount, WeaponType::Lightning);
  const Vector3 right = PointFrom(ulti, coils, R::BoltRight, {0.3f, 0.2f, 0.7f});
  const Vector3 left = PointFrom(ulti, coils, R::BoltLeft, {-0.3f, 0.2f, 0.7f});
  // The beam starts midway between the two bolt points and 0.15 ahead of them; with the fallback
  // points that is (0, 0.2, 0.85).
  SceneObject& beam = UltiEffects::TeslaBeam(ulti, (right + left) * 0.5f + Vector3{0.0f, 0.0f, 0.15f});
  Animator& animator = ulti.Add<Animator>(UltiMotion::TeslaBeam());
  // The hit effect is found by name inside the beam just built, so the name has to match the one
  // that UltiEffects gives it.
  beam.Add<TeslaUltiBeam>({.HitEffect = Find(beam, "BeamHit"),
                           .HitOffset = 0.15f,
                           .useLaserRotation = false,
                           .MaxLength = 11.0f,
                           .MainTextureLength = 1.0f,
                           .NoiseTextureLength = 1.0f,
                           ._targetLayer = AllLayers});
  ulti.Add<Ulti_Tesla>({._teslaAnimator = &animator});
}

void UltiRigParts::RigTurret(SceneObject& ultis) {
  SceneObject& ulti = Child(ultis, "Ulti_Turret");
  SceneObject& aim = Child(ulti, "TurretAim");
  // A child of the aim, so it keeps 6 above the aimed spot wherever that moves.
  SceneObject& ray = Child(aim, "TurretRay", {0.0f, 6.0f, 0.0f});
  // Two markers, one for a spot that will do and one for a spot that will not. They hang on the
  // ulti and not on the aim, so moving the aim does not carry them along.
  SceneObject& ok = UltiTurret::Marker(ulti, true);
  SceneObject& no = UltiTurret::Marker(ulti, false);
  // The turret is given by template name and not as an object, as it is not part of the robot. The
  // offset lifts it 0.02, just clear of the surface.
  ulti.Add<Ulti_Turret>({._turret = UltiTurret::TemplateName,
                         ._turretApprovedFX = &ok,
                         ._turretInvalidFX = &no,
                         ._rayPosition = &ray,
                         ._turretBuildLayer = AllLayers,
                         ._distanceMultiplyer = 4.5f,
                         ._aimTarget = &aim,
                         ._buildOffset = {0.0f, 0.02f, 0.0f}});
}

}  // namespace Gearvolt
