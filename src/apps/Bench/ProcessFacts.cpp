/*
 * Reads the text files under /proc afresh at each call and keeps nothing between calls, so a
 * process may end between two readings. The per-process numbers come back as -1 when the file or
 * the field is not there. The two searches for children share one walk over the numbered folders,
 * which reads each process's status and hands it to a visitor that picks or counts. Clock readings
 * mean something only as differences.
 */
#include "apps/Bench/ProcessFacts.h"

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Gearvolt {

double ProcessFacts::CpuSeconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(file, text)) return -1.0;
  // The command name may hold spaces; the fields after its closing parenthesis are fixed.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1.0;
  // Skips the parenthesis and the blank after it, so the first word read is field 3, the state.
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double ticks = 0.0;
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    // A zombie's file can still be read, but the process has ended and counts as gone.
    if (index == 3 && field == "Z") return -1.0;
    // Fields 14 and 15 are user and system time in clock ticks: 150 and 50 at 100 ticks a second
    // make 2 seconds.
    if (index == 14 || index == 15) ticks += std::atof(field.c_str());
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessFacts::PeakMegabytes(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(file, line);) {
    // The kernel gives this in kB, so 12288 becomes 12.
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return -1.0;
}

namespace {

/// The parent, state and command name of a process, from its status file.
struct Status {
  pid_t Parent = -1;
  char State = '?';
  std::string Name;
};

// If the process has ended meanwhile, the defaults stay, and a parent of -1 matches no real one.
Status StatusOf(const std::string& pid) {
  Status status;
  std::ifstream file("/proc/" + pid + "/status");
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("Name:\t", 0) == 0) status.Name = line.substr(6);
    if (line.rfind("State:\t", 0) == 0) status.State = line.size() > 7 ? line[7] : '?';
    if (line.rfind("PPid:\t", 0) == 0) status.Parent = std::atoi(line.c_str() + 6);
  }
  return status;
}

template <class Visit>
void EachProcess(Visit visit) {
  DIR* folder = opendir("/proc");
  if (!folder) return;
  while (dirent* entry = readdir(folder)) {
    if (entry->d_name[0] >= '1' && entry->d_name[0] <= '9') visit(std::atoi(entry->d_name), StatusOf(entry->d_name));
  }
  closedir(folder);
}

}  // namespace

std::vector<pid_t> ProcessFacts::Children(pid_t parent, const std::string& name) {
  std::vector<pid_t> found;
  EachProcess([&](pid_t pid, const Status& status) {
    // The kernel keeps only 15 characters of a command name, so the wanted name is cut to the same
    // length.
    if (status.Parent == parent && status.State != 'Z' && status.Name == name.substr(0, 15)) found.push_back(pid);
  });
  return found;
}

int ProcessFacts::Zombies(pid_t parent) {
  int zombies = 0;
  EachProcess([&](pid_t, const Status& status) { zombies += status.Parent == parent && status.State == 'Z'; });
  return zombies;
}

double ProcessFacts::Load() {
  std::ifstream file("/proc/loadavg");
  double load = -1.0;
  file >> load;
  return load;
}

double ProcessFacts::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Gearvolt
