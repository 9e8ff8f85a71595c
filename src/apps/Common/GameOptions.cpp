/*
 * Declares the command line options with CLI11, ties them to the fields of GameOptions, and ends
 * the process on --help or a bad argument. Read adds the drive options only for the drive tool,
 * then parses and fills in what depends on the result. Since Refuse exits, code after a failed
 * check never runs and callers get back only accepted options.
 */
#include "apps/Common/GameOptions.h"

#include <CLI/CLI.hpp>

#include "devices/Browser/Browser.h"

#include <cstdio>
#include <cstdlib>

namespace Gearvolt {
namespace {

void GameFlags(CLI::App& app, GameOptions& options) {
  // The default_str texts here are only what --help shows. The fields themselves stay empty, so
  // "embedded services" never ends up in Backend, and Read fills in the data folder later.
  app.add_option("--data-dir", options.DataDir, "Folder of the saves (saves.db)")
      ->default_str(GameCommandLine::DefaultDataDir().string());
  app.add_option("--backend", options.Backend, "Address of the game's services, http or https")
      ->default_str("embedded services")
      ->check([](const std::string& url) { return Browser::CanOpen(url) ? "" : "expected an http or https address"; });
  app.add_option("--config-dir", options.ConfigDir, "Configuration of the embedded services")
      ->default_str("built in")
      ->check(CLI::ExistingDirectory);
  const auto link = [](const std::string& url) {
    return Browser::CanOpen(url) ? "" : "expected an http or https address";
  };
  app.add_option("--store-page", options.StorePage, "The game's page in the app store, opened to update")
      ->default_str("none")
      ->check(link);
  app.add_option("--video", options.Video, "The page of the game's video, opened from the menu")
      ->default_str("none")
      ->check(link);
  app.add_option("--form", options.Form, "Where each match search posts its form")->default_str("none")->check(link);
}

void DriveFlags(CLI::App& app, GameOptions& options) {
  app.add_flag("--virtual-time", options.VirtualTime,
               "Run only inside commands, in frames of 1/60 s, as fast as they come");
  app.add_option("--seed", options.Seed, "Seed of every random draw")->default_str("1");
  app.add_option("--now", options.Now, "The calendar's start, such as 2026-01-20T10:00:00");
  app.add_option("--size", "Screen size in pixels, such as 1280x720")
      ->default_str("1280x720")
      ->each([&options](const std::string& text) {
        // The extra %c catches trailing text: "1280x720" converts two items and passes,
        // "1280x720p" converts three and "1280" one, and both are refused. The options change only
        // after the range check.
        int width = 0, height = 0;
        char tail = 0;
        if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width < 64 || height < 64 ||
            width > 8192 || height > 8192)
          throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT from 64x64 to 8192x8192, not " + text);
        options.Width = width;
        options.Height = height;
      });
  app.add_option("--scene", options.Scene, "Open this scene instead of the first one");
}

}  // namespace

GameOptions GameCommandLine::Read(const std::string& program, int argc, char** argv) {
  GameOptions options;
  const bool drive = program == "gearvolt-drive";
  CLI::App app(drive ? "Plays the real game from a script: one command a line on standard input, one JSON "
                       "answer a line on standard output, logs on standard error."
                     : "Gearvolt, a robot arena game.",
               program);
  GameFlags(app, options);
  if (drive) DriveFlags(app, options);
  Parse(app, argc, argv);
  // The drive test comes first because CLI11 throws when asked to count an option that was never
  // declared. Counting also tells an explicit --seed 1 from the default of 1.
  options.SeedGiven = drive && app.count("--seed") > 0;
  if (options.DataDir.empty()) options.DataDir = DefaultDataDir();
  return options;
}

void GameCommandLine::Parse(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::printf("%s", app.help().c_str());
    std::exit(0);
  } catch (const CLI::ParseError& error) {
    Refuse(app.get_name(), error.what());
  }
}

ListenAddress GameCommandLine::ReadListen(const std::string& program, const std::string& text) {
  // Split at the last colon, so a host may hold colons itself: "::1:7000" gives host "::1" and
  // port 7000. With no colon the port becomes -1 and is refused below, as is an empty host.
  const std::size_t colon = text.rfind(':');
  const int port = colon == std::string::npos ? -1 : std::atoi(text.c_str() + colon + 1);
  if (colon == 0 || colon == std::string::npos || port < 0 || port > 65535) {
    Refuse(program, "--listen: expected HOST:PORT");
  }
  return {text.substr(0, colon), static_cast<std::uint16_t>(port)};
}

void GameCommandLine::Refuse(const std::string& program, const std::string& why) {
  std::fprintf(stderr, "%s: %s (see --help)\n", program.c_str(), why.c_str());
  std::exit(2);
}

std::filesystem::path GameCommandLine::DefaultDataDir() {
  // A variable that is set but empty counts as not set. With neither variable the folder is
  // relative to where the program was started.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "gearvolt";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "gearvolt";
  }
  return "gearvolt-data";
}

}  // namespace Gearvolt
