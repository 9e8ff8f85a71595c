// One backend with a hundred matches at once: two hundred players as plain HTTP pollers sign
// in, queue for duels and poll their tickets, while the backend launches a stand-in server for
// each match. The ledger the stand-ins keep shows who was sent where and when each round ended.
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "apps/Bench/ChildProcess.h"
#include "apps/Bench/Figures.h"
#include "apps/Bench/ProcessFacts.h"
#include "devices/Http/CurlHttpClient.h"
#include "platform/Json/JsonValue.h"

namespace Gearvolt {
namespace {

namespace fs = std::filesystem;

constexpr int PlayerCount = 200;
/// Two players a match.
constexpr int RoundCount = PlayerCount / 2;
constexpr double RoundSeconds = 10.0;

// One simulated player. Its empty fields tell how far it has come: no Token means not signed in,
// no TicketId means not queued. Assigned stays negative until a match is found. Asked holds the
// one request in flight, so a player never has two at once.
struct Poller {
  std::string Secret, Token, PlayerId, TicketId;
  std::optional<Pending<HttpResponse>> Asked;
  double NextAsk = 0.0, Queued = 0.0, Assigned = -1.0;
  int Port = 0;
  std::string Trouble;
};

// The parsed body of a finished request, or nothing when the transport failed, the status was not
// 200 or the body was no JSON. The tests run in that order because the response can be read only
// when there is one.
std::optional<JsonValue> Answer(const Pending<HttpResponse>& asked) {
  JsonValue value;
  std::string error;
  if (!asked.Result() || asked.Result().Value().Status != 200 ||
      !JsonText::Parse(asked.Result().Value().Body, value, error)) {
    return std::nullopt;
  }
  return value;
}

HttpRequest Signed(const Poller& poller, std::string method, std::string target, std::string body = {}) {
  HttpRequest request;
  request.Method = std::move(method);
  request.Target = std::move(target);
  request.Body = std::move(body);
  request.Headers["authorization"] = "Bearer " + poller.Token;
  request.Headers["x-player-id"] = poller.PlayerId;
  request.Headers["content-type"] = "application/json";
  return request;
}

/// The poller's next request, once its last one is answered: sign in, queue, then poll.
void Next(Poller& poller, CurlHttpClient& http, double now) {
  if (poller.Token.empty()) {
    HttpRequest request;
    request.Method = "POST";
    request.Target = "/v1/sign-in";
    // The doubled braces are how fmt writes a plain brace, so this gives {"Secret":"..."}.
    request.Body = fmt::format(R"({{"Secret":"{}"}})", poller.Secret);
    poller.Asked = http.Send(std::move(request));
  } else if (poller.TicketId.empty()) {
    // Set at each attempt, so after a refused request the waiting time counts from the latest one.
    poller.Queued = now;
    poller.Asked = http.Send(
        Signed(poller, "POST", "/v1/tickets",
               fmt::format(R"({{"Queue":"Duello","Players":[{{"Id":"{}","CustomData":{{}}}}]}})", poller.PlayerId)));
  } else {
    poller.Asked = http.Send(Signed(poller, "GET", "/v1/tickets/" + poller.TicketId));
  }
}

// Takes in an answer according to the same empty fields by which Next() chose the request. It must
// therefore run before the next request is sent, or an answer would be read as belonging to
// another step.
void Read(Poller& poller, const JsonValue& answer, double now) {
  if (poller.Token.empty()) {
    const JsonValue* player = answer.Find("Player");
    const JsonValue* id = player ? player->Find("PlayerId") : nullptr;
    // Token and player id are stored together, since Signed() needs both once the token is there.
    if (answer.Find("Token") && id) {
      poller.Token = answer.Find("Token")->AsString();
      poller.PlayerId = id->AsString();
    }
  } else if (poller.TicketId.empty()) {
    if (const JsonValue* ticket = answer.Find("TicketId")) poller.TicketId = ticket->AsString();
  } else if (const JsonValue* assignment = answer.Find("Assignment")) {
    // State 1 is a found match with its port, and anything higher ends the ticket. A missing state
    // counts as -1 and changes nothing, so the player goes on polling.
    const std::int64_t state = assignment->Find("State") ? assignment->Find("State")->AsInteger() : -1;
    if (state == 1 && poller.Assigned < 0.0) {
      poller.Assigned = now;
      poller.Port = static_cast<int>(assignment->Find("Port")->AsInteger());
    } else if (state == 1 && assignment->Find("Port")->AsInteger() != poller.Port) {
      poller.Trouble = "assigned a second time";
    } else if (state > 1) {
      poller.Trouble = "ticket ended in state " + std::to_string(state);
    }
  }
}

/// Runs every poller until each has its assignment and has heard it twice, or time is up.
void Poll(std::vector<Poller>& pollers, CurlHttpClient& http, double seconds) {
  const double end = ProcessFacts::Now() + seconds;
  // Keyed by the address of each poller, so the vector must not grow or move while this runs.
  std::map<const Poller*, int> heardFound;
  for (double now = ProcessFacts::Now(); now < end; now = ProcessFacts::Now()) {
    http.Poll();
    bool settled = true;
    for (Poller& poller : pollers) {
      if (poller.Asked && poller.Asked->Done()) {
        if (const std::optional<JsonValue> answer = Answer(*poller.Asked)) Read(poller, *answer, now);
        // Adds one for each finished request once an assignment is known, beginning with the one
        // that brought it. The further poll gives the backend a chance to name a different port,
        // which Read() reports as trouble.
        heardFound[&poller] += poller.Assigned >= 0.0;
        poller.Asked.reset();
        // Sign-in and queueing follow each other at once; ticket polls are half a second apart.
        poller.NextAsk = now + (poller.TicketId.empty() ? 0.0 : 0.5);
      }
      // A player in trouble counts as done, so one failure doesn't hold up the run until the time
      // limit.
      const bool done = heardFound[&poller] >= 2 || !poller.Trouble.empty();
      settled = settled && done;
      if (!done && !poller.Asked && now >= poller.NextAsk) Next(poller, http, now);
    }
    if (settled) return;
    usleep(2000);
  }
}

struct Round {
  std::string Players;
  double Start = -1.0, End = -1.0;
};

/// The stand-ins' rounds by port and players, and any port that was held twice.
std::map<std::string, Round> Ledger(const fs::path& file, int& taken) {
  std::map<std::string, Round> rounds;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string what, listen, players;
    double time = 0.0;
    // Skips lines that lack a field or whose time is no number.
    if (!(words >> what >> listen >> players >> time)) continue;
    // The start and end lines of a match share this key and so fill one entry: "start HOST:7801
    // a,b 12.5" goes under "7801 a,b".
    Round& round = rounds[listen.substr(listen.rfind(':') + 1) + " " + players];
    round.Players = players;
    if (what == "start") round.Start = time;
    if (what == "end") round.End = time;
    taken += what == "taken";
  }
  return rounds;
}

// The largest number of rounds running together. The count can rise only when a round starts, so
// looking at the start times is enough. A round that ends just as another begins is not counted
// with it: 0 to 10, 5 to 15 and 10 to 20 give 2.
int MostAtOnce(const std::map<std::string, Round>& rounds) {
  int most = 0;
  for (const auto& [key, round] : rounds) {
    int together = 0;
    for (const auto& [other, overlap] : rounds) together += overlap.Start <= round.Start && overlap.End > round.Start;
    most = std::max(most, together);
  }
  return most;
}

}  // namespace

// Starts the backend, drives the players until they are settled, waits for the rounds to end, and
// then compares what the players heard with the ledger. The backend is a local object, so it is
// killed on every return.
std::vector<Figure> BenchRuns::BackendLoad(const BenchSetup& setup) {
  const fs::path folder = setup.Out / "backend-load";
  // Cleared first, so that rounds left by an earlier run cannot be counted.
  fs::remove_all(folder);
  fs::create_directories(folder);
  // Derived from the process id so that benches running side by side seldom share ports. Blocks
  // start 130 apart and use 128 ports, so they don't overlap, and the highest port is 40000 + 149
  // * 130 + 127 = 59497.
  const int first = 40000 + static_cast<int>(getpid() % 150) * 130;
  const fs::path ledger = folder / "ledger.txt";
  // Port 0 lets the system choose where the backend listens. The 128 ports and servers leave room
  // beyond the 100 matches needed.
  ChildProcess backend(
      (setup.Programs / "gearvolt-backend").string(),
      {"--listen", "127.0.0.1:0", "--data-dir", (folder / "backend").string(), "--ports",
       fmt::format("{}-{}", first, first + 127), "--max-servers", "128", "--server",
       (setup.Programs / "gearvolt-bench-server").string()},
      (folder / "backend.log").string(),
      {"GEARVOLT_BENCH_LEDGER=" + ledger.string(), fmt::format("GEARVOLT_BENCH_ROUND={}", RoundSeconds)});
  // An empty line, from a timeout or an early exit, has no colon and ends in the unmeasured
  // figures below.
  const std::string line = backend.ReadLine(20.0);
  const std::size_t colon = line.rfind(':');
  if (line.find("listening") == std::string::npos || colon == std::string::npos) {
    return {Unmeasured("backend-tickets", "tickets", PlayerCount, "no backend: " + line),
            Unmeasured("backend-rounds", "rounds", RoundCount, "no backend: " + line)};
  }
  CurlHttpClient http("http://127.0.0.1:" + line.substr(colon + 1));
  std::vector<Poller> pollers(PlayerCount);
  for (std::size_t index = 0; index < pollers.size(); ++index) {
    // The process id and index make each secret different, so no two pollers sign in with the same
    // one.
    pollers[index].Secret = fmt::format("bench-load-{}-{:04}-secret", getpid(), index);
  }
  Poll(pollers, http, 40.0);
  // Every round has had its time, and a little more for the backend to reap its servers.
  const double waitUntil = ProcessFacts::Now() + RoundSeconds + 3.0;
  const auto serving = [&backend] {
    return !ProcessFacts::Children(backend.Pid(), "gearvolt-bench-server").empty() ||
           ProcessFacts::Zombies(backend.Pid()) > 0;
  };
  while (ProcessFacts::Now() < waitUntil && serving()) {
    http.Poll();
    usleep(20000);
  }
  int taken = 0;
  const std::map<std::string, Round> rounds = Ledger(ledger, taken);

  // A ticket counts once its player heard one port, and the stand-in on that port had exactly
  // that player among its two.
  std::map<std::string, int> matchesOf;
  for (const auto& [key, round] : rounds) {
    std::istringstream ids(round.Players);
    // Splits the comma-separated ids; a player sent to two matches ends up with 2.
    for (std::string id; std::getline(ids, id, ',');) ++matchesOf[id];
  }
  int good = 0;
  double slowest = 0.0;
  std::set<std::string> trouble;
  for (const Poller& poller : pollers) {
    const bool heard = poller.Assigned >= 0.0 && poller.Trouble.empty();
    // The space after the port keeps 780 from matching "7801 ...", and the commas around the ids
    // keep p1 from matching p12.
    const auto round = std::find_if(rounds.begin(), rounds.end(), [&](const auto& entry) {
      return entry.first.rfind(std::to_string(poller.Port) + " ", 0) == 0 &&
             ("," + entry.second.Players + ",").find("," + poller.PlayerId + ",") != std::string::npos;
    });
    // A player the ledger never names gets a count of 0 here and fails.
    const bool once = matchesOf[poller.PlayerId] == 1 && round != rounds.end();
    good += heard && once;
    if (heard) slowest = std::max(slowest, poller.Assigned - poller.Queued);
    if (!poller.Trouble.empty()) trouble.insert(poller.Trouble);
    if (!heard && poller.Trouble.empty()) trouble.insert("no assignment within 40 s");
    if (heard && !once) trouble.insert("a player sent to no match, or to two");
  }
  int onTime = 0;
  for (const auto& [key, round] : rounds) {
    // A round of 10 s that started at 5 must end from 15 up to, but not including, 16. One without
    // an end line keeps -1 and fails.
    onTime +=
        round.Start >= 0.0 && round.End >= round.Start + RoundSeconds && round.End < round.Start + RoundSeconds + 1.0;
  }
  const int zombies = ProcessFacts::Zombies(backend.Pid());
  const int left = static_cast<int>(ProcessFacts::Children(backend.Pid(), "gearvolt-bench-server").size());
  // Each process left over takes one round off the most that can count: 100 rounds with two
  // unreaped and one running give at most 97.
  if (zombies + left > 0) onTime = std::min(onTime, static_cast<int>(rounds.size()) - zombies - left);

  std::string troubles;
  for (const std::string& why : trouble) troubles += "; " + why;
  Figure tickets{.Name = "backend-tickets",
                 .Unit = "tickets",
                 .Value = static_cast<double>(good),
                 .Target = PlayerCount,
                 .AtLeast = true};
  tickets.Note = fmt::format("assigned exactly once, of {}; slowest assignment {:.2f} s{}{}", PlayerCount, slowest,
                             taken ? fmt::format("; {} ports given twice", taken) : "", troubles);
  Figure ended{.Name = "backend-rounds",
               .Unit = "rounds",
               .Value = static_cast<double>(onTime),
               .Target = RoundCount,
               .AtLeast = true};
  ended.Note = fmt::format(
      "of {} stand-in rounds of {:.0f} s, ended within a second and reaped; {} at once at most; "
      "{} unreaped, {} still running",
      rounds.size(), RoundSeconds, MostAtOnce(rounds), zombies, left);
  return {tickets, ended};
}

}  // namespace Gearvolt
