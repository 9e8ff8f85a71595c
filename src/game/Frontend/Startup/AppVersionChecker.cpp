/*
 * Turns the build's version text into a float, compares it with the server's, and leaves the
 * answer in a static flag that the start-up chain reads before opening the menu.
 */
#include "game/Frontend/Startup/AppVersionChecker.h"

#include "game/Frontend/Startup/DecimalText.h"
#include "platform/Core/Log.h"

namespace Gearvolt {

void AppVersionChecker::Awake() {
  KeepFirstInstance();
  if (Button* button = _btnUpgrade.Get()) Listen(button->Clicked, &AppVersionChecker::OnUpdateButtonClick);
}

std::optional<float> AppVersionChecker::ReadVersion(const std::string& text) {
  std::string_view number = text;
  if (const auto first = number.find('.'); first != std::string_view::npos) {
    // For "1.2.3" the second point is at index 3, which leaves "1.2"; with no second point the
    // search gives npos and the whole text stays.
    number = number.substr(0, number.find('.', first + 1));
  }
  const std::optional<double> value = DecimalText::Parse(number);
  if (!value) return std::nullopt;
  return static_cast<float>(*value);  // compared as the configuration's float, so 0.1 equals 0.1
}

void AppVersionChecker::CheckAppVersion(float serverVersion) {
  const std::optional<float> app = ReadVersion(_appVersion);
  if (!app) Log::Error("The app's version \"{}\" is no number; it is never asked to update", _appVersion);
  // Equal versions pass, and an unreadable one counts as up to date.
  IsUpdateNeeded = app && *app < serverVersion;
  if (IsUpdateNeeded) _onUpdateNeeded.Invoke();
  if (SceneObject* panel = _upgradePanel.Get()) panel->SetActive(IsUpdateNeeded);
}

void AppVersionChecker::OnUpdateButtonClick() {
  if (_openStorePage) _openStorePage();
  if (_quit) _quit();
}

}  // namespace Gearvolt
