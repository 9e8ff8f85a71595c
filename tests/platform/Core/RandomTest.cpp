/*
 * Checks that a seed fixes the whole sequence of draws and that draws keep to their ranges.
 */
#include "platform/Core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/Scene/World.h"

namespace Gearvolt {
namespace {

std::vector<double> Draws(World& world, int count) {
  // The own generator is made from the world first and then drawn in turn with the shared one, so
  // the comparison covers both streams.
  Random own = world.NewRandom();
  std::vector<double> draws;
  for (int i = 0; i < count; ++i) {
    draws.push_back(world.Chance().Range(-5.0f, 5.0f));
    draws.push_back(own.NextDouble());
  }
  return draws;
}

TEST(Random, AWorldSeedReplaysEveryDraw) {
  World first;
  World second;
  first.SetSeed(42);
  second.SetSeed(42);
  const std::vector<double> replay = Draws(first, 50);
  EXPECT_EQ(replay, Draws(second, 50));
  World other;
  other.SetSeed(43);
  EXPECT_NE(replay, Draws(other, 50));
  first.SetSeed(42);
  // Seeding the used world again must also reset what NewRandom hands out, or the second half of
  // each pair would differ.
  EXPECT_EQ(replay, Draws(first, 50));
}

TEST(Random, DrawsStayInTheirRanges) {
  Random chance(7);
  std::set<int> integers;
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    const int integer = chance.Range(-2, 3);
    integers.insert(integer);
    const float value = chance.Range(0.0f, 1.0f);
    low = std::min(low, value);
    high = std::max(high, value);
    const double unit = chance.NextDouble();
    ASSERT_TRUE(unit >= 0.0 && unit < 1.0);
    ASSERT_LE(glm::length(chance.InsideUnitSphere()), 1.0f + 1e-6f);
    ASSERT_NEAR(glm::length(chance.OnUnitSphere()), 1.0f, 1e-5f);
  }
  EXPECT_EQ(integers, (std::set<int>{-2, -1, 0, 1, 2}));  // the upper bound is never drawn
  // With 20000 even draws the extremes should come within about 0.00005 of the ends, so 0.001
  // leaves ample room.
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
  EXPECT_EQ(chance.Range(4, 4), 4);
}

}  // namespace
}  // namespace Gearvolt
