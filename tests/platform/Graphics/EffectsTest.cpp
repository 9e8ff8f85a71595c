/*
 * Exercises the moving effects and the material they draw with: particle emission, particle
 * ageing, trail sampling and texture lookup by name. Time is passed in by hand through Simulate
 * and Sample, so each expected count follows from the rates and times written in the test.
 * Particles and trail points both live in storage of fixed capacity, but a full particle pool
 * refuses newcomers while a full trail drops its oldest point.
 */
#include <gtest/gtest.h>

#include "platform/Graphics/LineRenderer.h"
#include "platform/Graphics/ParticleSystem.h"
#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

TEST(ParticleSystem, EmitsFromItsPoolAtItsRateAndBursts) {
  World world;
  ParticleSystem& sparks = world.Create("Sparks").Add<ParticleSystem>({._maxParticles = 16,
                                                                       ._duration = 1.0f,
                                                                       ._looping = false,
                                                                       ._rateOverTime = 10.0f,
                                                                       ._bursts = {{0.5f, 3}},
                                                                       ._lifetime = {5.0f, 5.0f}});
  EXPECT_TRUE(sparks.IsPlaying());
  for (int frame = 0; frame < 10; ++frame) sparks.Simulate(0.1f);
  EXPECT_EQ(sparks.ParticleCount(), 13);  // ten over the second, three in the burst
  EXPECT_FALSE(sparks.IsPlaying());
  EXPECT_TRUE(sparks.IsAlive());
  // Thirteen of the sixteen slots are taken, so only three of the hundred requested particles
  // appear.
  sparks.Emit(100);
  EXPECT_EQ(sparks.ParticleCount(), 16);  // the pool is full; nothing grows
  // Each lifetime is exactly 5 s, so this one step ends even the particles that were emitted just
  // before it.
  sparks.Simulate(5.0f);
  EXPECT_EQ(sparks.ParticleCount(), 0);
  EXPECT_FALSE(sparks.IsAlive());
}

TEST(ParticleSystem, ParticlesFlyFallAndFade) {
  World world;
  SceneObject& emitter = world.Create("Emitter");
  emitter.GetTransform().SetPosition({0, 2, 0});
  // Ranges with equal ends take the chance out of lifetime, speed and size, and a zero cone angle
  // sends the particle straight ahead. With playing on awake turned off, the one particle below
  // comes from Emit alone.
  ParticleSystem& smoke = emitter.Add<ParticleSystem>({._playOnAwake = false,
                                                       ._lifetime = {1.0f, 1.0f},
                                                       ._speed = {4.0f, 4.0f},
                                                       ._size = {1.0f, 1.0f},
                                                       ._endSize = 0.0f,
                                                       ._startColor = Color::White(),
                                                       ._endColor = Color::Clear(),
                                                       ._gravity = {0, -10, 0},
                                                       ._coneAngle = 0.0f});
  smoke.Emit(1);
  // Half of the 1 s lifetime: the particle travels 4 * 0.5 = 2 along z, while size and alpha are
  // both halfway from 1 to 0.
  smoke.Simulate(0.5f);
  ASSERT_EQ(smoke.ParticleCount(), 1);
  const Particle& particle = smoke.ParticleAt(0);
  EXPECT_NEAR(particle.Position.z, 2.0f, 0.05f);  // along the emitter's forward
  EXPECT_LT(particle.Position.y, 2.0f);
  EXPECT_NEAR(smoke.SizeOf(particle), 0.5f, 1e-4f);
  EXPECT_NEAR(smoke.ColorOf(particle).A, 0.5f, 1e-4f);
  EXPECT_FALSE(smoke.IsPlaying());
}

TEST(ParticleSystem, LoopingReplaysItsBurstsUntilStopped) {
  World world;
  ParticleSystem& pulse = world.Create("Pulse").Add<ParticleSystem>(
      {._maxParticles = 64, ._duration = 0.5f, ._rateOverTime = 0.0f, ._bursts = {{0.0f, 4}}, ._lifetime = {9, 9}});
  // The burst at time zero has already fired when the component is added, before any Simulate
  // call.
  EXPECT_EQ(pulse.ParticleCount(), 4);
  for (int frame = 0; frame < 10; ++frame) pulse.Simulate(0.1f);  // two more cycles
  EXPECT_EQ(pulse.ParticleCount(), 12);
  pulse.Stop();
  // Stop ends emission but leaves living particles alone, and after 2 s none has reached its 9 s
  // lifetime. Passing true removes them at once.
  pulse.Simulate(1.0f);
  EXPECT_EQ(pulse.ParticleCount(), 12);
  pulse.Stop(true);
  EXPECT_EQ(pulse.ParticleCount(), 0);
}

TEST(TrailRenderer, KeepsRecentPointsSpacedApartInAFixedRing) {
  World world;
  TrailRenderer& trail = world.Create("Shot").Add<TrailRenderer>(4);
  trail.Lifetime = 1.0f;
  trail.MinVertexDistance = 0.5f;
  trail.Sample({0, 0, 0}, 0.0);
  trail.Sample({0, 0, 0.2f}, 0.1);  // too close to the last point
  EXPECT_EQ(trail.PointCount(), 1);
  // Together with the first point this makes six for a ring of four, so z = 0 and z = 1 are
  // overwritten and 2 to 5 remain.
  for (int i = 1; i <= 5; ++i) trail.Sample({0, 0, static_cast<float>(i)}, 0.1 * i);
  ASSERT_EQ(trail.PointCount(), 4);
  EXPECT_FLOAT_EQ(trail.PointAt(0).Position.z, 2.0f);
  EXPECT_FLOAT_EQ(trail.PointAt(3).Position.z, 5.0f);
  // The position repeats the last point, so nothing is added, yet old points are still dropped:
  // with a lifetime of 1 s those sampled at 0.2 and 0.3 go, and those at 0.4 and 0.5 stay.
  trail.Sample({0, 0, 5.0f}, 1.35);  // the points up to 0.3 s have expired
  ASSERT_EQ(trail.PointCount(), 2);
  EXPECT_FLOAT_EQ(trail.PointAt(0).Position.z, 4.0f);
}

TEST(Material, TexturesAreReachedByPropertyName) {
  Material beam;
  beam.SetTextureScale("_MainTex", {12.0f, 1.0f});
  beam.SetTextureScale("_Noise", {3.0f, 2.0f});
  beam.SetTextureOffset("_Noise", {0.5f, 0.0f});
  // An unknown property name is ignored when set and reads back as a scale of 1, leaving the known
  // textures untouched.
  beam.SetTextureScale("_Unknown", {9.0f, 9.0f});
  beam.SetColor("_EmissionColor", Color::Hex(0x3FA9FF));
  EXPECT_EQ(beam.MainTexture.Scale, Vector2(12.0f, 1.0f));
  EXPECT_EQ(beam.Noise.Scale, Vector2(3.0f, 2.0f));
  EXPECT_EQ(beam.GetTextureOffset("_Noise"), Vector2(0.5f, 0.0f));
  EXPECT_EQ(beam.GetTextureScale("_Unknown"), Vector2(1.0f));
  EXPECT_EQ(beam.Emission, Color::Hex(0x3FA9FF));
  EXPECT_EQ(beam.BaseColor, Color::White());
}

}  // namespace
}  // namespace Gearvolt
