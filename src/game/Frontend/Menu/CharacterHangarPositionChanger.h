#pragma once
/// Where the showroom robot stands, which depends on its lower body and on whether the menu or
/// the hangar is showing, and the drop of a freshly equipped part into place.

#include <functional>
#include <map>
#include <vector>

#include "game/Arena/Character/Customize/PartMarkers.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/Singleton.h"
#include "platform/Tween/Ease.h"

namespace Gearvolt {

struct LowerbodyPositionData {
  LowerBodyType Type = LowerBodyType::Armored;
  Vector3 MainMenuPosition{0.0f};
  Vector3 HangarPosition{0.0f};
};

struct HangarPositionDesign {
  std::vector<LowerbodyPositionData> LowerbodyPositionDatas{};
  Ease _equipEase = Ease::OutBounce;
  float _equipLifeTime = 0.45f;
  /// How far above (heads, weapons) or below (lower bodies) a new part starts.
  float _equipStartDistance = 0.6f;
};

struct HangarPositionParts {
  Handle<SceneObject> _character{};
  std::vector<Handle<LowerBody>> _lowerbodies{};
  std::vector<Handle<UpperBody>> _upperbodies{};
  std::vector<Handle<Weapon>> _weapons{};
  Handle<AudioSource> _lowerbodyEquipSFX{};
  Handle<AudioSource> _weaponEquipSFX{};
  Handle<ParticleSystem> _equipParticle{};
  /// The camera's little shake when a part lands.
  std::function<void()> EquipShake{};
};

class CharacterHangarPositionChanger final : public Component,
                                             public Designed<HangarPositionDesign>,
                                             public Singleton<CharacterHangarPositionChanger> {
 public:
  CharacterHangarPositionChanger(const HangarPositionDesign& design, HangarPositionParts parts);

  std::map<LowerBodyType, Vector3> LowerBodyMainMenuPositions;
  std::map<LowerBodyType, Vector3> LowerBodyHangarPositions;

  void ChangeCharacterMenuPosition();
  void ChangeCharacterHangarPosition();
  /// The shown lower body changed: the robot moves to that body's place in the current view.
  void OnLowerbodyChanged(LowerBodyType type);
  void PlayWeaponEquipEffect(WeaponType type);
  void PlayUpperbodyEquipEffect(UpperBodyType type);
  void PlayLowerbodyEquipEffect(LowerBodyType type);

  [[nodiscard]] HangarState State() const { return _state; }

 protected:
  void Awake() override;

 private:
  void PlaceCharacter(const std::map<LowerBodyType, Vector3>& positions);
  /// Drops `part` into place from `rise` metres above (or below, when negative).
  void DropIn(SceneObject& part, float rise, const Handle<AudioSource>& sound);

  HangarPositionParts _parts;
  LowerBodyType _lowerBodyType = LowerBodyType::Armored;
  HangarState _state = HangarState::Menu;
};

/// Makes a part grow in from nothing each time it is shown.
class CharacterCustomizeAnimation final : public Component {
 public:
  explicit CharacterCustomizeAnimation(float animationDuration = 0.3f) : _animationDuration(animationDuration) {}

 protected:
  void OnEnable() override;

 private:
  float _animationDuration;
};

}  // namespace Gearvolt
