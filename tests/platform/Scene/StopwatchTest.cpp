/*
 * Runs a stopwatch over frames at time scale zero and checks that only the time between Start and
 * Stop adds up, 0.5 + 0.25 = 0.75, and that Reset both clears and stops it.
 */
#include "platform/Scene/Stopwatch.h"

#include <gtest/gtest.h>

namespace Gearvolt {
namespace {

TEST(Stopwatch, MeasuresUnscaledTimeAcrossStops) {
  World world;
  world.SetTimeScale(0.0f);  // a paused game still measures real time
  Stopwatch watch;
  world.Frame(1.0f);
  EXPECT_EQ(watch.Elapsed(), 0.0);
  watch.Start();
  world.Frame(0.5f);
  watch.Stop();
  world.Frame(2.0f);
  watch.Start();
  world.Frame(0.25f);
  EXPECT_DOUBLE_EQ(watch.Elapsed(), 0.75);
  watch.Reset();
  EXPECT_FALSE(watch.Running());
  world.Frame(1.0f);
  EXPECT_EQ(watch.Elapsed(), 0.0);
}

}  // namespace
}  // namespace Gearvolt
