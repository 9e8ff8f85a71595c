#pragma once
/// The settings panel: music and sound sliders, graphics and frame-rate keys, a vibration toggle.

#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/Image.h"

namespace Gearvolt {

/// A static class.
class SettingsPanel {
 public:
  SettingsPanel() = delete;

  /// Builds the panel under `parent` with the settings that it drives; returns the panel.
  static Image& Build(SceneObject& parent, KeyValueStore& store);
};

}  // namespace Gearvolt
