#pragma once
/// The player's settings: music and sound volume, graphics quality, frame rate and vibration.
/// They apply at once, are saved on every change and announced to whoever listens.

#include <boost/describe/class.hpp>

#include "game/Data/Enums.h"
#include "platform/Core/Event.h"
#include "platform/Scene/Component.h"
#include "platform/Scene/Singleton.h"
#include "platform/Store/KeyValueStore.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {

/// The saved record.
struct Data_Settings {
  float MusicValue = 0.0f;
  float SFXValue = 0.0f;
  Gearvolt::GraphicQuality GraphicQuality = Gearvolt::GraphicQuality::Low;
  int FPS = 0;
  bool Vibration = false;

  bool operator==(const Data_Settings&) const = default;
};
BOOST_DESCRIBE_STRUCT(Data_Settings, (), (MusicValue, SFXValue, GraphicQuality, FPS, Vibration))

/// The panel's controls and the views that show quality and frame rate; any may be absent.
struct SettingsControls {
  Handle<Slider> SliderMusic;
  Handle<Slider> SliderSFX;
  Handle<Button> ButtonFPS;
  Handle<Button> ButtonQualitySetting;
  Handle<Toggle> ToggleVibration;
  /// One of each pair is shown at a time.
  Handle<SceneObject> QualityHigh, QualityLow;
  Handle<SceneObject> Fps60, Fps30;
};

class Settings final : public Component, public Singleton<Settings> {
 public:
  static constexpr int MAX_FPS = 60;
  static constexpr int MIN_FPS = 30;
  static constexpr const char* KEY_DATA_SETTINGS = "KEY_DATA_SETTINGS";

  /// The sound-effect volume that every one-shot sound reads.
  static inline float SFX_Volume = 0.0f;
  /// Raised with the new record after every change, and once when the settings start.
  static inline Event<Data_Settings> OnDataChanged;

  /// What a new player has.
  static Data_Settings FirstRun() { return {0.4f, 0.4f, Gearvolt::GraphicQuality::Low, MAX_FPS, true}; }

  Settings(KeyValueStore& store, SettingsControls controls) : _store(store), _controls(std::move(controls)) {}

  [[nodiscard]] Data_Settings Data() const { return _data; }
  /// Applies a whole record: view, volume, quality and frame rate; then saves and announces it.
  void SetData(Data_Settings data);
  /// Engine quality 1 for any non-zero argument, else 0.
  static void SetQuality(int level);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Load();
  void ListenToControls();
  void RefreshView();
  void OnMusicSlider(float value);
  void OnSfxSlider(float value);
  void OnFpsButton();
  void OnQualityButton();
  void OnVibrationToggle(bool on);

  KeyValueStore& _store;
  SettingsControls _controls;
  Data_Settings _data;  // all zero and false until the load
};

}  // namespace Gearvolt
