/*
 * Checks what ProcessFacts reports against this process itself and against a real child that is
 * started and then ended. A negative processor time is the answer for a process that does not
 * exist.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "apps/Bench/ChildProcess.h"
#include "apps/Bench/ProcessFacts.h"

namespace Gearvolt {
namespace {

double OwnCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The fields of /proc/PID/stat and status are read where the kernel puts them: the processor
// time agrees with getrusage, and the peak grows with memory that was touched.
TEST(ProcessFacts, ReadsOwnProcessorTimeAndPeak) {
  const double before = ProcessFacts::CpuSeconds(getpid());
  // The volatile sink keeps the compiler from dropping the additions; the loop burns processor
  // time, not wall time, until 0.3 seconds are used.
  volatile double sink = 0.0;
  while (OwnCpuSeconds() - before < 0.3) sink = sink + 1.0;
  EXPECT_NEAR(ProcessFacts::CpuSeconds(getpid()), OwnCpuSeconds(), 0.05);

  const double peak = ProcessFacts::PeakMegabytes(getpid());
  ASSERT_GT(peak, 0.0);
  const auto block = std::make_unique<char[]>(64u << 20);
  // Writing to the pages makes them resident; 64 MB are touched and 60 demanded, which leaves some
  // slack.
  std::memset(block.get(), 1, 64u << 20);
  EXPECT_GT(ProcessFacts::PeakMegabytes(getpid()), peak + 60.0);
}

TEST(ProcessFacts, FindsLivingChildrenByNameAndForgetsEndedOnes) {
  EXPECT_LT(ProcessFacts::CpuSeconds(999999999), 0.0);
  ChildProcess child("/bin/sleep", {"30"}, "/dev/null");
  ASSERT_TRUE(child.Started());
  EXPECT_EQ(ProcessFacts::Children(getpid(), "sleep"), std::vector<pid_t>{child.Pid()});
  EXPECT_TRUE(ProcessFacts::Children(getpid(), "gearvolt-server").empty());
  // Copied before Finish, so that the ended process can still be asked about by its number.
  const pid_t pid = child.Pid();
  EXPECT_EQ(child.Finish(0.0), -1);
  EXPECT_LT(ProcessFacts::CpuSeconds(pid), 0.0);
  EXPECT_TRUE(ProcessFacts::Children(getpid(), "sleep").empty());
}

}  // namespace
}  // namespace Gearvolt
