/*
 * Runs whole online matches from a test: a backend process, the match servers it starts, and
 * player clients driven by text commands. StartBackend writes a config, launches the backend and
 * reads its address; Join then starts clients against that address, and SearchTogether takes them
 * into a fight. A Player sees the game through the JSON answers to "robots" and "screen" and acts
 * with touches, which Hunt combines into a scripted kill. The destructor stops the processes in
 * the reverse order of their dependence.
 */
#include "OnlineFixture.h"

#include <fmt/format.h>

#include <chrono>
#include <regex>
#include <thread>

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty string, which MatchServers relies on when a process
// ends while it is looking.
std::string Read(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Changes the first match alone and returns false when there is none, so a caller notices when the
// shipped text has changed.
bool Replace(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return false;
  text.replace(at, from.size(), to);
  return true;
}

/// The shipped configuration with a round of `seconds`, and weapons that kill with one hit from
/// a player and barely scratch from a bot, so that a scripted fight ends soon.
void WriteConfig(const fs::path& folder, int seconds) {
  fs::create_directories(folder);
  const fs::path shipped = GEARVOLT_SHIPPED_CONFIG_DIR;
  fs::copy_file(shipped / "offers.json", folder / "offers.json");
  std::string balancing = Read(shipped / "balancing.json");
  // 90 seconds become minute 1 and second 30.
  ASSERT_TRUE(Replace(balancing, "\"RoundTimeMinute\": 3", "\"RoundTimeMinute\": " + std::to_string(seconds / 60)));
  ASSERT_TRUE(Replace(balancing, "\"RoundTimeSecond\": 0", "\"RoundTimeSecond\": " + std::to_string(seconds % 60)));
  // The comma after the number is part of the match, so 280 can't match the start of 2800.
  ASSERT_TRUE(Replace(balancing, "\"Damage\": 280,", "\"Damage\": 5000,"));
  ASSERT_TRUE(Replace(balancing, "\"Damage\": 40,", "\"Damage\": 3000,"));
  // Bots graze with every weapon, so that the players are the ones who kill each other.
  const std::string grazed = std::regex_replace(
      std::regex_replace(balancing, std::regex(R"("Damage_Bot_Minimum": [0-9]+)"), R"("Damage_Bot_Minimum": 1)"),
      std::regex(R"("Damage_Bot_Maximum": [0-9]+)"), R"("Damage_Bot_Maximum": 2)");
  // A regex that matches nothing returns its input unchanged, so equal texts mean the bots' damage
  // was not found.
  ASSERT_NE(grazed, balancing);
  balancing = grazed;
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // backend starts.
  std::ofstream(folder / "balancing.json") << balancing;
}

float Length(float x, float z) { return std::sqrt(x * x + z * z); }

}  // namespace

Player::Player(const fs::path& folder, const std::string& backend) {
  fs::create_directories(folder);
  _drive = std::make_unique<ChildProcess>(
      GEARVOLT_DRIVE, std::vector<std::string>{"--data-dir", (folder / "data").string(), "--backend", backend},
      (folder / "drive.log").string());
}

std::vector<SeenRobot> Player::Robots() {
  std::vector<SeenRobot> robots;
  const JsonValue answer = Ask("robots");
  const JsonValue* list = answer.Find("robots");
  // An answer without the list counts as no robots, so callers can keep polling.
  if (!list) return robots;
  for (const JsonValue& entry : list->Items()) {
    SeenRobot robot;
    robot.Id = static_cast<int>(entry.Find("id")->AsInteger());
    robot.Name = entry.Find("name")->AsString();
    robot.Bot = entry.Find("bot")->AsBool();
    robot.Local = entry.Find("local")->AsBool();
    robot.Kills = static_cast<int>(entry.Find("kills")->AsInteger());
    // The position is x, y, z; the height is skipped because steering and distances use the ground
    // plane.
    const std::vector<JsonValue>& at = entry.Find("position")->Items();
    robot.X = static_cast<float>(at[0].AsDouble());
    robot.Z = static_cast<float>(at[2].AsDouble());
    robots.push_back(robot);
  }
  return robots;
}

// Entry i of one label list belongs to entry i of the other. The lists come from two separate
// requests and can differ in length if the feed changes in between, so the shorter one sets the
// end.
bool Player::FeedShows(const std::string& killer, const std::string& dead) {
  const std::vector<std::string> killers = Texts("KillerName");
  const std::vector<std::string> deads = Texts("DeadName");
  for (std::size_t i = 0; i < killers.size() && i < deads.size(); ++i) {
    if (killers[i] == killer && deads[i] == dead) return true;
  }
  return false;
}

std::optional<SeenRobot> Player::Robot(int id) {
  for (const SeenRobot& robot : Robots()) {
    if (robot.Id == id) return robot;
  }
  return std::nullopt;
}

// Empty while the client lists no robot of its own, for example while it waits to come back.
std::optional<SeenRobot> Player::Me() {
  for (const SeenRobot& robot : Robots()) {
    if (robot.Local) return robot;
  }
  return std::nullopt;
}

std::vector<SeenWidget> Player::Screen() {
  std::vector<SeenWidget> widgets;
  const JsonValue answer = Ask("screen");
  const JsonValue* list = answer.Find("widgets");
  if (!list) return widgets;
  for (const JsonValue& entry : list->Items()) {
    const std::vector<JsonValue>& rect = entry.Find("rect")->Items();
    widgets.push_back({entry.Find("name")->AsString(), entry.Find("text")->AsString(),
                       static_cast<float>(rect[0].AsDouble()), static_cast<float>(rect[1].AsDouble()),
                       static_cast<float>(rect[2].AsDouble()), static_cast<float>(rect[3].AsDouble())});
  }
  return widgets;
}

std::optional<SeenWidget> Player::Widget(const std::string& name) {
  for (const SeenWidget& widget : Screen()) {
    if (widget.Name == name) return widget;
  }
  return std::nullopt;
}

std::vector<std::string> Player::Texts(const std::string& name) {
  std::vector<std::string> texts;
  for (const SeenWidget& widget : Screen()) {
    if (widget.Name == name) texts.push_back(widget.Text);
  }
  return texts;
}

// Looks first and then waits a quarter of a second, so 5 seconds give up to 20 looks. With zero
// seconds it returns false without looking.
bool Player::WaitFor(const std::string& name, double seconds) {
  for (double waited = 0.0; waited < seconds; waited += 0.25) {
    if (Widget(name)) return true;
    Wait(0.25);
  }
  return false;
}

bool Player::Tap(const std::string& name) {
  const JsonValue answer = Ask("tap " + name);
  const JsonValue* ok = answer.Find("ok");
  return ok && ok->AsBool();
}

// The match camera looks down the +Z axis: up the screen is +Z, right is +X.
void Player::Steer(float x, float z) {
  // The stick's place is asked for each time, so the touch follows the layout on the screen.
  const std::optional<SeenWidget> stick = Widget("MoveStick");
  if (!stick) return;
  const float cx = stick->X + stick->Width / 2, cy = stick->Y + stick->Height / 2;
  const float length = Length(x, z);
  // A zero direction means let go. It also keeps the division by length below away from zero.
  if (length < 0.01f) {
    if (_steering) Ask("up 1");
    _steering = false;
    return;
  }
  // Finger 1 goes down once and then just moves; _steering remembers that it is down between
  // calls.
  if (!_steering) Ask("down 1 " + std::to_string(cx) + " " + std::to_string(cy));
  _steering = true;
  // The finger goes 90 units from the centre whatever the length of the vector. For (3, 4) the
  // length is 5, so it moves 54 right and 72 up; z is subtracted because screen y grows downwards.
  Ask("move 1 " + std::to_string(cx + 90.0f * x / length) + " " + std::to_string(cy - 90.0f * z / length));
}

void Player::Fire(float x, float z) {
  const std::optional<SeenWidget> stick = Widget("AimStick");
  if (!stick) return;
  const float cx = stick->X + stick->Width / 2, cy = stick->Y + stick->Height / 2;
  // Keeps the division below away from zero when the target stands on the shooter.
  const float length = std::max(0.01f, Length(x, z));
  // Finger 2 is used so that aiming does not disturb finger 1 on the move stick.
  Ask("down 2 " + std::to_string(cx) + " " + std::to_string(cy));
  Ask("move 2 " + std::to_string(cx + 70.0f * x / length) + " " + std::to_string(cy - 70.0f * z / length));
  // Long enough for the turret to turn and for the server to hear where it points.
  Wait(0.9);
  Ask("up 2");
}

OnlineMatch::OnlineMatch() {
  // Writing to a child that has already exited must fail with an error instead of ending the test
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  // Children inherit the environment, so it is set before any client starts and none needs a
  // display.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // The process id and the test's name keep runs side by side out of each other's folders.
  Folder = fs::temp_directory_path() / ("gearvolt-online-" + std::to_string(getpid()) + "-" + test);
  fs::remove_all(Folder);
  fs::create_directories(Folder);
  // Two ports of their own for each run's match servers, away from the usual ones.
  FirstPort = 20000 + static_cast<int>(getpid() % 4000) * 2;
}

OnlineMatch::~OnlineMatch() {
  for (auto& player : Players) player->Ask("quit");
  Players.clear();
  // The servers are found as children of the backend, so this has to come before the backend is
  // stopped; afterwards they would have another parent.
  for (pid_t server : MatchServers()) kill(server, SIGKILL);
  Backend.reset();
  Relay.reset();
  // A failed test leaves its folder, with the logs of the processes, to be read.
  if (!HasFailure()) fs::remove_all(Folder);
}

void OnlineMatch::StartBackend(int roundSeconds, bool badNetwork) {
  WriteConfig(Folder / "config", roundSeconds);
  // FirstPort is even and lies between 20000 and 27998: process id 4321 gives 321 * 2, so ports
  // 20642 and 20643.
  const std::string last = std::to_string(FirstPort + 1);
  // Port 0 lets the system choose a free port for the backend, which is why its address must be
  // read from its output below.
  std::vector<std::string> arguments{"--listen",      "127.0.0.1:0",
                                     "--data-dir",    (Folder / "backend").string(),
                                     "--config-dir",  (Folder / "config").string(),
                                     "--ports",       std::to_string(FirstPort) + "-" + last,
                                     "--server-bind", badNetwork ? "127.0.0.2" : "127.0.0.1"};
  // The relay takes the same port numbers that the match servers use, so with a bad network the
  // servers bind to a second loopback address. The relay is ready before the backend can start a
  // server.
  if (badNetwork) {
    Relay = std::make_unique<UdpRelay>(
        RelaySettings{.FirstPort = FirstPort, .LastPort = FirstPort + 1, .DelaySeconds = 0.1, .LossFraction = 0.05});
    ASSERT_TRUE(Relay->Ready()) << "the relay's ports are taken";
  }
  Backend = std::make_unique<ChildProcess>(GEARVOLT_BACKEND, arguments, (Folder / "backend.log").string());
  const std::string line = Backend->ReadLine(20.0);
  // The port is what follows the last colon of the line, so earlier colons do no harm.
  const std::size_t colon = line.rfind(':');
  ASSERT_NE(colon, std::string::npos) << line << Backend->Errors();
  Url = "http://127.0.0.1:" + line.substr(colon + 1);
}

Player& OnlineMatch::Join() {
  // The list holds pointers, so a Player returned earlier stays valid when the list grows. The
  // number in the folder name is the count before this one: player0, player1.
  Players.push_back(std::make_unique<Player>(Folder / ("player" + std::to_string(Players.size())), Url));
  return *Players.back();
}

bool OnlineMatch::SearchTogether(double seconds) {
  // Everyone opens the battle screen before anyone searches, so that the searches start close
  // together and slow loading does not split the players.
  for (auto& player : Players) {
    if (!player->WaitFor("BattleButton", 30.0) || !player->Tap("BattleButton")) return false;
  }
  for (auto& player : Players) {
    if (!player->WaitFor("SearchButton", 5.0) || !player->Tap("SearchButton")) return false;
  }
  for (auto& player : Players) {
    bool fighting = false;
    // The time is counted afresh for each player in turn. Being in the fight takes both the FIGHT
    // label and a robot of one's own.
    for (double waited = 0.0; waited < seconds && !fighting; waited += 0.25) {
      const std::vector<std::string> countdown = player->Texts("CountdownLabel");
      fighting = !countdown.empty() && countdown.front() == "FIGHT" && player->Me();
      if (!fighting) player->Wait(0.25);
    }
    if (!fighting) return false;
  }
  return true;
}

std::vector<pid_t> OnlineMatch::MatchServers() const {
  std::vector<pid_t> servers;
  if (!Backend || Backend->Pid() <= 0) return servers;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    // Process folders have names made of digits alone; the rest of /proc is passed over.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    // The parent's id is the fourth field, after the command in parentheses.
    const std::string stat = Read(entry.path() / "stat");
    // A command name may itself contain spaces or parentheses, so the fields are counted from the
    // last one. From "812 (a) b) S 700" the rest is "S 700": the state, then the parent.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(stat.substr(close + 2));
    std::string state;
    pid_t parent = 0;
    fields >> state >> parent;
    // State Z is a process that has ended and has not been collected yet, so it no longer counts
    // as a server.
    if (parent == Backend->Pid() && state != "Z") servers.push_back(static_cast<pid_t>(std::stoi(name)));
  }
  return servers;
}

namespace {

/// A robot's name as the kill feed shows it: without the number after the "#".
std::string Shown(const std::string& name) { return name.substr(0, name.find('#')); }

}  // namespace

// Walks both players towards each other and shoots until the feed shows the shooter's kill of the
// target. It returns true with both standing still, or adds a failure and returns false.
bool OnlineMatch::Hunt(Player& shooter, Player& target, double seconds) {
  std::optional<SeenRobot> prey = target.Me();
  std::optional<SeenRobot> hunter = shooter.Me();
  // Up to 100 rounds of 0.25 seconds, so about 25 seconds for a robot to return.
  for (int i = 0; i < 100 && (!prey || !hunter); ++i) {  // one of them may be waiting to come back
    shooter.Wait(0.25);
    prey = target.Me();
    hunter = shooter.Me();
  }
  if (!prey || !hunter) {
    ADD_FAILURE() << "the hunt: " << (hunter ? "the prey" : "the hunter") << " never came back";
    return false;
  }
  // The count at the start is the mark to beat, so a feed line from an earlier hunt is not taken
  // for a new kill.
  const int kills = hunter->Kills;
  // So large that the first distance always counts as progress.
  float lastDistance = 1e9f;
  int stuck = 0;
  int shots = 0;
  std::string trace;
  // Each round counts as 0.3 seconds although sidesteps and shots take longer, so the limit is
  // really a number of rounds: 30 allows about 100.
  for (double waited = 0.0; waited < seconds; waited += 0.3) {
    const std::optional<SeenRobot> me = shooter.Robot(hunter->Id);
    const std::optional<SeenRobot> other = shooter.Robot(prey->Id);
    // The trace notes time, kills and both positions for each round, and is shown if the hunt
    // fails.
    trace += fmt::format("[{:.1f} {} {}", waited, me ? me->Kills : -1, other ? "+" : "-");
    if (me && other) trace += fmt::format(" {:.1f},{:.1f} {:.1f},{:.1f}", me->X, me->Z, other->X, other->Z);
    trace += "] ";
    // A kill of a bot while the prey is out of sight is no kill of the prey: its own feed line is.
    if (me && me->Kills > kills && shooter.FeedShows(Shown(hunter->Name), Shown(prey->Name))) {
      shooter.Steer(0, 0);
      target.Steer(0, 0);
      return true;
    }
    if (!me || !other) {  // one of them waits to come back
      shooter.Steer(0, 0);
      shooter.Wait(0.3);
      continue;
    }
    const float x = other->X - me->X, z = other->Z - me->Z;
    const float distance = Length(x, z);
    // A round that closes less than 0.3 counts as stuck: from 12.0 to 11.8 does, to 11.5 does not.
    // Any better round sets the count back to 0.
    stuck = distance > lastDistance - 0.3f ? stuck + 1 : 0;
    lastDistance = distance;
    if (distance > 5.0f) {
      // Straight at it, and sideways for a moment whenever a crate is in the way.
      if (stuck >= 3) {
        // (-z, x) is at a right angle to (x, z): for (3, 4) it is (-4, 3). The target gets the
        // opposite direction, so the two also shift apart around the obstacle.
        shooter.Steer(-z, x);
        target.Steer(z, -x);
        shooter.Wait(0.6);
        stuck = 0;
      }
      shooter.Steer(x, z);
      // The target comes to meet the shooter, which closes the gap from both sides.
      target.Steer(-x, -z);
      shooter.Wait(0.3);
      continue;
    }
    // True at the 4th, 8th and each further fourth shot, so three shots are tried from one side
    // first.
    if (++shots % 4 == 0) {  // something takes the shots: come at it from another side
      shooter.Steer(-z, x);
      shooter.Wait(0.7);
    }
    // Both stand still because Fire holds its aim for 0.9 seconds, and the direction was worked
    // out before that.
    shooter.Steer(0, 0);
    target.Steer(0, 0);
    shooter.Fire(x, z);
    shooter.Wait(0.3);
  }
  // Lifts both move fingers before giving up, so neither robot walks on after a failed hunt.
  shooter.Steer(0, 0);
  target.Steer(0, 0);
  ADD_FAILURE() << "the hunt: " << trace;
  return false;
}

}  // namespace Gearvolt
