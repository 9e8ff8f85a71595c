/*
 * Builds a fixed sample screen out of the interface's widgets. Small helpers make labels, buttons
 * and rows, larger ones fill an area each, and Build calls those in turn. The corners, centre
 * panel, controls and banner hang under one root canvas, while the backdrop and the texts over a
 * robot are world objects with canvases of their own. Sizes and offsets are in canvas units, and
 * the values shown are constants with no handlers attached.
 */
#include "platform/Ui/UiDemo.h"

#include "platform/Input/OnScreenStick.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Label.h"
#include "platform/Ui/Layout.h"
#include "platform/Ui/LogConsole.h"
#include "platform/Ui/Pulse.h"
#include "platform/Ui/ScrollView.h"
#include "platform/Ui/Slider.h"
#include "platform/Ui/TextField.h"

namespace Gearvolt {
namespace {

const Color Navy = Color::Hex(0x16213E), NavyLight = Color::Hex(0x22305A), Yellow = Color::Hex(0xFFC933),
            Green = Color::Hex(0x3DDC84), Red = Color::Hex(0xFF4D5E), Blue = Color::Hex(0x3FA9FF),
            Violet = Color::Hex(0xB66DFF), Shadow = Color::Hex(0x050814, 0.45f);

Plate Panel(Color face) { return {face, 22.0f, Shadow, 16.0f, {0.0f, 8.0f}}; }
// Differs from Panel by a darker band, the face colour scaled by 0.62 and 8 units high;
// KeyButton's label offsets depend on that 8.
Plate Key(Color face) { return {face, 18.0f, Shadow, 10.0f, {0.0f, 6.0f}, face.Scaled(0.62f), 8.0f}; }

// The label starts out filling its parent. Callers that want another rectangle change the box on
// the returned reference, which must happen after this call because Stretch is applied here.
Label& Text(SceneObject& parent, std::string name, std::string text, float size) {
  Label& label = UiBuild::Add<Label>(parent, std::move(name), std::move(text));
  label.FontSize = size;
  label.Box().Stretch();
  return label;
}

Button& KeyButton(SceneObject& parent, std::string name, std::string text, Color face, float width) {
  Button& button = UiBuild::Add<Button>(parent, std::move(name), Key(face));
  button.Box().Size = {width, 84.0f};
  Label& label = Text(button.Object(), "Label", std::move(text), 30.0f);
  // On a stretched box Size is added to the parent's size, so negative values are margins. A
  // button of 142 by 84 gives a label of 126 by 76; moved up by 4 around a centred pivot it covers
  // heights 0 to 76 and leaves the lower 8 free.
  label.Box().Size = {-16.0f, -8.0f};  // centred on the face, above the lip
  label.Box().Position.y = -4.0f;
  label.AutoShrink = true;
  return button;
}

// Returns the row's object rather than its rectangle, so that the caller can add the control
// straight after the caption. Only the height is set here; the width is left to the list the row
// is placed in.
SceneObject& Row(SceneObject& parent, std::string name, std::string caption) {
  RectTransform& row = UiBuild::Node(parent, std::move(name));
  row.Size.y = 72.0f;
  auto& list = row.Object().Add<ListLayout>();
  list.Direction = Flow::Horizontal;
  list.Spacing = 16.0f;
  Label& label = Text(row.Object(), "Caption", std::move(caption), 28.0f);
  label.Box().Size = {190.0f, 72.0f};
  label.Horizontal = HorizontalAlign::Left;
  return row.Object();
}

void Settings(SceneObject& panel) {
  Slider& music = UiBuild::Add<Slider>(Row(panel, "MusicRow", "Music"), "MusicSlider");
  music.Box().Size = {330.0f, 72.0f};
  music.SetValueWithoutNotify(0.7f);
  Toggle& vibration = UiBuild::Add<Toggle>(Row(panel, "VibrationRow", "Vibration"), "VibrationToggle");
  vibration.Box().Size = {120.0f, 72.0f};
  vibration.SetOnWithoutNotify(true);
  TextField& name = UiBuild::Add<TextField>(Row(panel, "NameRow", "Name"), "NameField");
  name.Box().Size = {330.0f, 72.0f};
  name.Placeholder = "Your name";
  // The tags are part of the sample: Corners gives the same string to a label with RichText off,
  // where they have to appear as typed.
  name.Text = "<b>Bob</b>";
}

void Cards(SceneObject& panel) {
  ScrollView& scroll = UiBuild::Add<ScrollView>(panel, "CardScroll");
  scroll.Box().Size.y = 150.0f;
  scroll.Vertical = false;
  RectTransform& content = UiBuild::Node(scroll.Object(), "Content");
  // The zero width is only a start. FitContent makes LayoutNode replace it with the size the list
  // reports for its cards.
  content.Size = {0.0f, 150.0f};
  auto& list = content.Object().Add<ListLayout>();
  list.Direction = Flow::Horizontal;
  list.Spacing = 14.0f;
  list.FitContent = true;
  list.Inner = {4.0f, 4.0f, 4.0f, 12.0f};
  scroll.Content = content;
  const char* items[] = {"Cannon", "Minigun", "Rocket", "Tesla", "Bat", "Glove"};
  const Color tints[] = {Yellow, Blue, Red, Violet, Green, Yellow};
  // The bound, the names and the tints must change together, as one index reads both arrays. Six
  // cards of 132 and five gaps of 14 take 862 units, more than the 580 of the whole panel, so the
  // row has something to scroll.
  for (int i = 0; i < 6; ++i) {
    Button& card = UiBuild::Add<Button>(content.Object(), std::string("Weapon_") + items[i], Key(NavyLight));
    card.Box().Size = {132.0f, 130.0f};
    Image& badge = UiBuild::Add<Image>(card.Object(), "Badge", Plate{tints[i], 12.0f});
    badge.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 12.0f}, {64.0f, 54.0f});
    Label& label = Text(card.Object(), "Name", items[i], 24.0f);
    label.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -14.0f}, {120.0f, 34.0f});
    label.AutoShrink = true;
  }
}

void Buttons(SceneObject& panel) {
  RectTransform& row = UiBuild::Node(panel, "ButtonRow");
  row.Size.y = 84.0f;
  auto& list = row.Object().Add<ListLayout>();
  list.Direction = Flow::Horizontal;
  list.Spacing = 14.0f;
  KeyButton(row.Object(), "BattleButton", "BATTLE", Yellow, 142.0f);
  KeyButton(row.Object(), "ConfirmButton", "OK", Green, 116.0f);
  KeyButton(row.Object(), "ResetButton", "RESET", Red, 116.0f);
  // The four buttons and three gaps add up to 142 + 3 * 116 + 3 * 14 = 532, which is 48 less than
  // the panel's width. A wider button has to take its space from the others.
  KeyButton(row.Object(), "LockedButton", "LOCKED", Blue, 116.0f).Interactable = false;
}

void CentrePanel(SceneObject& root) {
  Image& panel = UiBuild::Add<Image>(root, "SettingsPanel", Panel(Navy));
  // The height of 0 is filled in by FitContent during layout, so adding a row below needs no new
  // number here.
  panel.Box().Anchor({0.5f, 0.5f}).Place({-10.0f, 30.0f}, {580.0f, 0.0f});
  auto& list = panel.Object().Add<ListLayout>();
  list.Inner = {24.0f, 18.0f, 24.0f, 24.0f};
  list.Spacing = 12.0f;
  list.StretchCross = true;
  list.FitContent = true;
  Label& title = Text(panel.Object(), "TitleLabel", "SETTINGS", 44.0f);
  title.Box().Size.y = 56.0f;
  // The order of these calls is the order of the children, and with it the order of the sections
  // in the panel.
  Settings(panel.Object());
  Cards(panel.Object());
  Buttons(panel.Object());
}

void Corners(SceneObject& root) {
  Image& profile = UiBuild::Add<Image>(root, "Profile", Panel(Navy));
  profile.Box().Anchor({0.0f, 0.0f}).Place({20.0f, 20.0f}, {290.0f, 76.0f});
  Image& avatar = UiBuild::Add<Image>(profile.Object(), "Avatar", Plate{Green, 30.0f});
  avatar.Box().Anchor({0.0f, 0.5f}).Place({10.0f, 0.0f}, {60.0f, 60.0f});
  Label& name = Text(profile.Object(), "PlayerName", "<b>Bob</b>", 28.0f);
  name.RichText = false;  // a player's name is shown as typed
  name.Box().Anchor({0.0f, 0.5f}).Place({84.0f, 0.0f}, {196.0f, 60.0f});
  name.Horizontal = HorizontalAlign::Left;
  name.Face = FontFace::Names;

  Image& coins = UiBuild::Add<Image>(root, "Coins", Panel(Navy));
  // Offsets are measured from the anchor with y growing downwards, so a right or bottom anchor
  // needs negative values to move inwards.
  coins.Box().Anchor({1.0f, 0.0f}).Place({-20.0f, 20.0f}, {210.0f, 76.0f});
  Label& icon = Text(coins.Object(), "CoinIcon", "\uF1B3", 44.0f);
  // The icon's code point lies in Unicode's private use area, where only the font gives it a
  // meaning, so the face has to be switched from the default.
  icon.Face = FontFace::Icons;
  icon.Tint = Yellow;
  icon.Box().Anchor({0.0f, 0.5f}).Place({14.0f, 0.0f}, {50.0f, 60.0f});
  Label& amount = Text(coins.Object(), "CoinLabel", "12,480", 32.0f);
  amount.Box().Anchor({1.0f, 0.5f}).Place({-16.0f, 0.0f}, {130.0f, 60.0f});
  amount.Horizontal = HorizontalAlign::Right;

  LogConsole& console = UiBuild::Add<LogConsole>(root, "LogConsole");
  // 112 is the profile's offset of 20, its height of 76 and a gap of 16; a taller profile has to
  // push the console down.
  console.Box().Anchor({0.0f, 0.0f}).Place({20.0f, 112.0f}, {290.0f, 170.0f});
}

void Controls(SceneObject& root) {
  OnScreenStick& move = UiBuild::Add<OnScreenStick>(root, "MoveStick");
  move.Box().Anchor({0.0f, 1.0f}).Place({0.0f, 0.0f}, {330.0f, 330.0f});
  move.Rest = {0.45f, 0.6f};
  move.Radius = 80.0f;
  OnScreenStick& aim = UiBuild::Add<OnScreenStick>(root, "AimStick");
  aim.Mode = StickMode::Fixed;
  aim.Box().Anchor({1.0f, 1.0f}).Place({-40.0f, -40.0f}, {190.0f, 190.0f});
  aim.Radius = 70.0f;
  aim.Ring = Red.WithAlpha(0.5f);

  OnScreenButton& ulti = UiBuild::Add<OnScreenButton>(root, "UltiControl");
  // The aim stick reaches 40 + 190 = 230 units in from the right and bottom edges. This button
  // starts 250 up and the equipment button 250 in, so both clear it by 20.
  ulti.Box().Anchor({1.0f, 1.0f}).Place({-80.0f, -250.0f}, {110.0f, 110.0f});
  ulti.Face = Navy.WithAlpha(0.85f);
  Image& charge = UiBuild::Add<Image>(ulti.Object(), "Charge", Plate{Violet});
  charge.Box().Stretch(4.0f);
  charge.Fill = FillMethod::Radial;
  charge.FillAmount = 0.65f;
  charge.RingWidth = 10.0f;
  // The ring is a child that covers nearly the whole button, so it must not take the touches meant
  // for the button.
  charge.Touchable = false;
  Label& bolt = Text(ulti.Object(), "UltiIcon", "\uF241", 52.0f);
  bolt.Face = FontFace::Icons;

  OnScreenButton& item = UiBuild::Add<OnScreenButton>(root, "EquipmentButton");
  item.Box().Anchor({1.0f, 1.0f}).Place({-250.0f, -60.0f}, {84.0f, 84.0f});
  item.Face = Navy.WithAlpha(0.85f);
  Label& shield = Text(item.Object(), "EquipmentIcon", "\uF498", 42.0f);
  shield.Face = FontFace::Icons;
  shield.Tint = Blue;
}

void Banner(SceneObject& root) {
  Pulse& pulse = UiBuild::Add<Pulse>(root, "Notification");
  pulse.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 26.0f}, {440.0f, 76.0f});
  Image& plate = UiBuild::Add<Image>(pulse.Object(), "Plate", Panel(Red));
  plate.Box().Stretch();
  plate.Touchable = false;
  // Added after the plate because children are painted in order; the other way round the plate
  // would hide the message.
  Label& text = Text(pulse.Object(), "Message", "", 36.0f);
  text.AutoShrink = true;
}

/// Stands in for the arena behind the interface: the farthest world canvas, covering all.
void Backdrop(World& world) {
  SceneObject& backdrop = world.Create("Backdrop");
  backdrop.Add<RectTransform>().Size = {8000.0f, 8000.0f};
  Canvas& canvas = backdrop.Add<Canvas>();
  canvas.Mode = CanvasMode::World;
  // Ignores the position and reports a huge depth. Layout sorts world canvases from far to near,
  // so this one is painted before the others.
  canvas.Project = [](Vector3) -> std::optional<Vector3> { return Vector3(0.0f, 0.0f, 1e6f); };
  Image& floor = backdrop.Add<Image>(Plate{Color::Hex(0x3A5C9E)});
  floor.Touchable = false;
}

/// What floats over a robot: name, health and a number, on world canvases of their own.
void WorldTexts(World& world) {
  auto project = [](Vector3 at) -> std::optional<Vector3> {
    // One world unit is 50 pixels and y is flipped, as world y grows upwards. The nameplate at
    // (-8.6, 0.4, 10) lands on (210, 380), the damage number at (-10, 1.4, 9) on (140, 330). With
    // depths of 10 and 9 the number is painted over the nameplate.
    return Vector3(640.0f + at.x * 50.0f, 400.0f - at.y * 50.0f, at.z);
  };
  SceneObject& plate = world.Create("Nameplate");
  plate.GetTransform().SetPosition({-8.6f, 0.4f, 10.0f});
  plate.Add<RectTransform>().Size = {170.0f, 64.0f};
  Canvas& canvas = plate.Add<Canvas>();
  canvas.Mode = CanvasMode::World;
  canvas.Project = project;
  Label& name = Text(plate, "NameLabel", "Zoë_99", 24.0f);
  name.Face = FontFace::Names;
  name.RichText = false;
  name.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 0.0f}, {170.0f, 30.0f});
  Slider& health = UiBuild::Add<Slider>(plate, "HealthBar");
  health.ShowKnob = false;
  health.Fill = Green;
  health.Track = Plate{Color::Hex(0x0B1024, 0.85f), 999.0f};
  health.SetValueWithoutNotify(0.72f);
  health.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -8.0f}, {150.0f, 18.0f});

  SceneObject& hit = world.Create("DamageNumber");
  hit.GetTransform().SetPosition({-10.0f, 1.4f, 9.0f});
  hit.Add<RectTransform>().Size = {120.0f, 50.0f};
  Canvas& number = hit.Add<Canvas>();
  number.Mode = CanvasMode::World;
  number.Project = project;
  Label& amount = Text(hit, "Damage", "<b>-120</b>", 40.0f);
  amount.Tint = Red;
}

}  // namespace

SceneObject& UiDemo::Build(World& world) {
  SceneObject& root = world.Create("DemoCanvas");
  // Needed as well as the canvas: UiSystem::Layout passes over a canvas whose object has no
  // RectTransform.
  root.Add<RectTransform>();
  root.Add<Canvas>();
  Backdrop(world);
  Corners(root);
  CentrePanel(root);
  Controls(root);
  // Last of the root's children, so that the banner is painted over the panel and the corners.
  Banner(root);
  // These objects and the backdrop are not children of the returned root, so whoever removes the
  // root has to remove them separately.
  WorldTexts(world);
  return root;
}

}  // namespace Gearvolt
