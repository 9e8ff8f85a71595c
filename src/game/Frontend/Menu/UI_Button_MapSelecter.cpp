/*
 * Keeps the map cards in step through one shared event: a tap only raises the card's map, and each
 * card, the tapped one included, restyles itself on hearing it.
 */
#include "game/Frontend/Menu/UI_Button_MapSelecter.h"

#include "game/Data/Events/UIEvents.h"
#include "platform/Tween/Tweens.h"

namespace Gearvolt {

UI_Button_MapSelecter::UI_Button_MapSelecter(const MapSelecterDesign& design, MapSelecterParts parts)
    : _parts(std::move(parts)) {
  static_cast<MapSelecterDesign&>(*this) = design;
}

void UI_Button_MapSelecter::Awake() {
  Listen(UIEvents::OnMapChanged, &UI_Button_MapSelecter::OnMapChanged);
  if (Button* button = _parts._buttonChangeMap.Get()) Listen(button->Clicked, &UI_Button_MapSelecter::OnButtonClicked);
}

void UI_Button_MapSelecter::Start() {
  // Raised in Start because cards subscribe in Awake; a card that had not yet subscribed would
  // miss it.
  if (_isDefaultMap) UIEvents::OnMapChanged.Raise(_currentMap);
}

void UI_Button_MapSelecter::OnButtonClicked() { UIEvents::OnMapChanged.Raise(_currentMap); }

void UI_Button_MapSelecter::OnMapChanged(Map map) {
  const bool chosen = map == _currentMap;
  // A restyle still running from the previous choice would pull the same scale towards its old
  // target.
  Tweens::Kill(GetTransform());
  Tweens::Scale(GetTransform(), chosen ? _onSelectedScale : _onDeselectedScale, _elapsedTime);
  if (Image* image = _parts._image.Get()) {
    Tweens::Kill(*image);
    Tweens::Fade(
        *image, [image] { return image->Look.Face.A; }, [image](float alpha) { image->Look.Face.A = alpha; },
        chosen ? 1.0f : _onDeselectedFadeValue, _elapsedTime);
  }
  if (Image* frame = _parts._imgSelectedFrame.Get())
    frame->Look = chosen ? _selectedFrameSprite : _deselectedFrameSprite;
}

}  // namespace Gearvolt
