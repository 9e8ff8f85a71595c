#pragma once
/// One map card of the lobby: a tap chooses its map, and every card shows whether its map is
/// the chosen one by its brightness, its size and its frame.

#include "game/Data/Enums.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Image.h"

namespace Gearvolt {

struct MapSelecterDesign {
  Map _currentMap = Map::Depo;
  /// Chooses its map when the lobby starts.
  bool _isDefaultMap = false;
  float _onDeselectedFadeValue = 0.55f;
  float _onSelectedScale = 1.06f;
  float _onDeselectedScale = 0.94f;
  /// Seconds of each restyle.
  float _elapsedTime = 0.2f;
  Plate _selectedFrameSprite{};
  Plate _deselectedFrameSprite{};
};

/// What a card restyles; its own transform is the one scaled, so the button sits below it.
struct MapSelecterParts {
  Handle<Button> _buttonChangeMap{};
  Handle<Image> _image{};
  Handle<Image> _imgSelectedFrame{};
};

class UI_Button_MapSelecter final : public Component, public Designed<MapSelecterDesign> {
 public:
  UI_Button_MapSelecter(const MapSelecterDesign& design, MapSelecterParts parts);

  void OnButtonClicked();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnMapChanged(Map map);

  MapSelecterParts _parts;
};

}  // namespace Gearvolt
