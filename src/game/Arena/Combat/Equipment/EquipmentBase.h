#pragma once
/// One equipment item on a robot: an active skill with a duration and a cooldown. Every robot
/// carries all five; only the local player's matching item is bound to the equipment button.
/// A use runs once on each peer: on the owner at the click, on the server where health, damage
/// and mines are decided, and on every other peer for the look.

#include <string>

#include "game/Data/Enums.h"
#include "game/Data/LevelRecords.h"
#include "platform/Core/Event.h"
#include "platform/Graphics/Color.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/SceneObject.h"

namespace DriveKit {
class ThirdPersonController;
}  // namespace DriveKit

namespace Gearvolt {

class AudioClip;
class AudioSource;
class Button;
class EquipmentManager;
class Image;
class Label;
class NetworkIdentity;
class PlayerHealthHandler;
class Transform;
class WeaponHandler;

/// One use as this peer runs it.
struct EquipmentUse {
  /// The item's level, from 1.
  int Level = 1;
  /// This peer plays the robot: its speed and its controls.
  bool Owner = false;
  /// This peer decides health, damage and mines.
  bool Server = false;
};

struct EquipmentDesign {
  /// Seconds from a use until the next may start.
  float CooldownTime = 10.0f;
  /// Seconds the action lasts, unless the item reads it from its level.
  float Duration = 3.0f;
  /// The button's glyph (icon font) and its colour.
  std::string _equipmentSprite{};
  Color _iconColor = Color::White();
  /// Shown on every peer while the action runs.
  Handle<SceneObject> _actionFX{};
  /// Heard on every peer as the action begins.
  Handle<AudioSource> _actionSFX{};
  std::shared_ptr<AudioClip> _actionClip{};
};

class EquipmentBase : public Component, public Designed<EquipmentDesign> {
 public:
  /// Raised on every peer as a use begins there, for the backpack's kick and the like.
  Event<const EquipmentUse&> OnActionBegun;

  [[nodiscard]] EquipmentType Equipment() const { return _equipment; }
  [[nodiscard]] bool IsActive() const { return _running > 0; }
  [[nodiscard]] bool IsCooldownWaiting() const { return _isCooldownWaiting; }
  /// Also makes the bound button interactable again when cleared.
  void SetIsCooldownWaiting(bool waiting);

  /// Binds the local player's item to the equipment button.
  void Initialize(Button& clickButton, Label& iconImage, Image* cooldownFill);
  /// The button's click: ignored while cooling; otherwise the use goes to the manager.
  void OnActionButtonClick();
  /// Runs one use on this peer; its end follows after the use's duration.
  void Act(const EquipmentUse& use);
  /// How long an action at that level lasts.
  [[nodiscard]] virtual float DurationAt(int /*level*/) const { return Duration; }
  /// The length of the item's level table: the highest level the server accepts.
  [[nodiscard]] virtual int MaxLevel() const = 0;

 protected:
  explicit EquipmentBase(EquipmentType equipment) : _equipment(equipment) {}

  void Awake() override;

  virtual void OnInitialize() {}
  virtual void OnActionBegin(const EquipmentUse& use) = 0;
  virtual void OnActionEnd(const EquipmentUse& use) = 0;
  virtual void OnCooldownCompleted() {}

  /// The balance's item tables, or null.
  [[nodiscard]] const Data_Equipment* Tables() const;
  [[nodiscard]] EquipmentManager* Manager() const { return _manager; }

  PlayerHealthHandler* healthHandler = nullptr;
  DriveKit::ThirdPersonController* thirdPersonController = nullptr;
  NetworkIdentity* playerIdentity = nullptr;
  WeaponHandler* weaponHandler = nullptr;

 private:
  Routine EndAfter(EquipmentUse use, float seconds);
  void StartCooldown();
  void ShowAction(bool shown);

  EquipmentType _equipment;
  EquipmentManager* _manager = nullptr;
  Handle<Button> _clickButton;
  Handle<Label> IconImg;
  Handle<Image> _cooldownFill;
  int _running = 0;
  bool _isCooldownWaiting = false;
};

}  // namespace Gearvolt
