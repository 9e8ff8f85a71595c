#pragma once
/// The command line of the game and of the drive tool, which takes the game's options and more.

#include <cstdint>
#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace Gearvolt {

struct GameOptions {
  std::filesystem::path DataDir;
  /// Where the services live; empty for the embedded ones.
  std::string Backend;
  /// The embedded services' configuration; empty for the one built in.
  std::filesystem::path ConfigDir;
  /// Addresses the game may open or post to; empty ones hide their control or post nothing.
  std::string StorePage;
  std::string Video;
  std::string Form;

  // The drive tool's own.
  bool VirtualTime = false;
  std::uint64_t Seed = 1;
  bool SeedGiven = false;
  /// The calendar's start, as written, or empty for the real clock.
  std::string Now;
  int Width = 1280;
  int Height = 720;
  std::string Scene;
};

/// Where a program takes connections, from its --listen option.
struct ListenAddress {
  std::string Host;
  std::uint16_t Port = 0;
};

/// A static class.
class GameCommandLine {
 public:
  GameCommandLine() = delete;

  /// Reads the options of `program` ("gearvolt" or "gearvolt-drive"). After --help it prints the
  /// help and exits with status 0; a bad argument gets one line on standard error and status 2.
  static GameOptions Read(const std::string& program, int argc, char** argv);
  /// Reads what `app` declares as every program does: --help prints the help and exits with
  /// status 0, a bad argument is refused.
  static void Parse(CLI::App& app, int argc, char** argv);
  /// `text` as HOST:PORT; anything else is refused as a bad --listen.
  static ListenAddress ReadListen(const std::string& program, const std::string& text);
  /// $XDG_DATA_HOME/gearvolt, else ~/.local/share/gearvolt, else a folder here.
  static std::filesystem::path DefaultDataDir();
  /// Says what is wrong with an argument in one line and exits with status 2.
  [[noreturn]] static void Refuse(const std::string& program, const std::string& why);
};

}  // namespace Gearvolt
