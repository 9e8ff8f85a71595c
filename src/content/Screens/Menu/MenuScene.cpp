#include "content/Scenes/SceneCatalog.h"

namespace Gearvolt {

void SceneParts::AddMenu(World&, const GameServices&) {}

}  // namespace Gearvolt
