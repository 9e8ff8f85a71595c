#pragma once
/// Four of the five items: the dash, the shield, the damage boost and the mine layer. The
/// healer, which looks after others, has a file of its own.

#include <string>

#include "game/Arena/Combat/Equipment/EquipmentBase.h"

namespace Gearvolt {

class BaseWeapon;

/// +3 movement speed for the dash's level duration; the owner drives, so the owner speeds up.
class Equipment_SpeedUp final : public EquipmentBase {
 public:
  static constexpr float ExtraSpeed = 3.0f;

  Equipment_SpeedUp() : EquipmentBase(EquipmentType::Dash) {}
  [[nodiscard]] float DurationAt(int level) const override;
  [[nodiscard]] int MaxLevel() const override;

 protected:
  void OnActionBegin(const EquipmentUse& use) override;
  void OnActionEnd(const EquipmentUse& use) override;
};

/// The robot takes no damage for the shield's level duration; the server's health reads it.
class Equipment_Shield final : public EquipmentBase {
 public:
  Equipment_Shield() : EquipmentBase(EquipmentType::Shield) {}
  [[nodiscard]] float DurationAt(int level) const override;
  [[nodiscard]] int MaxLevel() const override;

 protected:
  void OnActionBegin(const EquipmentUse& use) override;
  void OnActionEnd(const EquipmentUse& use) override;

 private:
  int _shields = 0;
};

/// The robot's weapon multiplies its damage by the level's factor: on the owner, who works the
/// damage out, and on the server, which bounds it.
class Equipment_PowerUp final : public EquipmentBase {
 public:
  /// The local player's floor ring, which the boost's own glow replaces while it runs.
  Handle<SceneObject> _localPlayerIndicator;

  Equipment_PowerUp() : EquipmentBase(EquipmentType::PowerUp) {}
  [[nodiscard]] int MaxLevel() const override;

 protected:
  void OnActionBegin(const EquipmentUse& use) override;
  void OnActionEnd(const EquipmentUse& use) override;

 private:
  [[nodiscard]] BaseWeapon* ActiveWeapon() const;
  int _boosts = 0;
};

/// Lays one mine at the robot's feet with each use; the server lays it for every peer.
class Equipment_Miner final : public EquipmentBase {
 public:
  /// The registered template of the mine.
  std::string _mine = "Mine";

  Equipment_Miner() : EquipmentBase(EquipmentType::Mine) {}
  [[nodiscard]] int MaxLevel() const override;

 protected:
  void OnActionBegin(const EquipmentUse& use) override;
  void OnActionEnd(const EquipmentUse& /*use*/) override {}
};

}  // namespace Gearvolt
