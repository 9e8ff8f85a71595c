/*
 * Lays out the boot screen's canvas and the separate notification canvas, and hands back handles
 * to the widgets that other code drives. BuildCanvas stacks the logo, the progress area and the
 * corner texts first and the two full-screen dialogs after them, so that a dialog covers the rest.
 * Positions count from the top left with y growing downwards, so items anchored at the bottom have
 * negative offsets. No behaviour is attached here: texts start empty or fixed, and the buttons are
 * returned for the caller to wire.
 */
#include "content/Screens/Boot/BootScreen.h"
#include "content/Screens/Style.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Layout.h"

namespace Gearvolt {
namespace {

constexpr const char* GearGlyph = "\uF493";
constexpr const char* BoltGlyph = "\uF241";

// Sets the icon face that the glyph constants need; in a text face these private-use characters
// have no agreed shape.
Label& Icon(SceneObject& parent, const char* name, const char* glyph, Color tint, float size) {
  Label& icon = Style::Text(parent, name, glyph, size);
  icon.Face = FontFace::Icons;
  icon.Tint = tint;
  return icon;
}

/// A big cog with a bolt struck through it, then the name in heavy type.
void Logo(SceneObject& root) {
  RectTransform& logo = UiBuild::Node(root, "Logo");
  logo.Anchor({0.0f, 0.0f}).Place({44.0f, 104.0f}, {700.0f, 210.0f});
  logo.Pivot = {0.0f, 0.0f};
  Icon(logo.Object(), "LogoGear", GearGlyph, Style::Yellow, 190.0f)
      .Box()
      .Anchor({0.0f, 0.0f})
      .Place({0, 0}, {190, 190});
  Label& bolt = Icon(logo.Object(), "LogoBolt", BoltGlyph, Style::Navy, 96.0f);
  // The offset is (190 - 96) / 2 = 47, which centres the bolt's box in the gear's. Change one size
  // and the offset has to follow.
  bolt.Box().Anchor({0.0f, 0.0f}).Place({47.0f, 47.0f}, {96.0f, 96.0f});
  bolt.OutlineWidth = 0.0f;
  Label& name = Style::Text(logo.Object(), "LogoName", "GEAR<color=#FFC933>VOLT</color>", 120.0f);
  name.Box().Anchor({0.0f, 0.0f}).Place({176.0f, 14.0f}, {520.0f, 140.0f});
  // Keeps the two-coloured name on one line even if the type grows wider than its box.
  name.Wrap = false;
  name.Box().Pivot = {0.0f, 0.0f};
  name.Horizontal = HorizontalAlign::Left;
  name.OutlineWidth = 6.0f;
  name.DropShadow = {0.0f, 8.0f};
  Label& tagline = Style::Text(logo.Object(), "Tagline", "ROBOT ARENA BRAWLERS", 34.0f);
  tagline.Box().Anchor({0.0f, 0.0f}).Place({186.0f, 150.0f}, {430.0f, 44.0f});
  tagline.Box().Pivot = {0.0f, 0.0f};
  tagline.Horizontal = HorizontalAlign::Left;
  tagline.Tint = Color::Hex(0xCFE6FF);
}

/// The status line, the bar under it and the sign-in text at its right end, on a dark band.
void Progress(SceneObject& root, BootScreenWidgets& widgets) {
  Image& band = UiBuild::Add<Image>(root, "BootFooter", Plate{Style::Navy.WithAlpha(0.72f)});
  // The two anchors span the full width, so the size's x of 0 means no width beyond that span, and
  // just the height of 150 is set here.
  band.Box().AnchorMin = {0.0f, 1.0f};
  band.Box().AnchorMax = {1.0f, 1.0f};
  band.Box().Pivot = {0.5f, 1.0f};
  band.Box().Size = {0.0f, 150.0f};
  // Lets the band run to the real edges of the screen, while the texts and the bar stay inside the
  // safe area.
  band.Box().IgnoreSafeArea = true;
  Image& track =
      UiBuild::Add<Image>(root, "ProgressTrack", Plate{Style::Navy.WithAlpha(0.85f), 16.0f, Style::Shadow, 10.0f});
  track.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -56.0f}, {760.0f, 32.0f});
  Image& fill = UiBuild::Add<Image>(track.Object(), "ProgressFill", Plate{Style::Yellow, 12.0f});
  // Leaves 5 of the track visible on each side, so the fill is 750 by 22 inside the 760 by 32
  // track.
  fill.Box().Stretch(5.0f);
  fill.Fill = FillMethod::Horizontal;
  // Starts empty. Progress is shown by raising this amount through the widget handle, not by
  // resizing the box.
  fill.FillAmount = 0.0f;
  widgets.ProgressFill = &fill;
  Label& status = Style::Text(root, "BootStatus", "", 30.0f);
  // Status and info share one row as wide as the track. The status spans -380 to 140 around the
  // centre and the info 140 to 380, so they meet without overlapping and end flush with the 760
  // wide bar.
  status.Box().Anchor({0.5f, 1.0f}).Place({-120.0f, -100.0f}, {520.0f, 44.0f});
  status.Horizontal = HorizontalAlign::Left;
  widgets.StatusText = &status;
  Label& info = Style::Text(root, "BootInfo", "", 30.0f);
  info.Box().Anchor({0.5f, 1.0f}).Place({260.0f, -100.0f}, {240.0f, 44.0f});
  info.Horizontal = HorizontalAlign::Right;
  info.Tint = Style::Yellow;
  widgets._infoTxt = &info;
}

void Corner(SceneObject& root, const std::string& version) {
  Label& tip =
      Style::Text(root, "BootTip", "TIP: release the aim stick to fire, tap it to shoot at the nearest foe", 22.0f);
  tip.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -14.0f}, {900.0f, 30.0f});
  tip.Tint = Color::Hex(0xCFE6FF);
  // The "v" is added here, so the version must come without one.
  Label& number = Style::Text(root, "BootVersion", "v" + version, 22.0f);
  number.Box().Anchor({1.0f, 1.0f}).Place({-20.0f, -14.0f}, {160.0f, 30.0f});
  number.Box().Pivot = {1.0f, 1.0f};
  number.Horizontal = HorizontalAlign::Right;
}

/// A dimmed screen with a centred panel: a coloured title, a message and room for one key.
struct Dialog {
  // References into objects the world owns. The struct just carries them from MakeDialog to the
  // lines that fill the dialog in, and must not outlive those objects.
  Image& Dim;
  Image& Panel;
  Label& Message;
};

// The dim is the parent of the whole dialog, so switching that one object on or off shows or hides
// the panel, its texts and its key together. The object names come from the caller, which keeps
// the two dialogs apart.
Dialog MakeDialog(SceneObject& root, const char* name, const char* title, Color accent, const char* messageName) {
  Image& dim = UiBuild::Add<Image>(root, name, Plate{Color::Hex(0x050814, 0.55f)});
  dim.Box().Stretch();
  dim.Box().IgnoreSafeArea = true;
  Image& panel = UiBuild::Add<Image>(dim.Object(), "Panel", Style::Panel(Style::Navy));
  panel.Box().Place({0.0f, 0.0f}, {640.0f, 330.0f});
  Image& band = UiBuild::Add<Image>(panel.Object(), "Band", Plate{accent, 22.0f});
  band.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 0.0f}, {640.0f, 76.0f});
  Style::Text(band.Object(), "Title", title, 40.0f);
  Label& message = Style::Text(panel.Object(), messageName, "", 28.0f);
  // The box starts 16 below the 76 high band and ends at 202. The key's top is at 330 - 28 - 84 =
  // 218, another 16 down, so a taller message needs a taller panel.
  message.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 92.0f}, {580.0f, 110.0f});
  return {dim, panel, message};
}

/// The key at the foot of a dialog.
Button& DialogKey(Dialog& dialog, const char* name, const char* caption, Color face, float width) {
  Button& key = Style::KeyButton(dialog.Panel.Object(), name, caption, face, width);
  // Place sets the final box, so the width is given again here together with the height of 84.
  key.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -28.0f}, {width, 84.0f});
  return key;
}

}  // namespace

BootScreen::Built BootScreen::BuildCanvas(World& world, const std::string& version) {
  SceneObject& root = world.Create("BootCanvas");
  root.Add<RectTransform>();
  root.Add<Canvas>();
  Built built;
  Logo(root);
  Progress(root, built.Widgets);
  Corner(root, version);

  Dialog trouble = MakeDialog(root, "FailurePanel", "CAN'T START", Style::Red, "FailureMessage");
  trouble.Message.RichText = false;  // a service's error text is shown as it came
  // Handed out still active, unlike the update panel below.
  built.Widgets.FailurePanel = &trouble.Dim.Object();
  built.Widgets.FailureText = &trouble.Message;
  built.Widgets.RetryButton = &DialogKey(trouble, "RetryButton", "RETRY", Style::Green, 260.0f);

  Dialog update = MakeDialog(root, "UpdatePanel", "UPDATE AVAILABLE", Style::Blue, "UpdateMessage");
  update.Message.Text = "A new version of Gearvolt is out.\nUpdate to keep brawling!";
  built.UpdateButton = &DialogKey(update, "UpdateButton", "UPDATE", Style::Yellow, 300.0f);
  // Hidden once it is fully built; the handle below is what turns it on later.
  update.Dim.Object().SetActive(false);
  built.UpdatePanel = &update.Dim.Object();
  return built;
}

SceneObject& BootScreen::BuildBanner(World& world, Handle<Label>& message, Handle<Pulse>& pulse) {
  SceneObject& root = world.Create("NotificationCanvas");
  root.Add<RectTransform>();
  // Above the ad screen's 90, so a notice can still be read while a clip plays.
  root.Add<Canvas>().SortOrder = 100;
  Pulse& banner = UiBuild::Add<Pulse>(root, "Notification");
  banner.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 24.0f}, {360.0f, 68.0f});
  banner.Box().Pivot = {0.5f, 0.0f};
  Image& plate = UiBuild::Add<Image>(banner.Object(), "Plate", Style::Panel(Style::Blue));
  plate.Box().Stretch();
  // The plate takes no touches, so a notice does not block what lies under it.
  plate.Touchable = false;
  Label& text = Style::Text(banner.Object(), "NotificationText", "", 30.0f);
  text.AutoShrink = true;
  // Both handles are outputs: whatever the caller passed in is replaced.
  message = &text;
  pulse = &banner;
  return root;
}

}  // namespace Gearvolt
