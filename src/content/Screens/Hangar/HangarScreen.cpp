/*
 * Builds the hangar screen: a shelf of tabs and card rows on the right, the robot's stats on the
 * left and the robot itself in the gap between. Hangar creates everything once, hidden, and from
 * then on opening and closing is just activating and deactivating the screen object. HangarDoor
 * reacts to that switch by hiding or restoring the menu parts, moving the robot and selecting the
 * weapons tab. The stat rows are made before the item panel, which receives their handles.
 */
#include <algorithm>

#include "content/Screens/Hangar/HangarParts.h"
#include "content/Screens/Menu/MenuParts.h"
#include "content/Screens/Style.h"
#include "game/Arena/Character/Customize/CustomizeSkinManager.h"
#include "game/Data/Events/HangarEvents.h"
#include "game/Data/ItemConversion.h"
#include "game/Frontend/Menu/CharacterHangarPositionChanger.h"
#include "game/Frontend/Touch/ScreenClicker.h"
#include "game/Progression/Customize/PaintManager.h"
#include "game/Progression/Hangar/HangarTabs.h"
#include "game/Progression/Hangar/ItemPanelManager.h"
#include "platform/Core/Enum.h"
#include "platform/Graphics/Camera.h"
#include "platform/Scene/Routine.h"
#include "platform/Ui/Layout.h"
#include "platform/Ui/ScrollView.h"

namespace Gearvolt {
namespace {

// Sets the width of the shelf, its tabs and card rows, and also the right edge of the robot's free
// space in RobotSpotFor.
constexpr float RightWidth = 700.0f;
constexpr float TabsTop = 124.0f;
constexpr float ListTop = 216.0f;
constexpr Vector3 RobotSpot{-1.7f, 0.46f, 0.5f};  // on the podium, which follows the robot

/// How much of the screen's height the robot takes where it stands at `RobotSpot`.
constexpr float RobotHeightShare = 0.36f;

/// Where the robot stands: in the middle of the floor that the stats panel and the shelf leave
/// free at this screen's shape, and as far back as it must to fit in it.
Vector3 RobotSpotFor(const UiSystem* ui) {
  const Camera* eye = Camera::Main();
  // Without a UI, a main camera or a screen height there is nothing to measure, and the height is
  // a divisor below.
  if (!ui || !eye || ui->ScreenSize().y <= 0.0f) return RobotSpot;
  const Vector2 screen = ui->ScreenSize();
  const float aspect = screen.x / screen.y;
  // The larger ratio wins, so at least 1280 by 720 units fit on the screen. At 1920x1080 both
  // ratios are 0.667 and the screen is 1280 units wide; at 2400x1080 the height decides and the
  // width becomes 1600 units.
  const float units = std::max(1280.0f / screen.x, 720.0f / screen.y);  // reference units a pixel
  // At 1280 units wide the free strip runs from 24 + 300 = 324 to 1280 - 24 - 700 = 556, so 232
  // units are left for the robot.
  const float freeLeft = 24.0f + HangarParts::RobotStatsWidth, freeRight = screen.x * units - 24.0f - RightWidth;
  // Compares the robot's height in pixels with nine tenths of the free width in pixels. At
  // 1920x1080 that is 388.8 / 313.2, about 1.24, so the robot must stand 1.24 times as far away;
  // at 2400x1080 it is about 0.52 and there is room to spare.
  const float fit = RobotHeightShare * screen.y / (0.9f * (freeRight - freeLeft) / units);
  const Vector3 eyeAt = eye->GetTransform().Position();
  Vector3 spot = RobotSpot;
  // Scales the depth measured from the camera, since apparent size shrinks with distance. The
  // floor of 1 keeps the robot from coming nearer than RobotSpot on wide screens.
  spot.z = eyeAt.z + (RobotSpot.z - eyeAt.z) * std::max(1.0f, fit);
  const Vector3 seen = eye->WorldToViewport(spot, aspect);
  // Sends a ray through the middle of the free strip, at the height where the spot already
  // appears. For a 1280 unit screen the middle is (324 + 556) / 2 / 1280, about 0.34 of the width.
  const ViewRay ray = eye->ViewportPointToRay({(freeLeft + freeRight) * 0.5f / (screen.x * units), seen.y}, aspect);
  // A ray almost parallel to the robot's depth plane would make the division below blow up.
  if (std::abs(ray.Direction.z) < 1e-4f) return RobotSpot;
  // Follows the ray to the plane at the chosen depth and takes only its x there; the height stays
  // that of RobotSpot, so the robot keeps its footing.
  spot.x = ray.Origin.x + ray.Direction.x * (spot.z - ray.Origin.z) / ray.Direction.z;
  return spot;
}

struct TabLook {
  Item_Type Kind;
  const char* Caption;
  const char* Glyph;
};

// The order here is the order on screen from left to right, and a row's position becomes the index
// given to its tab controller.
constexpr TabLook Tabs[] = {{Item_Type::Head, "HEADS", "\uF1A4"},
                            {Item_Type::LowerBody, "BODIES", "\uF4C5"},
                            {Item_Type::Weapon, "WEAPONS", "\uF4E5"},
                            {Item_Type::Equipment, "GEAR", "\uF241"},
                            {Item_Type::Paint, "PAINT", "\uF3D8"}};

/// The hangar's items of a kind, in the order of their part values.
std::vector<Item> ItemsOf(Item_Type kind) {
  std::vector<Item> items;
  // Counting stops at Item::None, so a new item must be declared before it to appear on the shelf.
  for (int i = 0; i < static_cast<int>(Item::None); ++i) {
    const auto item = static_cast<Item>(i);
    if (ItemConversion::KindOf(item) == kind) items.push_back(item);
  }
  std::sort(items.begin(), items.end(), [](Item a, Item b) {
    // Tries each conversion until one fits. The list holds a single kind, so both sides of a
    // comparison come from the same part enum and their numbers can be compared.
    auto value = [](Item item) {
      if (auto part = ItemConversion::ToUpperBody(item)) return static_cast<int>(*part);
      if (auto part = ItemConversion::ToLowerBody(item)) return static_cast<int>(*part);
      if (auto part = ItemConversion::ToWeapon(item)) return static_cast<int>(*part);
      if (auto part = ItemConversion::ToEquipment(item)) return static_cast<int>(*part);
      return static_cast<int>(ItemConversion::ToPaint(item).value_or(Paint::None));
    };
    return value(a) < value(b);
  });
  return items;
}

/// A scrolling row of one kind's cards, under the tabs.
SceneObject& CardRow(SceneObject& right, Item_Type kind) {
  ScrollView& view = UiBuild::Add<ScrollView>(right, "Cards_" + std::string(EnumInfo<Item_Type>::Name(kind)));
  view.Box().Anchor({0.0f, 0.0f}).Place({0.0f, ListTop}, {RightWidth, 480.0f});
  view.Vertical = false;
  RectTransform& content = UiBuild::Node(view.Object(), "Content");
  content.Anchor({0.0f, 0.0f});
  content.Pivot = {0.0f, 0.0f};
  content.Size = {RightWidth, 480.0f};
  auto& list = content.Object().Add<ListLayout>();
  list.Direction = Flow::Horizontal;
  list.Spacing = 16.0f;
  list.FitContent = true;
  list.Inner = {6.0f, 12.0f, 6.0f, 10.0f};
  view.Content = content;
  for (Item item : ItemsOf(kind)) HangarParts::Card(content.Object(), item);
  // Returns the scroll view rather than its content, so switching this object off hides the whole
  // row, cards included.
  return view.Object();
}

void Tab(SceneObject& right, const TabLook& look, int index, SceneObject& row) {
  const std::string name = "Tab_" + std::string(EnumInfo<Item_Type>::Name(look.Kind));
  Button& tab = UiBuild::Add<Button>(right, name, Style::Key(Style::NavyLight));
  // Five tabs with four gaps of 10 fill the shelf exactly: (700 - 40) / 5 = 132 each, so the last
  // starts at 568 and ends at 700.
  const float width = (RightWidth - 4.0f * 10.0f) / 5.0f;
  tab.Box().Anchor({0.0f, 0.0f}).Place({static_cast<float>(index) * (width + 10.0f), TabsTop}, {width, 80.0f});
  HangarScreens::Glyph(tab.Object(), "Glyph", look.Glyph, Color::White(), 34.0f)
      .Box()
      .Anchor({0.5f, 0.0f})
      .Place({0.0f, 8.0f}, {60.0f, 38.0f});
  Label& caption = Style::Text(tab.Object(), "Caption", look.Caption, 22.0f);
  caption.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -14.0f}, {width - 8.0f, 28.0f});
  caption.AutoShrink = true;
  Handle<Button> key = tab;
  // The controller gets the row, the index and a callback that recolours the key. The callback
  // holds a handle and checks it, as the key may be destroyed before the callback is.
  tab.Object().Add<HangarButtonTabController>(HangarTabDesign{&row, index, [key](bool selected) {
                                                                if (!key) return;
                                                                key->Look = Style::Key(selected ? Style::Yellow
                                                                                                : Style::NavyLight);
                                                              }});
}

/// Opens and closes the hangar: the robot steps aside, the menu's own keys give way, and on
/// leaving every preview gives way to what is equipped.
class HangarDoor final : public Component {
 public:
  // Handles may be empty or outlive their objects; Show skips those.
  std::vector<Handle<SceneObject>> MenuParts;
  const UiSystem* Ui = nullptr;

 protected:
  void OnEnable() override {
    Show(false);
    if (CharacterHangarPositionChanger::HasInstance()) {
      CharacterHangarPositionChanger& stage = *CharacterHangarPositionChanger::Instance;
      const Vector3 spot = RobotSpotFor(Ui);
      // The same spot goes in for each lower body before the robot is moved. It is worked out anew
      // at each opening, so a changed screen shape is taken into account.
      for (auto& place : stage.LowerBodyHangarPositions) place.second = spot;
      stage.ChangeCharacterHangarPosition();
    }
    StartRoutine(SelectWeapons());
  }
  // Does all the clean-up of leaving, which is why the back key only has to deactivate the screen.
  void OnDisable() override {
    Show(true);
    HangarEvents::OnItemPanelChanged.Raise();
    if (CharacterHangarPositionChanger::HasInstance())
      CharacterHangarPositionChanger::Instance->ChangeCharacterMenuPosition();
  }

 private:
  /// Once the tabs have woken with the screen.
  Routine SelectWeapons() {
    co_await NextFrame();
    // Raised at each opening, so the hangar starts on the weapons whichever tab was left open.
    HangarEvents::OnButtonSelected.Raise(static_cast<int>(Item_Type::Weapon));
  }

  void Show(bool shown) {
    for (const Handle<SceneObject>& part : MenuParts) {
      if (part) part->SetActive(shown);
    }
  }
};

/// The hangar robot previews paints through its skin.
void PaintPreview(World& world) {
  CustomizeSkinManager* skin = nullptr;
  // If several skins are found, the last one is used; if none is, the handle stays empty and the
  // preview does nothing.
  for (CustomizeSkinManager* found : world.FindAll<CustomizeSkinManager>(true)) skin = found;
  Handle<CustomizeSkinManager> shown = skin;
  for (PaintManager* paints : world.FindAll<PaintManager>(true)) {
    // A manager that already has a preview callback keeps it.
    if (!paints->ShowPaint)
      paints->ShowPaint = [shown](Paint paint) {
        if (shown) shown->PreviewSkin(paint);
      };
  }
}

}  // namespace

void HangarScreens::Hangar(World& world, const GameServices& services, SceneObject& canvas) {
  RectTransform& screen = UiBuild::Node(canvas, "HangarScreen");
  screen.Stretch();
  if (services.Ui) screen.Object().Add<ScreenClicker>(*services.Ui);  // taps that close the stat bubbles
  Button& back = UiBuild::Add<Button>(screen.Object(), "HangarBackButton", Style::Key(Style::NavyLight));
  back.Box().Anchor({0.0f, 0.0f}).Place({24.0f, 16.0f}, {88.0f, 80.0f});
  Glyph(back.Object(), "Glyph", "\uF04D", Color::White(), 46.0f).Box().Position.y = -4.0f;
  Label& title = Style::Text(screen.Object(), "HangarTitle", "HANGAR", 52.0f);
  title.Box().Anchor({0.0f, 0.0f}).Place({132.0f, 20.0f}, {300.0f, 72.0f});
  title.Tint = Style::Yellow;
  title.Horizontal = HorizontalAlign::Left;
  RectTransform& right = UiBuild::Node(screen.Object(), "HangarShelf");
  right.Anchor({1.0f, 0.5f}).Place({-24.0f, 0.0f}, {RightWidth, 720.0f});  // in the middle of a tall screen
  int index = 0;
  for (const TabLook& look : Tabs) {
    SceneObject& row = CardRow(right.Object(), look.Kind);
    Tab(right.Object(), look, index++, row);
    // Matches the tab that HangarDoor selects, so the right cards are already there before its
    // event is raised a frame later.
    row.SetActive(look.Kind == Item_Type::Weapon);
  }
  // RobotStats fills these handles and ItemPanel then copies them into its design, so swapping the
  // two calls would give the panel empty ones.
  MainStatRows stats;
  HangarParts::RobotStats(screen.Object(), stats);  // after the shelf, so its bubbles draw over the cards
  HangarParts::ItemPanel(canvas, stats);
  PaintPreview(world);
  auto& door = screen.Object().Add<HangarDoor>();
  door.Ui = services.Ui;
  // Looked up once, now, so these menu objects must exist before the hangar is built.
  for (const char* name : {"MenuHome", "SettingsButton", "ProfileCard", "DeveloperCorner"})
    door.MenuParts.push_back(MenuParts::Named(world, name));
  SceneObject* shown = &screen.Object();
  back.Listen(back.Clicked, [shown] { shown->SetActive(false); });
  screen.Object().SetActive(false);
  OpenWith(world, "HangarButton", &screen.Object());
}

}  // namespace Gearvolt
