#pragma once
/// What the five items look like in action, the mine and its blast: each readable from above
/// at arm's length and told apart by colour and shape alone.

#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

/// A static class.
class EquipmentEffects {
 public:
  EquipmentEffects() = delete;

  static constexpr Color HealGreen = Color::Hex(0x3DDC84);
  static constexpr Color ShieldBlue = Color::Hex(0x3FA9FF);
  static constexpr Color BoostRed = Color::Hex(0xFF5A3D);
  static constexpr Color DashGold = Color::Hex(0xFFC933);

  /// A glassy blue dome with glowing bands around the robot; hidden until raised.
  static SceneObject& ShieldDome(SceneObject& robot);
  /// Twin flame jets out of the boosters, with speed streaks; hidden until lit.
  static SceneObject& DashJets(SceneObject& robot);
  /// A red spinning ring of power around the gun and crackling sparks; hidden until charged.
  static SceneObject& BoostAura(SceneObject& robot);
  /// The heal area on the floor, as wide as it reaches, with rising green crosses.
  static SceneObject& HealArea(SceneObject& robot, float radius);
  /// A green pulse that runs out over the heal area at each beat.
  static ParticleDesign HealPulse(float radius);

  /// The mine's body on `root`: a squat disc with spikes; returns its own fading material.
  static std::shared_ptr<Material> MineBody(SceneObject& root);
  /// The blinking light on top, green for your own mines and red for the others'.
  static SceneObject& MineLight(SceneObject& root, const char* name, Color glow);
  /// Fire, smoke and a shock ring, with its sound; it clears itself away.
  static void MineBlast(SceneObject& root);
};

}  // namespace Gearvolt
