/*
 * Builds the settings panel as a vertical list of captioned rows and connects it to the component
 * that drives it. Build creates the rows from top to bottom and collects a handle to each control
 * in a SettingsControls, which goes to the Settings component together with the store. The helpers
 * here make the look and hold no settings logic.
 */
#include "content/Screens/SettingsPanel.h"

#include "content/Screens/Style.h"
#include "game/Feedback/Settings.h"
#include "platform/Ui/Layout.h"

namespace Gearvolt {
namespace {

// Caption 200, gap 16 and control 250 make 466, which fits the 560 that the menu gives the panel.
constexpr float ControlWidth = 250.0f;

Slider& VolumeSlider(SceneObject& panel, std::string row, std::string caption, std::string name, Color fill) {
  Slider& slider = UiBuild::Add<Slider>(Style::Row(panel, std::move(row), std::move(caption)), std::move(name));
  slider.Box().Size = {ControlWidth, 72.0f};
  slider.Fill = fill;
  // A radius far beyond half the height, for fully round ends.
  slider.Track = Plate{Style::Track, 999.0f};
  return slider;
}

/// A key whose caption is one of two labels, shown one at a time.
Button& ChoiceKey(SceneObject& panel, std::string row, std::string caption, std::string name, Color face,
                  std::pair<const char*, const char*> choices, Handle<SceneObject>& first,
                  Handle<SceneObject>& second) {
  Button& key =
      UiBuild::Add<Button>(Style::Row(panel, std::move(row), std::move(caption)), std::move(name), Style::Key(face));
  key.Box().Size = {ControlWidth, 72.0f};
  int index = 0;
  // Both labels are created in the same place, and their handles go out through first and second
  // so that the Settings component can switch between them. The order matters: the first choice
  // must be the one that the first handle stands for, such as HIGH for QualityHigh.
  for (const char* text : {choices.first, choices.second}) {
    Label& label = Style::Text(key.Object(), index == 0 ? "First" : "Second", text, 30.0f);
    label.Box().Size = {-16.0f, -8.0f};
    label.Box().Position.y = -4.0f;
    (index++ == 0 ? first : second) = &label.Object();
  }
  return key;
}

}  // namespace

Image& SettingsPanel::Build(SceneObject& parent, KeyValueStore& store) {
  Image& panel = UiBuild::Add<Image>(parent, "SettingsPanel", Style::Panel(Style::Navy));
  auto& list = panel.Object().Add<ListLayout>();
  list.Inner = {28.0f, 18.0f, 28.0f, 28.0f};
  list.Spacing = 10.0f;
  list.StretchCross = true;
  // The panel's height follows from its rows, so the caller sets just a width and a new row needs
  // no other change.
  list.FitContent = true;
  Label& title = Style::Text(panel.Object(), "SettingsTitle", "SETTINGS", 44.0f);
  title.Box().Size.y = 60.0f;
  title.Tint = Style::Yellow;

  SettingsControls controls;
  controls.SliderMusic = VolumeSlider(panel.Object(), "MusicRow", "MUSIC", "MusicSlider", Style::Violet);
  controls.SliderSFX = VolumeSlider(panel.Object(), "SoundRow", "SOUND", "SoundSlider", Style::Blue);
  controls.ButtonQualitySetting = ChoiceKey(panel.Object(), "QualityRow", "GRAPHICS", "QualityButton", Style::Blue,
                                            {"HIGH", "LOW"}, controls.QualityHigh, controls.QualityLow);
  controls.ButtonFPS = ChoiceKey(panel.Object(), "FrameRateRow", "FRAME RATE", "FrameRateButton", Style::Yellow,
                                 {"60 FPS", "30 FPS"}, controls.Fps60, controls.Fps30);
  Toggle& vibration = UiBuild::Add<Toggle>(Style::Row(panel.Object(), "VibrationRow", "VIBRATION"), "VibrationToggle");
  vibration.Box().Size = {124.0f, 64.0f};
  controls.ToggleVibration = vibration;
  // Added last, because it takes the controls as they are at this point; a control assigned
  // afterwards might not reach it.
  panel.Object().Add<Settings>(store, controls);
  return panel;
}

}  // namespace Gearvolt
