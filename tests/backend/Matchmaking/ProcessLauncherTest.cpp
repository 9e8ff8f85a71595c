/*
 * Runs the launcher against real child processes, small shell scripts written to the temporary
 * folder. A test launches a script and then calls Update again and again, with a time it counts
 * itself, until the launch is answered or the process has ended. Each step adds 0.01 s after a
 * real sleep of at least as long, so the counted time never runs ahead of the real one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "backend/Matchmaking/ProcessLauncher.h"

namespace Gearvolt {
namespace {

/// A stand-in for the match server: a script that does what the test says.
struct FakeServer {
  std::filesystem::path Path;
  explicit FakeServer(const std::string& body) {
    // The process id and this counter keep file names apart, both between test runs at the same
    // time and between scripts of one run.
    static int made = 0;
    Path = std::filesystem::temp_directory_path() /
           ("gearvolt-fake-server-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    // The stream is a temporary and closes at the end of this statement. That matters, because
    // Linux refuses to execute a file that is still open for writing.
    std::ofstream(Path) << "#!/bin/sh\n" << body << "\n";
    ::chmod(Path.c_str(), 0755);
  }
  ~FakeServer() { std::filesystem::remove(Path); }
};

/// Updates the launcher until `pending` is answered or about two seconds have passed.
template <class T>
void Settle(ProcessLauncher& launcher, const Pending<T>& pending, double& now) {
  for (int i = 0; i < 200 && !pending.Done(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // `now` belongs to the caller, so time carries on from one Settle to the next and never goes
    // back.
    launcher.Update(now += 0.01);
  }
}

TEST(ProcessLauncher, AnswersWhenTheServerListensAndReapsItWhenItEnds) {
  // Says it is ready, plays a short match and ends.
  const FakeServer server(R"(echo "match server listening on $2"; exec sleep 0.3)");
  // Two ports and two servers, so the first launch gets 7900, the second 7901 and a third has no
  // place.
  ProcessLauncher launcher({.Program = server.Path.string(),
                            .PublicAddress = "203.0.113.7",
                            .FirstPort = 7900,
                            .LastPort = 7901,
                            .MaxServers = 2});
  double now = 0.0;
  Pending<ServerAddress> first = launcher.Launch({"FFA", {{"a", {}}, {"b", {}}}});
  Pending<ServerAddress> second = launcher.Launch({"Duello", {{"c", {}}}});
  Settle(launcher, first, now);
  Settle(launcher, second, now);
  ASSERT_TRUE(first.Done() && first.Result());
  EXPECT_EQ(first.Result().Value().Ip, "203.0.113.7");
  EXPECT_EQ(first.Result().Value().Port, 7900);
  EXPECT_EQ(second.Result().Value().Port, 7901);
  // No Update runs between this launch and the check, so the refusal must be there when Launch
  // returns.
  EXPECT_FALSE(launcher.Launch({"FFA", {}}).Result());  // the limit
  EXPECT_EQ(launcher.Running(), 2);

  // Ended processes are noticed in Update, so the loop keeps calling it; the scripts need about
  // 0.3 s.
  for (int i = 0; i < 200 && launcher.Running() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    launcher.Update(now += 0.01);
  }
  EXPECT_EQ(launcher.Running(), 0);  // both ended and were reaped
  Pending<ServerAddress> again = launcher.Launch({"FFA", {}});
  Settle(launcher, again, now);
  ASSERT_TRUE(again.Done() && again.Result());
  EXPECT_EQ(again.Result().Value().Port, 7900);  // its port is free again
}

TEST(ProcessLauncher, FailsAServerThatExitsEarlyOrNeverListens) {
  // Exits with an error before it reports that it is listening.
  const FakeServer crashing("echo 'cannot bind' >&2; exit 3");
  const FakeServer silent("exec sleep 30");  // exec: the kill reaches the sleeper itself
  double now = 0.0;
  ProcessLauncher crash({.Program = crashing.Path.string()});
  Pending<ServerAddress> crashed = crash.Launch({"FFA", {}});
  Settle(crash, crashed, now);
  ASSERT_TRUE(crashed.Done());
  EXPECT_FALSE(crashed.Result());
  EXPECT_EQ(crash.Running(), 0);

  // At 0.01 s a step the 0.2 s limit is reached after about twenty updates, long before the
  // script's 30 s are over or Settle gives up.
  ProcessLauncher slow({.Program = silent.Path.string(), .StartTimeout = 0.2});
  Pending<ServerAddress> late = slow.Launch({"FFA", {}});
  Settle(slow, late, now);
  ASSERT_TRUE(late.Done());
  EXPECT_FALSE(late.Result());
  EXPECT_EQ(slow.Running(), 0);

  ProcessLauncher missing({.Program = "/nonexistent/gearvolt-server"});
  Pending<ServerAddress> none = missing.Launch({"FFA", {}});
  Settle(missing, none, now);
  EXPECT_TRUE(none.Done() && !none.Result());
}

}  // namespace
}  // namespace Gearvolt
