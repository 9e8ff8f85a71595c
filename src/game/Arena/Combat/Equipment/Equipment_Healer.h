#pragma once
/// The medical tank: while it runs, every robot of the owner's team inside its area, the owner
/// included, is healed by the level's share of its maximum health at a steady beat. The server
/// heals; every peer sees the beat.

#include <vector>

#include "game/Arena/Combat/Equipment/EquipmentBase.h"
#include "platform/Core/EventList.h"

namespace Gearvolt {

class Equipment_Healer final : public EquipmentBase {
 public:
  float _actionInterval = 1.0f;
  /// The heal area around the robot, in metres.
  float _healRadius = 4.5f;
  /// Each beat of an action, on every peer.
  EventList<> OnHealPulse;

  Equipment_Healer() : EquipmentBase(EquipmentType::Healer) {}
  [[nodiscard]] int MaxLevel() const override;
  /// Server: heals every team-mate in the area once.
  void Heal();
  /// The owner's team-mates inside the area now, each once.
  [[nodiscard]] std::vector<PlayerHealthHandler*> PlayersInRange() const;

 protected:
  void Update() override;
  void OnActionBegin(const EquipmentUse& use) override { _healLevel = use.Level; }
  void OnActionEnd(const EquipmentUse& /*use*/) override {}

 private:
  /// Keeps running while idle, so that the first beat falls on an action's first frame.
  float _timer = 0.0f;
  int _healLevel = 1;
};

}  // namespace Gearvolt
