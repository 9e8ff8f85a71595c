/*
 * Fits a robot with its weapon handler, filling in the whole design, bars and reload sound
 * included, before the handler is added from it.
 */
#include "content/Effects/AmmoBars.h"

#include "content/Sounds/Weapons/WeaponVoices.h"
#include "game/Arena/Combat/Weapons/WeaponHandler.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {
namespace {

Handle<Slider> Bar(SceneObject& plate, const char* name, Vector2 at, float height, Color fill) {
  Slider& bar = UiBuild::Add<Slider>(plate, name);
  bar.ShowKnob = false;
  bar.Fill = fill;
  bar.Track = Plate{Color::Hex(0x0B1024, 0.8f), 999.0f};
  bar.Box().Anchor({0.5f, 1.0f}).Place(at, {118.0f, height});
  return &bar;
}

}  // namespace

AmmoRig AmmoBars::AddHandler(SceneObject& robotRoot, SceneObject* overheadPlate) {
  WeaponHandlerDesign design;
  SceneObject* bars = nullptr;
  // Without a plate the design's slider handles stay as they were and the returned Bars is null,
  // so callers must check it.
  if (overheadPlate) {
    RectTransform& holder = UiBuild::Node(*overheadPlate, "Ammo");
    holder.Stretch();
    bars = &holder.Object();
    design._ammoSlider = Bar(*bars, "AmmoBar", {0.0f, 12.0f}, 12.0f, Color::Hex(0xFFC933));
    design._ammoReFillSlider = Bar(*bars, "RefillBar", {0.0f, 20.0f}, 5.0f, Color::Hex(0xFFFFFF, 0.75f));
    // Both bars hang under one holder, so switching that single object shows or hides them
    // together.
    bars->SetActive(false);
  }
  design._projectileReloadSFX = &robotRoot.Add<AudioSource>({._volume = 0.6f, ._playOnAwake = false});
  design._reloadClip = WeaponVoices::ReloadClip();
  return {robotRoot.Add<WeaponHandler>(design), bars};
}

}  // namespace Gearvolt
