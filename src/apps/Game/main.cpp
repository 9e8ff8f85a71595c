// The game on the desktop.
#include "apps/Common/GameRun.h"

int main(int argc, char** argv) {
  using namespace Gearvolt;
  const GameOptions options = GameCommandLine::Read("gearvolt", argc, argv);
  // The constructor itself exits when there is no display, so nothing is checked here.
  GameRun run(options, {"gearvolt", {.Window = {.Title = "Gearvolt"}}});
  run.App().Run();
  return 0;
}
