#pragma once
/// Small pieces the arsenal's effects are made of: emitters, flashes, sparks, smoke, rings on the
/// floor, placed sounds and the shot layer.

#include <memory>

#include "platform/Audio/AudioClip.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {

class AudioSource;

/// A static class.
class EffectKit {
 public:
  EffectKit() = delete;

  /// Shots fly on the arena's shot layer when it has one.
  static void PutOnShotLayer(SceneObject& object);
  /// A placed sound, fainter with distance.
  static AudioSource& PlacedSound(SceneObject& object, std::shared_ptr<AudioClip> clip, bool playOnAwake, float volume);
  /// A child of `parent` that emits `design`.
  static ParticleSystem& Emitter(SceneObject& parent, const char* name, const ParticleDesign& design,
                                 Vector3 euler = Vector3(-90.0f, 0.0f, 0.0f));

  /// A single big glowing puff.
  static ParticleDesign Flash(Color color, float size, float life);
  /// Hot bits thrown every way, falling as they cool from `hot` to `cool`.
  static ParticleDesign Sparks(int count, float speed, Color hot, Color cool, float gravity = -12.0f);
  /// A puff of smoke, or a steady wake when `looping`.
  static ParticleDesign Smoke(int count, Vector2 size, bool looping, Color color = Color::Hex(0x8E949C));
  /// A flat ring on the floor that swells out and fades.
  static ParticleDesign FloorRing(Color color, float size, float life);
};

}  // namespace Gearvolt
