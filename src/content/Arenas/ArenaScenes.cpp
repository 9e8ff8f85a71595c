#include "content/Scenes/SceneCatalog.h"

namespace Gearvolt {

void SceneParts::RegisterArenas(World&, const GameServices&) {}

}  // namespace Gearvolt
