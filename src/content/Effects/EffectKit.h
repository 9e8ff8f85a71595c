#pragma once
/// Small pieces every shot, blast and ulti is made of: emitters, flashes, fireballs, sparks, smoke,
/// rings on the floor, streaks, placed sounds and the shot layer.

#include <memory>

#include "platform/Audio/AudioClip.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class AudioSource;
class TrailRenderer;

/// A static class.
class EffectKit {
 public:
  EffectKit() = delete;

  /// Whether anyone sees or hears what is built on `object`: nobody does on a match server, where
  /// the kit's pieces are built idle and shots leave out their muzzle and hit effects.
  [[nodiscard]] static bool Shown(const SceneObject& object);
  /// Shots fly on the arena's shot layer when it has one.
  static void PutOnShotLayer(SceneObject& object);
  /// A placed sound, fainter with distance.
  /// A placed sound, full up to `reach.x` metres and silent past `reach.y`.
  static AudioSource& PlacedSound(SceneObject& object, std::shared_ptr<AudioClip> clip, bool playOnAwake, float volume,
                                  Vector2 reach = Vector2(4.0f, 60.0f));
  /// A child of `parent` that emits `design`.
  static ParticleSystem& Emitter(SceneObject& parent, const char* name, const ParticleDesign& design,
                                 Vector3 euler = Vector3(-90.0f, 0.0f, 0.0f));
  /// An unturned child of `parent` at `at` that emits `design`.
  static ParticleSystem& EmitterAt(SceneObject& parent, const char* name, const ParticleDesign& design,
                                   Vector3 at = Vector3(0.0f));
  /// A glowing ribbon behind `object` that narrows to nothing from `head` to `tail`.
  static TrailRenderer& Streak(SceneObject& object, float width, float life, Color head, Color tail,
                               float brightness = 1.6f);

  /// A single big glowing puff that swells to `endSize` as it fades.
  static ParticleDesign Flash(Color color, float size, float life, float endSize = 1.6f);
  /// A round burst of fire that swells and fades from `hot` to `cool`.
  static ParticleDesign Fireball(int count, Vector2 speed, Vector2 size, Color hot, Color cool);
  /// Hot bits thrown every way, falling as they cool from `hot` to `cool`.
  static ParticleDesign Sparks(int count, float speed, Color hot, Color cool, float gravity = -12.0f);
  /// A puff of smoke, or a steady wake when `looping`.
  static ParticleDesign Smoke(int count, Vector2 size, bool looping, Color color = Color::Hex(0x8E949C));
  /// A flat ring on the floor that swells out and fades.
  static ParticleDesign FloorRing(Color color, float size, float life);
};

}  // namespace Gearvolt
