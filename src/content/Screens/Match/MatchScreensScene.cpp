#include "content/Scenes/SceneCatalog.h"

namespace Gearvolt {

void SceneParts::AddKeptMatchResults(World&, const GameServices&) {}
void SceneParts::AddMatchScreens(World&, const GameServices&) {}

}  // namespace Gearvolt
