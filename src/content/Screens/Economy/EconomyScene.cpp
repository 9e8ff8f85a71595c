#include "content/Scenes/SceneCatalog.h"

namespace Gearvolt {

void SceneParts::AddKeptEconomy(World&, const GameServices&) {}
void SceneParts::AddEconomy(World&, const GameServices&) {}

}  // namespace Gearvolt
