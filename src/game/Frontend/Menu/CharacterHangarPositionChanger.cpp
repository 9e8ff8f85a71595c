/*
 * Keeps the showroom robot at the local position that fits its lower body and the current view,
 * and animates newly equipped parts. Awake turns the design's list into one map for each view, and
 * a change of view or lower body looks the position up again through PlaceCharacter. The equip
 * effects pick the parts of the given type and hand them to DropIn, which lifts or lowers them and
 * tweens them back.
 */
#include "game/Frontend/Menu/CharacterHangarPositionChanger.h"

#include "platform/Tween/Tweens.h"

namespace Gearvolt {

CharacterHangarPositionChanger::CharacterHangarPositionChanger(const HangarPositionDesign& design,
                                                               HangarPositionParts parts)
    : _parts(std::move(parts)) {
  static_cast<HangarPositionDesign&>(*this) = design;
}

void CharacterHangarPositionChanger::Awake() {
  KeepFirstInstance();
  // A type listed twice keeps its last entry. Before this has run the maps are empty and
  // PlaceCharacter moves nothing.
  for (const LowerbodyPositionData& data : LowerbodyPositionDatas)
    LowerBodyMainMenuPositions[data.Type] = data.MainMenuPosition;
  for (const LowerbodyPositionData& data : LowerbodyPositionDatas)
    LowerBodyHangarPositions[data.Type] = data.HangarPosition;
}

void CharacterHangarPositionChanger::ChangeCharacterMenuPosition() {
  _state = HangarState::Menu;
  PlaceCharacter(LowerBodyMainMenuPositions);
}

void CharacterHangarPositionChanger::ChangeCharacterHangarPosition() {
  _state = HangarState::Hangar;
  PlaceCharacter(LowerBodyHangarPositions);
}

void CharacterHangarPositionChanger::OnLowerbodyChanged(LowerBodyType type) {
  _lowerBodyType = type;
  if (_state == HangarState::Menu) {
    ChangeCharacterMenuPosition();
  } else {
    ChangeCharacterHangarPosition();
  }
}

void CharacterHangarPositionChanger::PlaceCharacter(const std::map<LowerBodyType, Vector3>& positions) {
  SceneObject* character = _parts._character.Get();
  const auto at = positions.find(_lowerBodyType);
  // A type without an entry leaves the robot where it stands, although the new type or view is
  // already recorded.
  if (character && at != positions.end()) character->GetTransform().SetLocalPosition(at->second);
}

void CharacterHangarPositionChanger::PlayWeaponEquipEffect(WeaponType type) {
  // Each matching weapon makes its own drop, so two of one type end in two shakes and two sounds.
  for (const Handle<Weapon>& weapon : _parts._weapons) {
    if (weapon && weapon->GetWeaponType() == type)
      DropIn(weapon->Object(), _equipStartDistance, _parts._weaponEquipSFX);
  }
}

void CharacterHangarPositionChanger::PlayUpperbodyEquipEffect(UpperBodyType type) {
  for (const Handle<UpperBody>& head : _parts._upperbodies) {
    if (head && head->GetUpperBodyType() == type)
      DropIn(head->Object(), _equipStartDistance, _parts._lowerbodyEquipSFX);
  }
}

void CharacterHangarPositionChanger::PlayLowerbodyEquipEffect(LowerBodyType type) {
  for (const Handle<LowerBody>& body : _parts._lowerbodies) {
    if (body && body->GetLowerBodyType() == type)
      DropIn(body->Object(), -_equipStartDistance, _parts._lowerbodyEquipSFX);
  }
}

void CharacterHangarPositionChanger::DropIn(SceneObject& part, float rise, const Handle<AudioSource>& sound) {
  Transform& transform = part.GetTransform();
  // A drop still running lands first, so that the place it falls to is its own, not midway.
  Tweens::Kill(transform, true);
  // With a resting height of 1.0 and a rise of 0.6, the part starts at 1.6 and returns to 1.0.
  const Vector3 target = transform.LocalPosition();
  transform.SetLocalPosition(target + Axis::Up * rise);
  // The component may be destroyed before the tween ends, so the callback holds a handle and
  // checks it before touching any member.
  Handle<CharacterHangarPositionChanger> self = this;
  Tweens::MoveLocal(transform, target, _equipLifeTime).SetEase(_equipEase).OnComplete([self, sound] {
    if (!self) return;
    if (self->_parts.EquipShake) self->_parts.EquipShake();
    if (AudioSource* source = sound.Get()) source->Play();
    if (ParticleSystem* burst = self->_parts._equipParticle.Get()) burst->Play();
  });
}

void CharacterCustomizeAnimation::OnEnable() {
  Transform& transform = GetTransform();
  // The old growth is dropped unfinished, since the scale restarts from zero; left running, it
  // would fight the new tween over the same scale.
  Tweens::Kill(transform);
  transform.SetLocalScale(Vector3(0.0f));
  Tweens::Scale(transform, 1.0f, _animationDuration).SetEase(Ease::OutQuart);
}

}  // namespace Gearvolt
