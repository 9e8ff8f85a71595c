#pragma once
/// The robot's signs and effects: floor rings by role, the king's crown, the frost block, the
/// spawn bubble and the particles of hits, burns, healing and power-ups.

#include "platform/Graphics/MeshRenderer.h"
#include "platform/Graphics/ParticleSystem.h"

namespace Gearvolt {

/// A static class.
class RobotMarkers {
 public:
  RobotMarkers() = delete;

  static constexpr Color Own = Color::Hex(0x3DDC84);
  static constexpr Color Ally = Color::Hex(0x3FA9FF);
  static constexpr Color Enemy = Color::Hex(0xFF4D5E);
  static constexpr Color Frost = Color::Hex(0x6CCBFF);

  /// Yours is a round ring, an ally's a square, an enemy's a triangle, each with a soft disc.
  static SceneObject& Ring(SceneObject& parent, const char* name, Color glow, int sides);
  static SceneObject& Crown(SceneObject& parent, float height);
  /// The ice block; its material fades in and out.
  static SceneObject& FrostCube(SceneObject& parent);
  /// The glowing bubble of the spawn protection.
  static SceneObject& Shield(SceneObject& parent);
  static ParticleSystem& Effect(SceneObject& parent, const char* name, const ParticleDesign& design,
                                Vector3 at = Vector3(0.0f), Vector3 euler = Vector3(-90.0f, 0.0f, 0.0f));

  static ParticleDesign SpawnBurst(Color glow);
  static ParticleDesign HitSparks();
  static ParticleDesign Smoke();
  static ParticleDesign Flames();
  static ParticleDesign Healing();
  static ParticleDesign Teleport();
  static ParticleDesign Dust();
  static ParticleDesign PowerUpMotes(Color glow);
};

}  // namespace Gearvolt
