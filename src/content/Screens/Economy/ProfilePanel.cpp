/*
 * Builds the profile panel and the modal frame that it shares with the energy offer. ProfilePanel
 * asks Modal for a plate, fills its left side with the portrait, statistics and nickname field and
 * its right side with the avatar tiles, and gathers handles to them in ProfilePanelParts.
 * EconomyWiring::Profile later puts data and behaviour behind those handles, relying on the order
 * and nesting of the tiles made here.
 */
#include "content/Robots/AvatarPortraits.h"
#include "content/Screens/Economy/EconomyScreens.h"
#include "content/Screens/Style.h"
#include "platform/Ui/Layout.h"

namespace Gearvolt {
namespace {

constexpr Vector2 PanelSize{1060.0f, 598.0f};
// The room one avatar takes with its highlight: a button of 104 plus a rim of 7 on both sides.
constexpr float Tile = 118.0f;

/// A small plate with a number over its caption.
Label& Stat(SceneObject& row, const std::string& name, const char* caption, Color tint) {
  Image& chip = UiBuild::Add<Image>(row, name + "Stat", Plate{Style::NavyLight, 16.0f});
  chip.Box().Size = {108.0f, 92.0f};
  chip.Touchable = false;
  Label& value = Style::Text(chip.Object(), name, "0", 34.0f);
  value.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 8.0f}, {100.0f, 44.0f});
  value.Tint = tint;
  value.AutoShrink = true;
  Label& label = Style::Text(chip.Object(), "Caption", caption, 17.0f);
  label.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -10.0f}, {100.0f, 28.0f});
  label.Tint = Color::Hex(0xAEB8DA);
  label.AutoShrink = true;
  label.MinFontSize = 12.0f;
  // Returns the number, not the plate or the caption, since the number is what the profile view is
  // given to fill in.
  return value;
}

void LeftColumn(SceneObject& panel, ProfilePanelParts& parts) {
  Image& frame = UiBuild::Add<Image>(panel, "ProfileAvatarFrame", Plate{Style::Yellow, 26.0f, Style::Shadow, 10.0f});
  frame.Box().Anchor({0.0f, 0.0f}).Place({40.0f, 96.0f}, {172.0f, 172.0f});
  frame.Touchable = false;
  Image& avatar = UiBuild::Add<Image>(frame.Object(), "ProfileAvatar", Plate{Color::White(), 20.0f});
  avatar.Box().Stretch(6.0f);
  avatar.Touchable = false;
  parts.Avatar = avatar;
  RectTransform& stats = UiBuild::Node(panel, "Stats");
  // Sized for two rows of two plates: 2 * 108 + 12 = 228 fits the width of 232, and 2 * 92 + 12 =
  // 196 is the full height.
  stats.Anchor({0.0f, 0.0f}).Place({228.0f, 96.0f}, {232.0f, 196.0f});
  auto& grid = stats.Object().Add<GridLayout>();
  grid.Cell = {108.0f, 92.0f};
  grid.Columns = 2;
  grid.Spacing = 12.0f;
  parts.Level = Stat(stats.Object(), "ProfileLevel", "LEVEL", Style::Yellow);
  parts.Matches = Stat(stats.Object(), "ProfileMatches", "MATCHES", Color::White());
  parts.Kills = Stat(stats.Object(), "ProfileKills", "BEST KILLS", Style::Red);
  parts.WinRate = Stat(stats.Object(), "ProfileWinRate", "WIN RATE", Style::Green);

  Label& caption = Style::Text(panel, "NicknameCaption", "NICKNAME", 24.0f);
  caption.Box().Anchor({0.0f, 0.0f}).Place({40.0f, 310.0f}, {420.0f, 34.0f});
  caption.Horizontal = HorizontalAlign::Left;
  caption.Tint = Color::Hex(0xAEB8DA);
  TextField& field = UiBuild::Add<TextField>(panel, "NicknameField");
  field.Box().Anchor({0.0f, 0.0f}).Place({40.0f, 350.0f}, {420.0f, 76.0f});
  field.Placeholder = "Your name";
  field.MaxLength = 24;  // longer names are shown, and the save key refuses them
  parts.NicknameField = field;
  Button& apply = Style::KeyButton(panel, "ApplyNameButton", "SAVE NAME", Style::Blue, 420.0f);
  apply.Box().Anchor({0.0f, 0.0f}).Place({40.0f, 446.0f}, {420.0f, 84.0f});
  parts.ApplyName = apply;
  Label& hint = Style::Text(panel, "NicknameHint", "1 to 13 letters", 21.0f);
  hint.Box().Anchor({0.0f, 0.0f}).Place({40.0f, 540.0f}, {420.0f, 30.0f});
  hint.Tint = Color::Hex(0xAEB8DA);
}

void AvatarGrid(SceneObject& panel, ProfilePanelParts& parts) {
  Image& well = UiBuild::Add<Image>(panel, "AvatarWell", Plate{Style::Track, 20.0f});
  well.Box().Anchor({0.0f, 0.0f}).Place({500.0f, 96.0f}, {520.0f, 334.0f});
  well.Touchable = false;
  Label& caption = Style::Text(well.Object(), "AvatarCaption", "CHOOSE YOUR AVATAR", 24.0f);
  caption.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 10.0f}, {480.0f, 34.0f});
  caption.Tint = Color::Hex(0xAEB8DA);
  RectTransform& grid = UiBuild::Node(well.Object(), "AvatarGrid");
  // Room for two rows of four tiles with gaps of 10: 4 * 118 + 3 * 10 = 502 wide and 2 * 118 + 10
  // = 246 high. A ninth avatar would need a third row, and so a taller grid and well.
  grid.Anchor({0.5f, 0.0f}).Place({0.0f, 56.0f}, {4.0f * Tile + 3.0f * 10.0f, 2.0f * Tile + 10.0f});
  auto& cells = grid.Object().Add<GridLayout>();
  // The cells hold only the buttons, so the rims are moved into the spacing and the inner margin.
  // The sum stays the same: 4 * 104 + 3 * 24 + 2 * 7 = 502. Change the rim, the spacing and the
  // margin together.
  cells.Cell = {Tile - 14.0f, Tile - 14.0f};
  cells.Columns = 4;
  cells.Spacing = 24.0f;
  cells.Inner = {7.0f, 7.0f, 7.0f, 7.0f};
  for (int i = 0; i < AvatarPortraits::Count(); ++i) {
    Button& tile = UiBuild::Add<Button>(grid.Object(), "Avatar_" + std::to_string(i), Plate{Style::NavyLight, 16.0f});
    tile.SquashScale = 0.92f;
    Image& ring = UiBuild::Add<Image>(tile.Object(), "Highlight",
                                      Plate{Style::Yellow, 18.0f, Style::Yellow.WithAlpha(0.5f), 14.0f, {0.0f, 0.0f}});
    // The negative inset makes the ring 7 larger than the tile on each side, which is the rim the
    // grid leaves free.
    ring.Box().Stretch(-7.0f);
    ring.Touchable = false;
    // The portrait has to be a direct child of the tile: EconomyWiring::Profile goes from it to
    // its parent to attach the click handler.
    Image& face = UiBuild::Add<Image>(tile.Object(), "Portrait", Plate{Color::White(), 12.0f});
    face.Box().Stretch(0.0f);
    face.Touchable = false;
    // Both lists grow in the same pass, so index i means the same avatar in each. The wiring also
    // uses i as the portrait's number.
    parts.Avatars.emplace_back(face);
    parts.Highlights.emplace_back(&ring.Object());
  }
  Button& pick = Style::KeyButton(panel, "PickAvatarButton", "USE AVATAR", Style::Green, 520.0f);
  pick.Box().Anchor({0.0f, 0.0f}).Place({500.0f, 446.0f}, {520.0f, 84.0f});
  parts.Pick = pick;
}

}  // namespace

// Builds a full-screen root holding a backdrop and a centred plate, and returns the plate for the
// caller to fill. The root is the plate's parent and is still active on return, so callers that
// want the modal closed at first must deactivate it.
SceneObject& EconomyScreens::Modal(SceneObject& canvas, const std::string& name, Vector2 size) {
  RectTransform& root = UiBuild::Node(canvas, name);
  root.Stretch();
  root.IgnoreSafeArea = true;
  Button& dim = UiBuild::Add<Button>(root.Object(), name + "Backdrop", Plate{Color::Hex(0x050814, 0.72f)});
  dim.Box().Stretch();
  // At a scale of 1 the backdrop keeps its size when pressed, so the screen's edges are not bared.
  dim.SquashScale = 1.0f;
  // Closing only deactivates the root, so its contents and the handles to them remain for the next
  // time it is shown.
  dim.Listen(dim.Clicked, [&root] { root.Object().SetActive(false); });
  Image& panel = UiBuild::Add<Image>(root.Object(), name + "Plate", Style::Panel(Style::Navy));
  panel.Box().Anchor({0.5f, 0.5f}).Place({0.0f, 0.0f}, size);
  panel.Look.Border = Color::Hex(0x34467A);
  panel.Look.BorderWidth = 3.0f;
  Button& close = UiBuild::Add<Button>(panel.Object(), "Close" + name + "Button", Style::Key(Style::Red));
  // Anchored to the plate's top right corner and pushed 18 outwards both ways, so the key
  // overhangs the corner.
  close.Box().Anchor({1.0f, 0.0f}).Place({18.0f, -18.0f}, {72.0f, 72.0f});
  close.Look.Radius = 34.0f;
  Icon(close.Object(), "Cross", "\uF156", Color::White(), 44.0f).Box().Position.y = -3.0f;
  close.Listen(close.Clicked, [&root] { root.Object().SetActive(false); });
  return panel.Object();
}

ProfilePanelParts EconomyScreens::ProfilePanel(SceneObject& canvas) {
  ProfilePanelParts parts;
  SceneObject& panel = Modal(canvas, "ProfilePanel", PanelSize);
  parts.Panel = &panel.GetTransform().Parent()->Object();
  Label& title = Style::Text(panel, "ProfileTitle", "PROFILE", 48.0f);
  title.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 22.0f}, {600.0f, 60.0f});
  title.Tint = Style::Yellow;
  LeftColumn(panel, parts);
  AvatarGrid(panel, parts);
  // Hidden once everything is built; a click on the bar's profile card shows it.
  parts.Panel->SetActive(false);
  return parts;
}

}  // namespace Gearvolt
