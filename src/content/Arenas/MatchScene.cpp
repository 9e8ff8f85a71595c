#include "content/Scenes/SceneCatalog.h"

namespace Gearvolt {

void SceneParts::AddMatch(World&, const GameServices&) {}

}  // namespace Gearvolt
