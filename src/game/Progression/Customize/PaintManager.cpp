/*
 * Passes paints to the robot's painter and, when applying, to the loadout manager.
 */
#include "game/Progression/Customize/PaintManager.h"

#include "game/Progression/Customize/CustomizeManager.h"

namespace Gearvolt {

void PaintManager::PreviewPaint(Paint paint) {
  if (ShowPaint) ShowPaint(paint);
}

bool PaintManager::ApplyPaint(Paint paint) {
  // Shown before ownership is checked, so a refused paint stays visible until another preview.
  PreviewPaint(paint);
  return CustomizeManager::HasInstance() && CustomizeManager::Instance->ApplyPaint(paint);
}

}  // namespace Gearvolt
