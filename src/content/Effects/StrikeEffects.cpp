/*
 * Dresses the arsenal's close strikes: a lightning bolt, bat and glove hits, a swing trail and the
 * glow of a coil. The bolt alone has running behaviour here: it hands two ribbons to a
 * BoltFlicker, which draws both along one zig-zag, thins them and removes the root. The hits share
 * Impact and differ in colours, flash size and sound. The coil effects are returned as designs for
 * the caller to attach.
 */
#include "content/Effects/StrikeEffects.h"

#include <algorithm>
#include <array>

#include "content/Effects/EffectKit.h"
#include "content/Sounds/Weapons/ArsenalVoices.h"
#include "platform/Graphics/LineRenderer.h"
#include "platform/Scene/SceneObject.h"

namespace Gearvolt {
namespace {

constexpr Color Electric = Color::Hex(0x3FB8FF);
constexpr Color Core = Color::Hex(0xE8F7FF);
constexpr Color Star = Color::Hex(0xFFF6D0);
constexpr Color Gold = Color::Hex(0xFFC933);
constexpr Color Pow = Color::Hex(0xFF6A3D);
// Ribbon sizes its lines by this and Redraw fills as many points, so both must use it. It has to
// be at least 2, because Redraw divides by one less.
constexpr int BoltPoints = 12;

/// Re-draws its two ribbons as a fresh zig-zag every few hundredths of a second, thinning as it
/// goes, then removes the bolt.
class BoltFlicker final : public Component {
 public:
  // Both pointers must be set before the component starts, as they are used without a check. They
  // belong to child objects of the bolt, so they go when it does.
  LineRenderer* Glow = nullptr;
  LineRenderer* Spine = nullptr;

 protected:
  // Draws at once, so the ribbons have their shape before the first timed redraw.
  void Start() override {
    Redraw();
    GetWorld().Destroy(Object(), Life);
  }
  void Update() override {
    _age += GetWorld().Time().DeltaTime;
    _sinceRedraw += GetWorld().Time().DeltaTime;
    // Redraw sets the timer back to zero, so there is one new shape a frame at most. At 60 frames
    // a second the limit is passed on the third frame, about every 0.05 seconds.
    if (_sinceRedraw >= 0.035f) Redraw();
    // Falls from 1 to 0 over the bolt's life: at 0.14 seconds it is 0.5 and the glow starts 0.275
    // wide. The clamp keeps a last late frame from giving a negative width.
    const float left = std::max(0.0f, 1.0f - _age / Life);
    Glow->Style.StartWidth = 0.55f * left;
    Glow->Style.EndWidth = 0.25f * left;
    Spine->Style.StartWidth = 0.14f * left;
    Spine->Style.EndWidth = 0.06f * left;
  }

 private:
  static constexpr float Life = 0.28f;

  void Redraw() {
    _sinceRedraw = 0.0f;
    Random& chance = GetWorld().Chance();
    const Transform& at = GetTransform();
    for (int i = 0; i < BoltPoints; ++i) {
      // Spreads the points evenly with both ends included: i = 0 lies at the root and i = 11 at
      // the full BoltLength.
      const float along = StrikeEffects::BoltLength * static_cast<float>(i) / (BoltPoints - 1);
      // The first point is held still so that the bolt stays fixed to its source; the rest stray
      // up to 0.32 sideways and, after the 0.6 below, about 0.19 up or down.
      const float jitter = i == 0 ? 0.0f : 0.32f;
      const Vector3 local{chance.Range(-jitter, jitter), chance.Range(-jitter, jitter) * 0.6f, along};
      // Turned into world space by hand from position and rotation alone, so a scaled root doesn't
      // stretch the bolt. Both ribbons get the same point, which keeps the bright spine inside the
      // glow.
      const Vector3 point = at.Position() + at.Rotation() * local;
      Glow->SetPosition(i, point);
      Spine->SetPosition(i, point);
    }
  }

  float _age = 0.0f;
  float _sinceRedraw = 0.0f;
};

LineRenderer& Ribbon(SceneObject& parent, const char* name, Color color, float brightness) {
  SceneObject& object = parent.GetWorld().Create(name, &parent.GetTransform());
  LineRenderer& line = object.Add<LineRenderer>();
  // The count has to be set before BoltFlicker writes any positions. Widths are left out because
  // the flicker sets them each frame.
  line.SetPositionCount(BoltPoints);
  line.Style.StartColor = color;
  line.Style.EndColor = color.WithAlpha(0.5f);
  line.Style.Brightness = brightness;
  return line;
}

ParticleDesign Streaks(int count, Color color) {
  // The count is both cap and burst, so the whole burst always fits.
  return {._maxParticles = count,
          ._duration = 0.4f,
          ._looping = false,
          ._rateOverTime = 0.0f,
          ._bursts = {{0.0f, count}},
          ._lifetime = {0.15f, 0.3f},
          ._speed = {5.0f, 9.0f},
          ._size = {0.16f, 0.3f},
          ._endSize = 0.1f,
          ._startColor = color,
          ._endColor = color.WithAlpha(0.0f),
          ._drag = 4.0f,
          ._shape = EmitterShape::Sphere,
          ._radius = 0.1f,
          ._brightness = 3.0f};
}

// Size affects the flash alone; streaks, bits and dust are the same for each hit. The sound is
// taken by value and moved on.
void Impact(SceneObject& root, Color flash, float size, Color bits, std::shared_ptr<AudioClip> sound) {
  EffectKit::Emitter(root, "Flash", EffectKit::Flash(flash, size, 0.09f));
  EffectKit::Emitter(root, "Streaks", Streaks(22, bits));
  EffectKit::Emitter(root, "Bits", EffectKit::Sparks(14, 6.0f, bits, Color::Hex(0x8A5A2B), -14.0f));
  EffectKit::Emitter(root, "Dust", EffectKit::Smoke(8, {0.35f, 0.55f}, false, Color::Hex(0xB9A48A)));
  EffectKit::PlacedSound(root, std::move(sound), true, 1.0f);
}

}  // namespace

void StrikeEffects::Bolt(SceneObject& root) {
  auto& flicker = root.Add<BoltFlicker>();
  flicker.Glow = &Ribbon(root, "Glow", Electric.WithAlpha(0.7f), 2.2f);
  flicker.Spine = &Ribbon(root, "Spine", Core, 4.0f);
  EffectKit::Emitter(root, "Flash", EffectKit::Flash(Core, 0.9f, 0.08f));
  // Stands at the bolt's far tip, so sparks and a second flash mark where it strikes. The last
  // point of the zig-zag wavers around this spot.
  SceneObject& end = root.GetWorld().Create("End", &root.GetTransform());
  end.GetTransform().SetLocalPosition({0.0f, 0.0f, BoltLength});
  EffectKit::Emitter(end, "Sparks", EffectKit::Sparks(18, 7.0f, Core, Electric, -6.0f));
  EffectKit::Emitter(end, "Flash", EffectKit::Flash(Electric, 1.2f, 0.12f));
}

// Local space keeps the sparks around the coil while its bearer moves.
ParticleDesign StrikeEffects::CoilSparks() {
  return {._maxParticles = 60,
          ._rateOverTime = 80.0f,
          ._lifetime = {0.1f, 0.25f},
          ._speed = {1.5f, 4.0f},
          ._size = {0.1f, 0.2f},
          ._startColor = Core,
          ._endColor = Electric.WithAlpha(0.0f),
          ._shape = EmitterShape::Sphere,
          ._radius = 0.14f,
          ._worldSpace = false,
          ._brightness = 3.5f};
}

// A few large, almost still particles overlap and read as one throbbing ball. At 8 a second for at
// most 0.5 seconds about 4 are alive, under the cap of 6.
ParticleDesign StrikeEffects::CoilBall() {
  return {._maxParticles = 6,
          ._duration = 0.5f,
          ._rateOverTime = 8.0f,
          ._lifetime = {0.35f, 0.5f},
          ._speed = {0.0f, 0.05f},
          ._size = {0.34f, 0.42f},
          ._endSize = 0.6f,
          ._startColor = Electric.WithAlpha(0.8f),
          ._endColor = Electric.WithAlpha(0.0f),
          ._shape = EmitterShape::Point,
          ._worldSpace = false,
          ._brightness = 2.5f};
}

void StrikeEffects::BatHit(SceneObject& root) { Impact(root, Star, 1.3f, Gold, ArsenalVoices::BatHitClip()); }

// Differs from BatHit only in the wider flash, 1.7 to 1.3.
void StrikeEffects::BatHitWide(SceneObject& root) { Impact(root, Star, 1.7f, Gold, ArsenalVoices::BatHitClip()); }

void StrikeEffects::SwingTrail(SceneObject& holder) {
  TrailRenderer& trail = holder.Add<TrailRenderer>();
  trail.Lifetime = 0.16f;
  trail.MinVertexDistance = 0.04f;
  trail.Style.StartWidth = 0.55f;
  trail.Style.EndWidth = 0.0f;
  trail.Style.StartColor = Star.WithAlpha(0.9f);
  trail.Style.EndColor = Gold.WithAlpha(0.0f);
  trail.Style.Brightness = 1.6f;
  // Off until a swing, or simply carrying the bat about would draw the trail too.
  holder.SetActive(false);
}

void StrikeEffects::GloveHit(SceneObject& root) {
  Impact(root, Pow, 2.0f, Color::Hex(0xFFB23D), ArsenalVoices::GloveHitClip());
  // A smaller white flash inside the coloured one; at 0.06 seconds to 0.09 it gives a hot centre
  // that goes out first.
  EffectKit::Emitter(root, "Core", EffectKit::Flash(Color::White(), 0.9f, 0.06f));
}

// Here the flash is pale and the streaks and bits take the orange that GloveHit uses for its
// flash.
void StrikeEffects::GloveHitBright(SceneObject& root) {
  Impact(root, Color::Hex(0xFFD0A0), 2.3f, Pow, ArsenalVoices::GloveHitClip());
  EffectKit::Emitter(root, "Core", EffectKit::Flash(Color::White(), 1.0f, 0.06f));
}

}  // namespace Gearvolt
