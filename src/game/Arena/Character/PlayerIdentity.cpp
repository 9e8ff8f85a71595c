/*
 * Hands the replicated record to the model's view hook, if set.
 */
#include "game/Arena/Character/PlayerIdentity.h"

namespace Gearvolt {

void PlayerIdentity::SetCustomizeData() const {
  if (CustomizeViewManager.Show) CustomizeViewManager.Show(Record());
}

}  // namespace Gearvolt
