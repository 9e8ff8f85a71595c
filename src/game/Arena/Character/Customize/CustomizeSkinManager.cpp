/*
 * Keeps the applied paint and hands it to listeners, and colours a delayed particle burst from it.
 */
#include "game/Arena/Character/Customize/CustomizeSkinManager.h"

namespace Gearvolt {

void CustomizeSkinManager::ApplyPaint(Paint skin) {
  // Stored before the event goes out, so a listener that asks for SelectedSkin gets the new paint.
  _selectedSkin = skin;
  OnSkinChanged.Raise(skin);
}

void CustomizeSkinManager::PlayVFX() { StartRoutine(BurstAtEndOfFrame()); }

Color CustomizeSkinManager::CloudColorOf(Paint skin) const {
  switch (skin) {
    case Paint::BeyazYesil:
    case Paint::YesilKirmizi:
      return _colors._yesil;
    case Paint::KirmiziTurkuaz:
      return _colors._kirmizi;
    case Paint::MaviMor:
    case Paint::TurkuazMor:  // turquoise reads as the blue of the cloud colours
      return _colors._mavi;
    case Paint::PembeMor:
      return _colors._pembe;
    case Paint::TuruncuMavi:
      return _colors._sari;
    case Paint::TuruncuSari:
      return _colors._turuncu;
    default:  // the greys, and a model never painted
      return _colors._gri;
  }
}

Routine CustomizeSkinManager::BurstAtEndOfFrame() {
  // The colour is read only after this wait, so a paint applied after PlayVFX in the same frame
  // still tints the burst.
  co_await EndOfFrame();
  if (ParticleSystem* cloud = _cloudVFX.Get()) cloud->_startColor = CloudColorOf(_selectedSkin);
  if (ParticleSystem* paint = _paintVFX.Get()) paint->Play();
}

}  // namespace Gearvolt
