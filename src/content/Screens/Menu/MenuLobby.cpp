/*
 * Builds the lobby that opens over the menu: a dimming sheet, a panel with a row of map cards, the
 * search controls and a close key. LobbyPanel sits on the sheet and receives the controls, while
 * BattleButtonHandler sits on the menu's canvas and receives the sheet. The lobby is left inactive
 * at the end. The pictures on the cards come from miniature arenas that stand elsewhere in the
 * world and are tied to the cards by texture id.
 */
#include "content/Screens/Menu/MenuParts.h"
#include "content/Screens/Style.h"
#include "game/Frontend/Lobby/LobbyPanel.h"
#include "game/Frontend/Menu/BattleButtonHandler.h"
#include "game/Frontend/Menu/ShowroomView.h"
#include "game/Frontend/Menu/UI_Button_MapSelecter.h"
#include "game/Progression/User/EnergyController.h"
#include "platform/Core/Enum.h"
#include "platform/Scene/SceneLoader.h"
#include "platform/Ui/Layout.h"

namespace Gearvolt {
namespace {

// What sets one card apart from another. Arena picks the picture and the scene to look for, while
// Name and Mode are just words to show.
struct MapCardLook {
  Map Arena;
  const char* Name;
  const char* Mode;
  Color Accent;
};

// The cards stand from left to right in this order. Pictures and scenes are found through Arena,
// so reordering the entries is harmless.
const MapCardLook Cards[] = {{Map::Depo, "DEPO", "FREE-FOR-ALL", Style::Yellow},
                             {Map::Island, "ISLAND", "TEAM BATTLE 3v3", Style::Blue},
                             {Map::Sumo, "SUMO", "DUEL 1v1", Style::Red}};

// The glyphs are code points of the icon font, so a label needs the Icons face before they show as
// pictures.
Label& Icon(SceneObject& parent, const char* name, const char* glyph, float size, Color tint = Color::White()) {
  Label& icon = Style::Text(parent, name, glyph, size);
  icon.Face = FontFace::Icons;
  icon.Tint = tint;
  return icon;
}

/// A card: the selecter scales the card, the button under it takes the tap and squashes.
void MapCard(SceneObject& row, const MapCardLook& look) {
  RectTransform& card = UiBuild::Node(row, std::string("MapCard_") + look.Name);
  card.Size = {300.0f, 310.0f};
  // The chosen card glows yellow round its edge: a plate behind it, a little larger.
  Image& frame = UiBuild::Add<Image>(card.Object(), "Frame");
  // The negative inset pushes the plate 7 past each edge, making it 314 by 324 behind a 300 by 310
  // card. It is made before the button, so it lies underneath.
  frame.Box().Stretch(-7.0f);
  frame.Touchable = false;
  Button& tap = UiBuild::Add<Button>(card.Object(), "MapButton_" + std::string(EnumName(look.Arena)),
                                     Style::Key(Style::NavyLight));
  tap.Box().Stretch();
  tap.SquashScale = 0.95f;
  Image& picture = UiBuild::Add<Image>(card.Object(), "Picture", Plate{Color::White(), 12.0f});
  picture.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 14.0f}, {272.0f, 170.0f});
  // The miniature's camera draws into a texture with this same id, so the card shows whatever that
  // camera last drew. No image file is involved.
  picture.Texture = {TextureRef::Kind::Image, MenuParts::MapPictureId(look.Arena)};
  // The picture lies over the button, so it must let touches through or a tap on it would never
  // reach the key.
  picture.Touchable = false;
  Label& name = Style::Text(card.Object(), "Name", look.Name, 40.0f);
  name.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 188.0f}, {272.0f, 50.0f});
  Image& chip = UiBuild::Add<Image>(card.Object(), "Mode", Plate{look.Accent.Shade(0.55f), 14.0f});
  chip.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 244.0f}, {236.0f, 38.0f});
  chip.Touchable = false;
  Style::Text(chip.Object(), "Label", look.Mode, 22.0f).AutoShrink = true;
  // A map whose arena is not built yet cannot be chosen: its card stays dim and locked.
  if (!row.GetWorld().Scenes().IsRegistered(std::string(EnumName(look.Arena)))) {
    // An arena counts as built once a scene is registered under its enum name; registering one
    // unlocks the card with no change here.
    tap.Interactable = false;
    picture.Look.Face = Color::White().Shade(0.45f);
    Icon(card.Object(), "Lock", "\uF33E", 56.0f).Box().Anchor({0.5f, 0.0f}).Place({0.0f, 70.0f}, {80.0f, 80.0f});
  }
  // The component sits on the card's root, so scaling that takes the frame, picture and words
  // along. An unchosen card keeps its frame but with a clear plate. Depo is the one marked as
  // default.
  card.Object().Add<UI_Button_MapSelecter>(MapSelecterDesign{._currentMap = look.Arena,
                                                             ._isDefaultMap = look.Arena == Map::Depo,
                                                             ._selectedFrameSprite = Plate{Style::Yellow, 26.0f},
                                                             ._deselectedFrameSprite = Plate{Color::Clear()}},
                                           MapSelecterParts{tap, picture, frame});
}

// The search key and the searching view share one spot, 28 above the panel's bottom, and both go
// into the parts for LobbyPanel to switch between. Their top is at 572 - 28 - 100 = 444, which
// leaves 34 below the cards' end at 410.
void SearchArea(SceneObject& panel, LobbyPanelParts& parts) {
  Button& search = Style::KeyButton(panel, "SearchButton", "", Style::Green, 380.0f);
  search.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -28.0f}, {380.0f, 100.0f});
  search.Box().Pivot = {0.5f, 1.0f};
  Icon(search.Object(), "Icon", "\uF349", 50.0f).Box().Anchor({0.0f, 0.5f}).Place({56.0f, -5.0f}, {60.0f, 60.0f});
  Label& caption = Style::Text(search.Object(), "Caption", "SEARCH", 50.0f);
  caption.Box().Anchor({0.0f, 0.5f}).Place({124.0f, -5.0f}, {220.0f, 70.0f});
  parts.SearchButton = search;

  Image& searching = UiBuild::Add<Image>(panel, "Searching", Style::Panel(Style::Navy));
  searching.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -28.0f}, {460.0f, 100.0f});
  searching.Box().Pivot = {0.5f, 1.0f};
  Icon(searching.Object(), "Icon", "\uF51F", 48.0f, Style::Yellow)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({30.0f, 0.0f}, {60.0f, 60.0f});
  Style::Text(searching.Object(), "Label", "SEARCHING...", 36.0f)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({100.0f, 0.0f}, {240.0f, 60.0f});
  Label& clock = Style::Text(searching.Object(), "SearchClock", "0:00", 36.0f);
  // The clock's left edge is at 460 - 30 - 90 = 340, just where the label before it ends, so
  // neither can be widened alone.
  clock.Box().Anchor({1.0f, 0.5f}).Place({-30.0f, 0.0f}, {90.0f, 60.0f});
  clock.Tint = Style::Yellow;
  parts.SearchingView = searching.Object();
  parts.SearchingClock = clock;
}

}  // namespace

// Canvas, Battle and Home must be set in the screen parts, since they are dereferenced without a
// check. BuildScreen therefore has to come first.
void MenuParts::BuildLobby(World& world, const MenuScreenParts& screen) {
  Image& lobby = UiBuild::Add<Image>(*screen.Canvas, "Lobby", Plate{Color::Hex(0x050814, 0.55f)});
  lobby.Box().Stretch();
  lobby.Box().IgnoreSafeArea = true;
  Image& panel = UiBuild::Add<Image>(lobby.Object(), "LobbyPanel", Style::Panel(Style::Navy));
  panel.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 124.0f}, {1060.0f, 572.0f});
  panel.Box().Pivot = {0.5f, 0.0f};
  Label& title = Style::Text(panel.Object(), "LobbyTitle", "CHOOSE YOUR ARENA", 44.0f);
  title.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 22.0f}, {700.0f, 60.0f});
  title.Tint = Style::Yellow;

  RectTransform& row = UiBuild::Node(panel.Object(), "MapCards");
  row.Anchor({0.5f, 0.0f}).Place({0.0f, 100.0f}, {960.0f, 310.0f});
  auto& flow = row.Object().Add<ListLayout>();
  flow.Direction = Flow::Horizontal;
  flow.Spacing = 34.0f;
  for (const MapCardLook& card : Cards) MapCard(row.Object(), card);

  LobbyPanelParts parts;
  SearchArea(panel.Object(), parts);
  Button& close = UiBuild::Add<Button>(panel.Object(), "LobbyClose", Style::Key(Style::Red));
  close.Box().Anchor({1.0f, 0.0f}).Place({14.0f, -14.0f}, {72.0f, 72.0f});
  close.Box().Pivot = {1.0f, 0.0f};
  Icon(close.Object(), "Icon", "\uF156", 40.0f).Box().Position.y = -4.0f;
  parts.CloseButton = close;
  // The menu's home is given to both LobbyPanel and the BATTLE handler below, so opening and
  // closing act on the same object.
  parts.ResourcesPanel = *screen.Home;
  lobby.Object().Add<LobbyPanel>(parts);
  // The stages are roots of their own and not children of the lobby, so hiding the lobby would not
  // reach them by itself. Their handles go to this component to tie the two together.
  lobby.Object().Add<ShownTogether>(BuildMapStages(world));
  lobby.Object().SetActive(false);

  // This has to live on the canvas: the lobby it opens is inactive and could not wake itself.
  screen.Canvas->Add<BattleButtonHandler>(BattleButtonParts{.Button = *screen.Battle,
                                                            ._lobbyGameobject = lobby.Object(),
                                                            ._adIcon = nullptr,
                                                            ._energyAddPanel = nullptr,
                                                            ._resourcesPanel = *screen.Home});
}

}  // namespace Gearvolt
