#pragma once
/// The runs that play the game inside a process of the bench's own, so that the frame can be
/// timed from within and the process's memory is the game's alone: the bench starts itself
/// again with `--inside NAME`, and the child prints one "figure NAME VALUE NOTE" line each.

#include <filesystem>
#include <string>

namespace Gearvolt {

/// A static class.
class HostedRuns {
 public:
  HostedRuns() = delete;
  /// The child's side: plays the named run and prints its figures; the exit status.
  static int Inside(const std::string& name, const std::filesystem::path& out, double seconds);
};

}  // namespace Gearvolt
