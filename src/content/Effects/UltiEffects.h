#pragma once
/// What the ultis show: the cannon's twin shells and wide bursts, the bat's vortex, the glove's
/// flames and rage glow, the great bomb with its marker, warning ring and blast, and the tesla's
/// beam. Every template clears itself away.

#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class MeshRenderer;

/// A static class.
class UltiEffects {
 public:
  UltiEffects() = delete;

  /// A big violet-hot shell with a fiery ring round it and a long smoking trail.
  static void CannonShell(SceneObject& root);
  /// A shell bursting wide: flash, fireball, a ring racing along the floor, sparks and smoke.
  static void ShellBurst(SceneObject& root);
  /// The glow that gathers at a launcher while the wind-up runs; hidden until then.
  static SceneObject& LauncherCharge(SceneObject& parent, const char* name);

  /// Dust and streaks whirling round the spinning bat.
  static ParticleDesign BatVortex();
  /// A pale whirl of air round the spinning robot, as wide as the bat's reach.
  static void SpinDisc(SceneObject& parent);
  /// A bright band left by the bat's tip.
  static ParticleDesign BatTrail();
  /// Flames round a glove.
  static ParticleDesign GloveFlames();
  /// A ring of flames licking up round a raging robot's wheels.
  static ParticleDesign RageRing();
  /// The see-through glow round a raging robot; the ulti fades its material in and out.
  static MeshRenderer& RageGlow(SceneObject& parent);

  /// The crosshair disc that runs ahead of the robot while the bomb is aimed; hidden.
  static SceneObject& BombMarker(SceneObject& parent);
  /// A fat finned bomb with a glowing band, whistling as it falls.
  static void AtomBomb(SceneObject& root);
  /// The great blast: a white flash, a fireball, a shock ring along the floor and a column of
  /// smoke, with a boom heard across the arena.
  static void AtomBlast(SceneObject& root);
  /// A red warning ring on the floor, a metre across at scale 1, pulsing until the bomb lands.
  static void AtomIndicator(SceneObject& root);

  /// The beam between the coils, hidden until the beam pose shows it; sparks where it ends.
  static SceneObject& TeslaBeam(SceneObject& parent, Vector3 at);
};

}  // namespace Gearvolt
