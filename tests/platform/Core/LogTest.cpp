/*
 * Fills a history of three lines past its capacity and checks what is left.
 */
#include "platform/Core/Log.h"

#include <gtest/gtest.h>

namespace Gearvolt {
namespace {

TEST(Log, HistoryKeepsTheNewestLinesThatPassTheLevel) {
  Log::SetSink([](LogLevel, std::string_view) {});
  Log::ClearHistory();
  Log::SetHistoryCapacity(3);
  Log::Debug("hidden");  // below the minimum level
  for (int i = 1; i <= 5; ++i) Log::Info("line {}", i);
  Log::Error("last");
  const std::vector<LogLine> history = Log::History();
  // The shared settings are put back before the assertions, since a failing ASSERT leaves the test
  // at once and would skip this.
  Log::SetHistoryCapacity(256);
  Log::SetSink({});
  ASSERT_EQ(history.size(), 3u);
  EXPECT_EQ(history[0].Text, "line 4");
  EXPECT_EQ(history[1].Text, "line 5");
  EXPECT_EQ(history[2].Text, "last");
  EXPECT_EQ(history[2].Level, LogLevel::Error);
}

}  // namespace
}  // namespace Gearvolt
