#pragma once
/// Paints on the hangar robot: a preview shows a paint without keeping it; applying one equips
/// it in the loadout, if it is owned.

#include <functional>

#include "game/Data/Enums.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"

namespace Gearvolt {

struct PaintDesign {
  /// Repaints the hangar robot.
  std::function<void(Paint)> ShowPaint;
};

class PaintManager final : public Component, public Designed<PaintDesign>, public Singleton<PaintManager> {
 public:
  void PreviewPaint(Paint paint);
  /// Shows the paint and equips it; false when it is not owned, which leaves the loadout as it was.
  bool ApplyPaint(Paint paint);

 protected:
  void Awake() override { KeepFirstInstance(); }
};

}  // namespace Gearvolt
