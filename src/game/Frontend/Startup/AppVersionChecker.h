#pragma once
/// Compares this build's version with the oldest one the configuration still lets play. An
/// older build shows the update panel, whose button opens the store page and quits, and holds
/// the start-up chain before the menu.

#include <functional>
#include <optional>
#include <string>

#include "platform/Core/EventList.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/SceneObject.h"
#include "platform/Scene/Singleton.h"
#include "platform/Ui/Button.h"

namespace Gearvolt {

struct AppVersionCheckerDesign {
  /// This build's version as text, such as "0.1".
  std::string _appVersion;
  Handle<SceneObject> _upgradePanel;
  Handle<Button> _btnUpgrade;
  /// Opens the store page in the device's browser; may do nothing when no page is set.
  std::function<void()> _openStorePage;
  std::function<void()> _quit;
  EventList<> _onUpdateNeeded;
};

class AppVersionChecker final : public Component,
                                public Designed<AppVersionCheckerDesign>,
                                public Singleton<AppVersionChecker> {
 public:
  /// The build is older than the published version.
  static inline bool IsUpdateNeeded = false;

  void CheckAppVersion(float serverVersion);
  void OnUpdateButtonClick();

  /// The build's version as a number: the text up to a second point ("1.2.3" reads 1.2), or
  /// nothing for text that is no version at all.
  static std::optional<float> ReadVersion(const std::string& text);

 protected:
  void Awake() override;
};

}  // namespace Gearvolt
