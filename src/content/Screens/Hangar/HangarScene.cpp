/*
 * Assembles the canvas that carries the hangar, shop, wheel and quest screens, and hands each
 * builder the same canvas to fill. The item studio and the two shortage notices follow, and the
 * notification manager comes last because it needs both notices.
 */
#include "content/Scenes/SceneCatalog.h"
#include "content/Screens/Hangar/HangarScreens.h"
#include "content/Screens/Style.h"
#include "game/Frontend/Widgets/HideDuringMatch.h"
#include "game/Progression/Hangar/HangarTabs.h"
#include "platform/Ui/Canvas.h"

namespace Gearvolt {
namespace {

// The notice starts at zero alpha instead of inactive, so showing it is a matter of raising the
// returned group's alpha. It takes no touches, so keys beneath it keep working.
CanvasGroup& Notice(SceneObject& canvas, const char* name, const char* text, Color face) {
  Image& toast = UiBuild::Add<Image>(canvas, name, Style::Panel(face));
  toast.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 164.0f}, {460.0f, 76.0f});
  toast.Touchable = false;
  Style::Text(toast.Object(), "Label", text, 32.0f);
  auto& group = toast.Object().Add<CanvasGroup>();
  group.BlocksTouches = false;
  group.Alpha = 0.0f;
  return group;
}

}  // namespace

void HangarScreens::Build(World& world, const GameServices& services, SceneObject& /*economy*/) {
  SceneObject& canvas = world.Create("HangarCanvas");
  canvas.Add<RectTransform>();
  canvas.Add<Canvas>().SortOrder = 20;  // over the menu and its counters
  canvas.Add<HideDuringMatch>();
  Hangar(world, services, canvas);
  Shop(world, services, canvas);
  Wheel(world, services, canvas);
  Quests(world, services, canvas);
  ItemStudio(world, canvas);
  CanvasGroup& coins = Notice(canvas, "NotEnoughCoinsNotice", "NOT ENOUGH COINS", Style::Red);
  CanvasGroup& gems = Notice(canvas, "NotEnoughGemsNotice", "NOT ENOUGH GEMS", Style::Violet);
  canvas.Add<UI_NotificationManager>(NotificationDesign{coins, gems, 1.6f});
}

}  // namespace Gearvolt
