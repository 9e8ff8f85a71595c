/*
 * Builds the gallery's flat interface on a single canvas, with sample values in place of live
 * ones. BuildScreen makes the root, and each helper then hangs one group of widgets on it:
 * profile, wallets, keys, cards, touch controls, banner and log. The settings panel is built
 * elsewhere against the given store and only positioned here. Groups do not refer to each other,
 * but their offsets are chosen to fit together, so resizing one may mean moving its neighbours.
 */
#include "content/Scenes/Gallery.h"
#include "content/Screens/SettingsPanel.h"
#include "content/Screens/Style.h"
#include "game/Frontend/Touch/JoystickAreaHandler.h"
#include "platform/Input/OnScreenStick.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Layout.h"
#include "platform/Ui/LogConsole.h"
#include "platform/Ui/Pulse.h"
#include "platform/Ui/ScrollView.h"
#include "platform/Ui/TextField.h"

namespace Gearvolt {
namespace {

// The glyphs passed in are private-use code points, which have a picture only in the icon font, so
// the face must be set along with the text. The label is returned so that a caller can place it.
Label& IconLabel(SceneObject& parent, const char* name, const char* glyph, Color tint, float size) {
  Label& icon = Style::Text(parent, name, glyph, size);
  icon.Face = FontFace::Icons;
  icon.Tint = tint;
  return icon;
}

void Profile(SceneObject& root) {
  Image& profile = UiBuild::Add<Image>(root, "Profile", Style::Panel(Style::Navy));
  profile.Box().Anchor({0.0f, 0.0f}).Place({20.0f, 20.0f}, {300.0f, 80.0f});
  Image& avatar = UiBuild::Add<Image>(profile.Object(), "Avatar", Plate{Style::Green, 14.0f});
  avatar.Box().Anchor({0.0f, 0.5f}).Place({10.0f, 0.0f}, {60.0f, 60.0f});
  IconLabel(avatar.Object(), "AvatarIcon", "\uF032", Style::Navy, 44.0f);
  Label& name = Style::Text(profile.Object(), "PlayerName", "Zoë_99", 30.0f);
  name.RichText = false;  // a player's name is shown as typed
  name.Face = FontFace::Names;
  name.Horizontal = HorizontalAlign::Left;
  // The avatar takes 10 to 70 across, and the name runs from 84 to 84 + 206 = 290, leaving the
  // same margin of 10 inside the 300 wide plate.
  name.Box().Anchor({0.0f, 0.5f}).Place({84.0f, 0.0f}, {206.0f, 60.0f});
}

/// A wallet plate: an icon and an amount.
void Wallet(SceneObject& root, const char* name, const char* glyph, Color tint, const char* amount, float x) {
  // The label carries the given name and its plate the same name with a suffix, as in "GemLabel"
  // inside "GemLabelPanel". The amount is shown as passed, so any thousands separator must already
  // be in the text.
  Image& plate = UiBuild::Add<Image>(root, std::string(name) + "Panel", Style::Panel(Style::Navy));
  plate.Box().Anchor({1.0f, 0.0f}).Place({x, 20.0f}, {200.0f, 72.0f});
  IconLabel(plate.Object(), "Icon", glyph, tint, 42.0f).Box().Anchor({0.0f, 0.5f}).Place({12.0f, 0.0f}, {50, 60});
  Label& value = Style::Text(plate.Object(), name, amount, 32.0f);
  value.Horizontal = HorizontalAlign::Right;
  value.Box().Anchor({1.0f, 0.5f}).Place({-16.0f, 0.0f}, {126.0f, 60.0f});
}

void Keys(SceneObject& root) {
  RectTransform& column = UiBuild::Node(root, "Keys");
  // The height starts at zero because the list fits itself to its content: keys of 96, 84 and 84,
  // a field of 72 and three gaps of 12 come to 372.
  column.Anchor({0.0f, 0.0f}).Place({20.0f, 118.0f}, {300.0f, 0.0f});
  auto& list = column.Object().Add<ListLayout>();
  list.Spacing = 12.0f;
  list.FitContent = true;
  list.StretchCross = true;
  Style::KeyButton(column.Object(), "BattleButton", "BATTLE", Style::Yellow, 300.0f).Box().Size.y = 96.0f;
  const std::pair<const char*, Color> pairs[2][2] = {{{"OK", Style::Green}, {"QUIT", Style::Red}},
                                                     {{"SHOP", Style::Violet}, {"LOCKED", Style::Blue}}};
  // Two keys of 144 and the gap of 12 fill the 300 of the column exactly, so a change to one of
  // these widths needs a change to the others.
  for (int row = 0; row < 2; ++row) {
    RectTransform& line = UiBuild::Node(column.Object(), row == 0 ? "KeyRow1" : "KeyRow2");
    line.Size.y = 84.0f;
    auto& flow = line.Object().Add<ListLayout>();
    flow.Direction = Flow::Horizontal;
    flow.Spacing = 12.0f;
    for (const auto& [text, face] : pairs[row]) {
      Button& key = Style::KeyButton(line.Object(), std::string(text) + "Button", text, face, 144.0f);
      // Making one side a std::string compares the characters; two plain C strings would compare
      // addresses.
      key.Interactable = text != std::string("LOCKED");
    }
  }
  TextField& field = UiBuild::Add<TextField>(column.Object(), "NameField");
  field.Box().Size = {300.0f, 72.0f};
  field.Placeholder = "Your name";
}

void Cards(SceneObject& root) {
  ScrollView& scroll = UiBuild::Add<ScrollView>(root, "CardScroll");
  scroll.Box().Anchor({0.0f, 1.0f}).Place({340.0f, -20.0f}, {380.0f, 150.0f});
  scroll.Box().Pivot = {0.0f, 1.0f};
  scroll.Vertical = false;
  RectTransform& content = UiBuild::Node(scroll.Object(), "Content");
  // The width starts at zero and grows with the cards. Six of 132 and five gaps of 14 make 862
  // before padding, far more than the 380 of the view, which is what gives the strip something to
  // scroll.
  content.Size = {0.0f, 150.0f};
  auto& list = content.Object().Add<ListLayout>();
  list.Direction = Flow::Horizontal;
  list.Spacing = 14.0f;
  list.FitContent = true;
  list.Inner = {4.0f, 4.0f, 4.0f, 12.0f};
  scroll.Content = content;
  const char* items[] = {"Cannon", "Minigun", "Missiles", "Lightning", "Baseball", "Boxer"};
  const Color tints[] = {Style::Yellow, Style::Blue, Style::Red, Style::Violet, Style::Green, Style::Yellow};
  // The names and tints are matched by index and the count is written out, so a new card needs an
  // entry in both arrays and a higher bound here.
  for (int i = 0; i < 6; ++i) {
    Button& card =
        UiBuild::Add<Button>(content.Object(), std::string("Weapon_") + items[i], Style::Key(Style::NavyLight));
    card.Box().Size = {132.0f, 130.0f};
    Image& badge = UiBuild::Add<Image>(card.Object(), "Badge", Plate{tints[i], 12.0f});
    badge.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 12.0f}, {64.0f, 54.0f});
    Label& label = Style::Text(card.Object(), "Name", items[i], 24.0f);
    label.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -14.0f}, {120.0f, 34.0f});
    // The text box is 120 wide inside a card of 132, so a longer name shrinks to fit and does not
    // spill over the edge.
    label.AutoShrink = true;
  }
}

void Controls(SceneObject& root) {
  OnScreenStick& move = UiBuild::Add<OnScreenStick>(root, "MoveStick");
  move.Box().Anchor({0.0f, 1.0f}).Place({0.0f, 0.0f}, {330.0f, 240.0f});
  move.Box().Pivot = {0.0f, 1.0f};
  move.Rest = {0.5f, 0.58f};
  move.Radius = 74.0f;
  // The handler sits on the stick's own object and is given that stick, so the two share one touch
  // area and one lifetime.
  move.Object().Add<JoystickAreaHandler>({._joystick = move, ._handleScaleTime = 0.12f, ._handleScaleValue = 1.1f});

  OnScreenStick& aim = UiBuild::Add<OnScreenStick>(root, "AimStick");
  aim.Mode = StickMode::Fixed;
  aim.Box().Anchor({0.0f, 1.0f}).Place({545.0f, -175.0f}, {170.0f, 170.0f});
  aim.Radius = 62.0f;
  aim.Ring = Style::Red.WithAlpha(0.5f);

  OnScreenButton& ulti = UiBuild::Add<OnScreenButton>(root, "UltiControl");
  ulti.Box().Anchor({0.0f, 1.0f}).Place({420.0f, -200.0f}, {104.0f, 104.0f});
  ulti.Face = Style::Navy.WithAlpha(0.85f);
  Image& charge = UiBuild::Add<Image>(ulti.Object(), "Charge", Plate{Style::Violet});
  charge.Box().Stretch(4.0f);
  charge.Fill = FillMethod::Radial;
  // A radial fill of 0.65 draws 0.65 * 360 = 234 degrees of the ring.
  charge.FillAmount = 0.65f;
  charge.RingWidth = 10.0f;
  // The ring lies over nearly the whole button, so it must let touches through to the control
  // below.
  charge.Touchable = false;
  IconLabel(ulti.Object(), "UltiIcon", "\uF241", Color::White(), 50.0f);

  OnScreenButton& item = UiBuild::Add<OnScreenButton>(root, "EquipmentButton");
  item.Box().Anchor({0.0f, 1.0f}).Place({340.0f, -185.0f}, {84.0f, 84.0f});
  item.Face = Style::Navy.WithAlpha(0.85f);
  IconLabel(item.Object(), "EquipmentIcon", "\uF498", Style::Blue, 42.0f);
}

void Banner(SceneObject& root) {
  Pulse& pulse = UiBuild::Add<Pulse>(root, "Notification");
  pulse.Box().Anchor({0.0f, 0.0f}).Place({370.0f, 20.0f}, {320.0f, 64.0f});
  pulse.Box().Pivot = {0.0f, 0.0f};
  Image& plate = UiBuild::Add<Image>(pulse.Object(), "Plate", Style::Panel(Style::Blue));
  plate.Box().Stretch();
  plate.Touchable = false;
  Style::Text(pulse.Object(), "Message", "", 30.0f).AutoShrink = true;
  // Shown last, when the plate and the message label already hang under the pulse.
  pulse.Show("Welcome to the yard!");
}

/// The developer's view of the log, as a strip under the settings.
void Console(SceneObject& root) {
  LogConsole& console = UiBuild::Add<LogConsole>(root, "LogConsole");
  console.Box().Anchor({1.0f, 1.0f}).Place({-20.0f, -14.0f}, {520.0f, 72.0f});
  console.Box().Pivot = {1.0f, 1.0f};
  console.FontSize = 22.0f;
  console.Touchable = false;
  // Logged after the console is added, so that there is a console in the scene when the line is
  // written.
  Log::Info("Gallery: every piece of the kit, lit and drawn");
}

}  // namespace

void Gallery::BuildScreen(World& world, KeyValueStore& store) {
  SceneObject& root = world.Create("GalleryCanvas");
  root.Add<RectTransform>();
  root.Add<Canvas>();
  Profile(root);
  Wallet(root, "GemLabel", "\uF1C8", Style::Violet, "320", -236.0f);
  Wallet(root, "CoinLabel", "\uF1B3", Style::Yellow, "12,480", -20.0f);
  Keys(root);
  Cards(root);
  Controls(root);
  Banner(root);
  Console(root);
  Image& panel = SettingsPanel::Build(root, store);
  // The wallets end at 20 + 72 = 92, so a top of 112 leaves a gap of 20 below them. The width
  // matches the log strip's 520.
  panel.Box().Anchor({1.0f, 0.0f}).Place({-20.0f, 112.0f}, {520.0f, 0.0f});
  panel.Box().Pivot = {1.0f, 0.0f};
}

}  // namespace Gearvolt
