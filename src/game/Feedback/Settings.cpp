/*
 * Keeps one settings record and sends each change through SetData, which updates the controls,
 * applies the values, saves the record and announces it. Control handlers copy the current record,
 * alter one field and pass the copy on. Awake loads before it listens to the controls, and Start
 * announces the record again.
 */
#include "game/Feedback/Settings.h"

#include "game/Data/SavedRecord.h"
#include "game/Feedback/Haptics.h"
#include "platform/Graphics/Quality.h"

namespace Gearvolt {
namespace {

void ShowOne(const Handle<SceneObject>& shown, const Handle<SceneObject>& hidden, bool first) {
  if (shown) shown->SetActive(first);
  if (hidden) hidden->SetActive(!first);
}

}  // namespace

void Settings::Awake() {
  KeepFirstInstance("a second settings component takes no part");
  for (Slider* slider : {_controls.SliderMusic.Get(), _controls.SliderSFX.Get()}) {
    // The range is set before Load writes the saved values into the sliders.
    if (slider) slider->Max = 1.0f;
  }
  Load();
  ListenToControls();
}

// Load has already raised this event during Awake; raising it again reaches components that
// subscribed after that.
void Settings::Start() { OnDataChanged.Raise(_data); }

// Falls back to FirstRun when reading needs a default. Going through SetData also writes the
// record back at once.
void Settings::Load() { SetData(SavedRecord::Read<Data_Settings>(_store, KEY_DATA_SETTINGS, FirstRun())); }

void Settings::ListenToControls() {
  if (_controls.SliderMusic) Listen(_controls.SliderMusic->ValueChanged, &Settings::OnMusicSlider);
  if (_controls.SliderSFX) Listen(_controls.SliderSFX->ValueChanged, &Settings::OnSfxSlider);
  if (_controls.ButtonFPS) Listen(_controls.ButtonFPS->Clicked, &Settings::OnFpsButton);
  if (_controls.ButtonQualitySetting) Listen(_controls.ButtonQualitySetting->Clicked, &Settings::OnQualityButton);
  if (_controls.ToggleVibration) Listen(_controls.ToggleVibration->ValueChanged, &Settings::OnVibrationToggle);
}

void Settings::SetData(Data_Settings data) {
  // Has to run before _data is replaced, as it compares old with new. It calls Haptics directly
  // and pulses only when vibration goes from off to on, which includes loading a record that has
  // it on, since _data starts as false.
  if (!_data.Vibration && data.Vibration) Haptics::Pulse(HapticPulse::Heavy);
  _data = data;
  RefreshView();
  SavedRecord::Write(_store, KEY_DATA_SETTINGS, _data);
  OnDataChanged.Raise(_data);
}

void Settings::RefreshView() {
  // The setters without notification keep this refresh from firing the control handlers, which
  // would call SetData again.
  if (_controls.SliderMusic) _controls.SliderMusic->SetValueWithoutNotify(_data.MusicValue);
  if (_controls.SliderSFX) _controls.SliderSFX->SetValueWithoutNotify(_data.SFXValue);
  ShowOne(_controls.QualityHigh, _controls.QualityLow, _data.GraphicQuality == Gearvolt::GraphicQuality::High);
  // Any rate other than 60 shows the Fps30 view, and the next button press then selects 60.
  ShowOne(_controls.Fps60, _controls.Fps30, _data.FPS == MAX_FPS);
  SFX_Volume = _data.SFXValue;
  if (_controls.ToggleVibration) _controls.ToggleVibration->SetOnWithoutNotify(_data.Vibration);
  SetQuality(_data.GraphicQuality == Gearvolt::GraphicQuality::High ? 1 : 0);
  FrameRate::SetTarget(_data.FPS);
}

void Settings::SetQuality(int level) { Quality::SetLevel(level != 0 ? QualityLevel::High : QualityLevel::Low); }

void Settings::OnMusicSlider(float value) {
  Data_Settings next = _data;
  next.MusicValue = value;
  SetData(next);
}

void Settings::OnSfxSlider(float value) {
  Data_Settings next = _data;
  next.SFXValue = value;
  SetData(next);
}

void Settings::OnFpsButton() {
  Data_Settings next = _data;
  next.FPS = next.FPS == MAX_FPS ? MIN_FPS : MAX_FPS;
  SetData(next);
}

void Settings::OnQualityButton() {
  Data_Settings next = _data;
  next.GraphicQuality = next.GraphicQuality == Gearvolt::GraphicQuality::Low ? Gearvolt::GraphicQuality::High
                                                                             : Gearvolt::GraphicQuality::Low;
  SetData(next);
}

void Settings::OnVibrationToggle(bool /*on*/) {
  Data_Settings next = _data;
  // Flips the stored value and ignores the toggle's argument; RefreshView then sets the toggle to
  // match the record.
  next.Vibration = !_data.Vibration;
  SetData(next);
}

}  // namespace Gearvolt
