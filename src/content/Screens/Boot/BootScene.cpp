#include "content/Scenes/SceneCatalog.h"

namespace Gearvolt {

void SceneParts::AddStartup(World&, const GameServices&) {}

}  // namespace Gearvolt
