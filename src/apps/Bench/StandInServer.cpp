// A match server that plays no match: it takes the matchmaker's arguments, holds its UDP port,
// says it listens, keeps a round of a fixed length and exits, writing its start and end to a
// ledger. The backend load runs a hundred of these where a hundred real servers would not fit.
#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

/// One line to the ledger, in a single write so that a hundred servers never interleave.
void Record(const char* what, const std::string& listen, const std::string& players) {
  const char* ledger = std::getenv("GEARVOLT_BENCH_LEDGER");
  if (!ledger) return;
  const int file = open(ledger, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) return;
  const std::string line = std::string(what) + " " + listen + " " + players + " " + std::to_string(Now()) + "\n";
  [[maybe_unused]] const ssize_t written = write(file, line.data(), line.size());
  close(file);
}

/// Binds the UDP port, so that two servers given one port would show it.
bool Hold(const std::string& listen) {
  const std::size_t colon = listen.rfind(':');
  if (colon == std::string::npos) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(std::atoi(listen.c_str() + colon + 1)));
  if (inet_pton(AF_INET, listen.substr(0, colon).c_str(), &address.sin_addr) != 1) return false;
  const int held = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  return held >= 0 && bind(held, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string listen, players;
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::printf(
        "gearvolt-bench-server --listen HOST:PORT --players IDS [--queue Q] [--config-dir DIR]\n"
        "Stands in for a match server in the backend load: a round of GEARVOLT_BENCH_ROUND seconds,\n"
        "its start and end appended to the file GEARVOLT_BENCH_LEDGER.\n");
    return 0;
  }
  for (int index = 1; index + 1 < argc; index += 2) {
    const std::string option = argv[index];
    if (option == "--listen") listen = argv[index + 1];
    if (option == "--players") players = argv[index + 1];
  }
  if (listen.empty() || players.empty()) {
    std::fprintf(stderr, "gearvolt-bench-server: expected --listen HOST:PORT and --players IDS\n");
    return 2;
  }
  if (!Hold(listen)) {
    Record("taken", listen, players);
    std::fprintf(stderr, "gearvolt-bench-server: cannot hold %s\n", listen.c_str());
    return 1;
  }
  Record("start", listen, players);
  std::printf("gearvolt-bench-server listening on %s\n", listen.c_str());
  std::fflush(stdout);
  const char* round = std::getenv("GEARVOLT_BENCH_ROUND");
  std::this_thread::sleep_for(std::chrono::duration<double>(round ? std::atof(round) : 10.0));
  Record("end", listen, players);
  return 0;
}
