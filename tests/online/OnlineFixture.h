#pragma once
// A whole online set-up on this machine: the real backend with its match servers, on a data and
// configuration folder of its own, and players who are real drive clients signed in to it.

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/Bench/ChildProcess.h"
#include "apps/Bench/UdpRelay.h"

namespace Gearvolt {

/// One robot as a player's peer knows it.
struct SeenRobot {
  int Id = 0;
  std::string Name;
  bool Bot = false;
  bool Local = false;
  int Kills = 0;
  float X = 0.0f;
  float Z = 0.0f;
};

struct SeenWidget {
  std::string Name;
  std::string Text;
  float X = 0.0f, Y = 0.0f, Width = 0.0f, Height = 0.0f;
};

/// A drive client in real time, playing through its touch screen.
class Player {
 public:
  Player(const std::filesystem::path& folder, const std::string& backend);

  JsonValue Ask(const std::string& command) { return _drive->AskJson(command); }
  void Wait(double seconds) { Ask("wait " + std::to_string(seconds)); }
  std::vector<SeenRobot> Robots();
  std::optional<SeenRobot> Robot(int id);
  std::optional<SeenRobot> Me();
  std::vector<SeenWidget> Screen();
  std::optional<SeenWidget> Widget(const std::string& name);
  /// Waits until `name` is shown, at most `seconds`.
  bool WaitFor(const std::string& name, double seconds);
  bool Tap(const std::string& name);
  /// Holds the move stick towards the world direction (x, z); (0, 0) lets go.
  void Steer(float x, float z);
  /// Drags the aim stick towards the world direction (x, z) and lets go, firing.
  void Fire(float x, float z);
  [[nodiscard]] ChildProcess& Process() { return *_drive; }
  /// The texts of every widget of that name, in the order shown.
  std::vector<std::string> Texts(const std::string& name);
  /// Whether the kill feed shows a line of `killer` wrecking `dead`.
  bool FeedShows(const std::string& killer, const std::string& dead);

 private:
  std::unique_ptr<ChildProcess> _drive;
  bool _steering = false;
};

/// The backend program, its match servers, and the players who sign in to it.
class OnlineMatch : public ::testing::Test {
 protected:
  OnlineMatch();
  ~OnlineMatch() override;

  /// Starts the backend with rounds of `roundSeconds`; with `badNetwork`, the players reach the
  /// match servers only through a relay that delays and drops.
  void StartBackend(int roundSeconds, bool badNetwork = false);
  Player& Join();
  /// Searches with every player and waits for the fight to begin for all of them.
  bool SearchTogether(double seconds = 60.0);
  /// The match servers the backend runs now, by process id.
  [[nodiscard]] std::vector<pid_t> MatchServers() const;
  /// Drives `shooter` at `target` and fires until it has killed it, at most `seconds`.
  bool Hunt(Player& shooter, Player& target, double seconds);

  std::filesystem::path Folder;
  int FirstPort = 0;
  std::unique_ptr<ChildProcess> Backend;
  std::string Url;
  std::unique_ptr<UdpRelay> Relay;
  std::vector<std::unique_ptr<Player>> Players;
};

}  // namespace Gearvolt
