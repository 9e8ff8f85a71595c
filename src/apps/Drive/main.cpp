// The game played from a script on standard input, with no display needed.
#include <cstdlib>
#include <iostream>
#include <string>

#include "DriveSession.h"
#include "LineReader.h"
#include "apps/Common/GameRun.h"

int main(int argc, char** argv) {
  using namespace Gearvolt;
  const GameOptions options = GameCommandLine::Read("gearvolt-drive", argc, argv);
  // The final 0 keeps a video driver the caller has already set. This must come before GameRun,
  // which opens the window.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const WindowSettings window{.Width = options.Width, .Height = options.Height, .Resizable = false, .Hidden = true};
  GameRun run(options, {"gearvolt-drive", {.Window = window, .VirtualTime = options.VirtualTime, .DrawFrames = false}});
  DriveSession session(run.App(), run.GetWorld(), run.Ui(), options.VirtualTime);
  LineReader input(options.VirtualTime);
  while (!session.Finished()) {
    std::string line;
    const LineReader::Status status = input.Next(line);
    if (status == LineReader::Status::Closed) break;
    // No line has come yet, so the session gets an idle turn and the loop asks again.
    if (status == LineReader::Status::Waiting) {
      session.Idle();
      continue;
    }
    // std::endl flushes, so a script reading through a pipe gets each answer before sending its
    // next line.
    std::cout << session.Answer(line) << std::endl;
  }
  return 0;
}
