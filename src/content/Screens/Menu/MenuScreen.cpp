/*
 * Builds the main menu's controls under one canvas object and returns pointers to the parts that
 * the caller wires up. BuildScreen creates the canvas, then calls small builders for the left
 * column, battle key, developer corner, coin warning, settings and video key. Positions are
 * offsets from an anchor point, with y running down. The builders keep no state of their own:
 * behaviour comes from the components they add and from click callbacks. Later children lie over
 * earlier ones, so the order of the calls matters. services.Store must be set, while an empty
 * video address or link opener just leaves out the video key.
 */
#include <fmt/format.h>

#include "content/Screens/Menu/MenuParts.h"
#include "content/Screens/SettingsPanel.h"
#include "content/Screens/Style.h"
#include "game/Frontend/Menu/MainMenu_UIManager.h"
#include "game/Frontend/Menu/SceneNavigation.h"
#include "game/Frontend/Testing/DeveloperMode.h"
#include "game/Frontend/Widgets/HideDuringMatch.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Layout.h"
#include "platform/Ui/LogConsole.h"

namespace Gearvolt {
namespace {

// Material Design icons.
constexpr const char* IconSettings = "\uF493";
constexpr const char* IconLock = "\uF33E";
constexpr const char* IconClose = "\uF156";
constexpr const char* IconSword = "\uF4E5";
constexpr const char* IconBug = "\uF0E4";
constexpr const char* IconPlay = "\uF40A";

// The glyphs are code points of the icon font, so Face has to change from the text label's
// default. The label still fills its parent, as Style::Text made it, which is why some callers
// just nudge Position.y while others place it in a box.
Label& Icon(SceneObject& parent, const char* name, const char* glyph, float size, Color tint = Color::White()) {
  Label& icon = Style::Text(parent, name, glyph, size);
  icon.Face = FontFace::Icons;
  icon.Tint = tint;
  return icon;
}

/// A round-cornered key for a screen that opens in a later version: shown, locked, not tappable.
void LockedKey(SceneObject& column, const char* name, const char* caption, const char* glyph, Color face) {
  Button& key = UiBuild::Add<Button>(column, name, Style::Key(face));
  key.Box().Size = {132.0f, 104.0f};
  key.Interactable = false;
  // A shade of the key's own face, so that locked keys still differ by colour.
  key.DisabledFace = face.Shade(0.55f);
  Label& icon = Icon(key.Object(), "Icon", glyph, 46.0f, Color::White().WithAlpha(0.7f));
  icon.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 8.0f}, {100.0f, 54.0f});
  Label& text = Style::Text(key.Object(), "Caption", caption, 22.0f);
  text.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -14.0f}, {124.0f, 30.0f});
  text.Tint = Color::White().WithAlpha(0.8f);
  Image& lock = UiBuild::Add<Image>(key.Object(), "Lock", Plate{Style::Navy, 14.0f, Style::Shadow, 6.0f});
  lock.Box().Anchor({1.0f, 0.0f}).Place({-4.0f, 4.0f}, {34.0f, 34.0f});
  lock.Touchable = false;
  Icon(lock.Object(), "LockIcon", IconLock, 22.0f, Style::Yellow);
}

void LeftColumn(SceneObject& home) {
  RectTransform& column = UiBuild::Node(home, "MenuColumn");
  // The height starts at 0 and FitContent grows it: four keys of 104 and three gaps of 14 make
  // 458, so the column runs from y 136 to 594. A fifth key would add 118.
  column.Anchor({0.0f, 0.0f}).Place({24.0f, 136.0f}, {132.0f, 0.0f});
  column.Pivot = {0.0f, 0.0f};
  auto& list = column.Object().Add<ListLayout>();
  list.Spacing = 14.0f;
  list.FitContent = true;
  // The hangar, shop, quests and wheel come with their screens.
  LockedKey(column.Object(), "HangarButton", "HANGAR", "\uF20F", Style::Blue);
  LockedKey(column.Object(), "ShopButton", "SHOP", "\uF110", Style::Violet);
  LockedKey(column.Object(), "QuestsButton", "QUESTS", "\uF14C", Style::Green);
  LockedKey(column.Object(), "WheelButton", "WHEEL", "\uF12B", Style::Red);
}

Button& BattleKey(SceneObject& home) {
  Button& battle = UiBuild::Add<Button>(home, "BattleButton", Style::Key(Style::Yellow));
  battle.Box().Anchor({1.0f, 1.0f}).Place({-28.0f, -28.0f}, {330.0f, 132.0f});
  // With the pivot in the same corner as the anchor, -28 is the gap between the key's own bottom
  // right corner and the screen's edges.
  battle.Box().Pivot = {1.0f, 1.0f};
  // This key is larger than the others, so it overrides the radius and lip that Style::Key gives.
  // The icon and the label sit 6 units above the middle to stay on the face, clear of the deeper
  // lip.
  battle.Look.Radius = 26.0f;
  battle.Look.LipHeight = 10.0f;
  Icon(battle.Object(), "Icon", IconSword, 64.0f).Box().Anchor({0.0f, 0.5f}).Place({30.0f, -6.0f}, {80.0f, 80.0f});
  Label& text = Style::Text(battle.Object(), "Label", "BATTLE", 60.0f);
  text.Box().Anchor({0.0f, 0.5f}).Place({104.0f, -6.0f}, {210.0f, 90.0f});
  text.AutoShrink = true;
  text.Outline = Color::Hex(0x6B4200);
  text.OutlineWidth = 3.5f;
  return battle;
}

/// The settings key at the far top right, and the panel it opens over a dimmed menu.
void SettingsCorner(SceneObject& root, KeyValueStore& store) {
  Button& key = UiBuild::Add<Button>(root, "SettingsButton", Style::Key(Style::NavyLight));
  key.Box().Anchor({1.0f, 0.0f}).Place({-24.0f, 16.0f}, {88.0f, 80.0f});
  key.Box().Pivot = {1.0f, 0.0f};
  Icon(key.Object(), "Icon", IconSettings, 46.0f).Box().Position.y = -4.0f;
  Image& overlay = UiBuild::Add<Image>(root, "SettingsOverlay", Plate{Color::Hex(0x050814, 0.6f)});
  overlay.Box().Stretch();
  // The dimming has to reach the real screen edges, while the panel and its keys are laid out
  // inside.
  overlay.Box().IgnoreSafeArea = true;
  Image& panel = SettingsPanel::Build(overlay.Object(), store);
  // The height is left at 0 because the panel's own list layout fits it to its rows. The top pivot
  // makes it grow downwards from y 100.
  panel.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 100.0f}, {560.0f, 0.0f});
  panel.Box().Pivot = {0.5f, 0.0f};
  Button& close = UiBuild::Add<Button>(overlay.Object(), "SettingsClose", Style::Key(Style::Red));
  // The panel reaches 280 units right of the centre. With its pivot on the right, this key covers
  // 228 to 300 and starts at y 84, so it overhangs the panel's corner by 20 units sideways and 16
  // upwards. Change it together with the panel's place and width.
  close.Box().Anchor({0.5f, 0.0f}).Place({300.0f, 84.0f}, {72.0f, 72.0f});
  close.Box().Pivot = {1.0f, 0.0f};
  Icon(close.Object(), "Icon", IconClose, 40.0f).Box().Position.y = -4.0f;
  // The panel is built once and kept; opening and closing just switch the overlay, so the controls
  // keep their state in between.
  overlay.Object().SetActive(false);

  // The callbacks hold a plain pointer, which stays good because the overlay and both keys hang
  // under the same root.
  SceneObject* shown = &overlay.Object();
  key.Clicked.Add(shown, 1, [shown] { shown->SetActive(true); });
  close.Clicked.Add(shown, 1, [shown] { shown->SetActive(false); });
}

/// The key beside the settings that opens the game's video page; without an address set, none.
void VideoKey(SceneObject& root, const GameServices& services) {
  if (services.Links.Video.empty() || !services.OpenLink) return;
  Button& key = UiBuild::Add<Button>(root, "VideoButton", Style::Key(Style::Red));
  // The settings key takes 24 to 112 units from the right edge, so starting at 124 leaves a gap of
  // 12. Move both keys together.
  key.Box().Anchor({1.0f, 0.0f}).Place({-124.0f, 16.0f}, {88.0f, 80.0f});
  key.Box().Pivot = {1.0f, 0.0f};
  Icon(key.Object(), "Icon", IconPlay, 52.0f).Box().Position.y = -4.0f;
  YoutubeButtonHandler& video = key.Object().Add<YoutubeButtonHandler>(services.Links.Video, services.OpenLink);
  // The callback holds a handle and tests it, so a click after the component is gone does nothing.
  key.Listen(key.Clicked, [handle = Handle<YoutubeButtonHandler>(&video)] {
    if (handle) handle->OpenYouTubeVideo();
  });
}

/// The version in the bottom corner, which is also the developer's secret key, its badge and
/// the log console that developer mode shows. They share one node, which screens that cover the
/// corner hide without touching what developer mode shows inside it.
void DeveloperCorner(SceneObject& canvas, const GameServices& services) {
  RectTransform& corner = UiBuild::Node(canvas, "DeveloperCorner");
  // Filling the canvas lets the anchors inside this node still mean the screen's corners.
  corner.Stretch();
  SceneObject& root = corner.Object();
  Button& secret = UiBuild::Add<Button>(root, "DeveloperButton", Plate{Color::Clear()});
  secret.Box().Anchor({0.0f, 1.0f}).Place({24.0f, -10.0f}, {150.0f, 44.0f});
  secret.Box().Pivot = {0.0f, 1.0f};
  // A press scale of 1 keeps the version text still, so tapping it gives no hint that it is a key.
  secret.SquashScale = 1.0f;
  Label& version = Style::Text(secret.Object(), "Version", fmt::format("v{}", services.AppVersion), 22.0f);
  version.Horizontal = HorizontalAlign::Left;
  version.Tint = Color::White().WithAlpha(0.75f);

  Image& badge = UiBuild::Add<Image>(root, "DeveloperBadge", Style::Key(Style::Violet));
  badge.Box().Anchor({0.0f, 1.0f}).Place({24.0f, -14.0f}, {150.0f, 40.0f});
  badge.Box().Pivot = {0.0f, 1.0f};
  // The badge covers the same 150 units as the secret key and lies above it. If it took touches,
  // the key underneath could not be tapped while the badge shows.
  badge.Touchable = false;
  Icon(badge.Object(), "Icon", IconBug, 26.0f).Box().Anchor({0.0f, 0.5f}).Place({22.0f, -3.0f}, {30.0f, 30.0f});
  Style::Text(badge.Object(), "Label", "DEV MODE", 22.0f)
      .Box()
      .Anchor({0.0f, 0.5f})
      .Place({92.0f, -3.0f}, {110.0f, 30.0f});
  badge.Object().SetActive(false);

  LogConsole& console = UiBuild::Add<LogConsole>(root, "LogConsole");
  // The badge ends at 24 + 150 = 174, so the console starts 12 units to its right.
  console.Box().Anchor({0.0f, 1.0f}).Place({186.0f, -14.0f}, {560.0f, 96.0f});
  console.Box().Pivot = {0.0f, 1.0f};
  console.Touchable = false;

  KeyValueStore& store = *services.Store;
  // Both components go on the canvas and not on the corner node, so hiding the corner does not
  // switch them off. The badge and the console must exist by now, since they are passed in.
  canvas.Add<DeveloperMode>(store, DeveloperModeParts{badge.Object(), secret, 7, MenuParts::Wallet()});
  canvas.Add<DevModeChecker>(store, console.Object());
}

/// "Not enough coins", dropped in under the counters when a purchase fails.
CanvasGroup& CoinWarning(SceneObject& root) {
  Image& toast = UiBuild::Add<Image>(root, "NotEnoughCoins", Style::Panel(Style::Red));
  toast.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 128.0f}, {420.0f, 72.0f});
  toast.Box().Pivot = {0.5f, 0.0f};
  toast.Touchable = false;
  Style::Text(toast.Object(), "Label", "NOT ENOUGH COINS", 32.0f);
  auto& group = toast.Object().Add<CanvasGroup>();
  // The toast stays active but invisible, and lets touches through. Whoever holds the returned
  // group shows it by raising Alpha.
  group.Alpha = 0.0f;
  group.BlocksTouches = false;
  return group;
}

}  // namespace

MenuScreenParts MenuParts::BuildScreen(World& world, const GameServices& services) {
  SceneObject& root = world.Create("MenuCanvas");
  root.Add<RectTransform>();
  root.Add<Canvas>();
  root.Add<HideDuringMatch>();
  // Under every control: the fingers that none of them takes turn the robot.
  TouchSurface& touches = UiBuild::Add<TouchSurface>(root, "Showroom");
  touches.Box().Stretch();
  touches.Box().IgnoreSafeArea = true;

  RectTransform& home = UiBuild::Node(root, "MenuHome");
  home.Stretch();
  LeftColumn(home.Object());
  Button& battle = BattleKey(home.Object());
  DeveloperCorner(root, services);
  CanvasGroup& warning = CoinWarning(root);
  SettingsCorner(root, *services.Store);
  VideoKey(root, services);
  MainMenuParts parts;
  parts._imageNotEnoughCoin = warning;
  parts.Wallet = MenuParts::Wallet();
  // Complete runs after this function has returned, so it captures the world's address and not a
  // local reference. The world must outlive the manager.
  World* into = &world;
  // Neither object is created in this function, so both are looked up by name when Complete is
  // called. The strings must match the names given where those objects are built.
  parts.Complete = [into](MainMenuParts& late) {
    late._mainMenuCoinPanel = MenuParts::Named(*into, "CoinLabelCounter");
    late._gemPanel = MenuParts::Named(*into, "ShopPanel");  // the shop sells gems for coins
  };
  root.Add<MainMenu_UIManager>(MainMenuDesign{}, std::move(parts));
  // The last pointer is null when the battle key has no child named AdIcon, so its users must
  // check it.
  return {&root, &touches, &home.Object(), &battle,
          battle.Object().GetTransform().Find("AdIcon") ? &battle.Object().GetTransform().Find("AdIcon")->Object()
                                                        : nullptr};
}

}  // namespace Gearvolt
