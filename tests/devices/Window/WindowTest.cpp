/*
 * Checks that a window without a usable display fails with a short reason, as a returned error or
 * as a process exit, and that the frame limiter really waits.
 */
#include "devices/Window/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace Gearvolt {
namespace {

TEST(Window, SaysInOneLineWhyThereIsNoDisplayAndExitsWithFailure) {
  // SDL picks its driver when video starts, so with video already running the bad name below would
  // change nothing.
  if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video is already running in this process";
  setenv("SDL_VIDEODRIVER", "nowhere", 1);
  std::string error;
  EXPECT_EQ(Window::Open({.Hidden = true}, error), nullptr);
  EXPECT_EQ(error.rfind("no display", 0), 0u) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  // The exit happens in a child process, so the test run itself goes on.
  EXPECT_EXIT(Window::OpenOrExit({.Hidden = true}), ::testing::ExitedWithCode(1), "^gearvolt: no display");
  unsetenv("SDL_VIDEODRIVER");
}

TEST(FrameLimiter, SleepsAwayTheRestOfEachFrame) {
  FrameLimiter limiter(50);
  limiter.Wait();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) limiter.Wait();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(seconds, 0.09);  // five frames of 20 ms, the first of which may be short
}

}  // namespace
}  // namespace Gearvolt
