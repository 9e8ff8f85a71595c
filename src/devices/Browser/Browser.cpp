/*
 * Checks a web address and starts xdg-open on it as a separate process, without waiting for it.
 * Open refuses whatever CanOpen refuses, then collects openers that have ended before it starts
 * and records another.
 */
#include "devices/Browser/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace Gearvolt {
namespace {

bool StartsWithScheme(std::string_view url, std::string_view scheme) {
  if (url.size() < scheme.size()) return false;
  return std::equal(scheme.begin(), scheme.end(), url.begin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

/// Openers that have finished are collected, so none lingers.
std::vector<pid_t>& Started() {
  static std::vector<pid_t> started;
  return started;
}

void CollectFinished() {
  auto& started = Started();
  // With WNOHANG, waitpid returns 0 while the child still runs. The child's id or an error takes
  // it off the list, since neither leaves anything to wait for.
  std::erase_if(started, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool Browser::CanOpen(std::string_view url) {
  std::string_view rest;
  if (StartsWithScheme(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithScheme(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
  });
  return clean && !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

bool Browser::Open(const std::string& url, std::string* why) {
  if (!CanOpen(url)) {
    if (why) *why = "only http and https addresses are opened";
    return false;
  }
  CollectFinished();
  std::string program = "xdg-open";
  std::string address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // The result is itself the error number, so it goes to strerror in place of errno.
  const int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, arguments, environ);
  if (failed != 0) {
    if (why) *why = std::string("cannot start xdg-open: ") + std::strerror(failed);
    return false;
  }
  Started().push_back(pid);
  return true;
}

}  // namespace Gearvolt
