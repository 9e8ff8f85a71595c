#pragma once
/// The hangar and the menu's other economy screens: the hangar with its tabs, cards and item
/// panel, the shop with its coin packs and daily offer, the lucky wheel and the quest list.

#include <string>

#include "content/Scenes/SceneCatalog.h"
#include "game/Data/Enums.h"
#include "platform/Graphics/DrawList2D.h"
#include "platform/Ui/Button.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

/// What one hangar item is called, says and costs.
struct HangarItemLook {
  Gearvolt::Item Item = Gearvolt::Item::None;
  const char* Title = "";
  const char* Info = "";
  int Price = 0;
};

/// A static class.
class HangarScreens {
 public:
  HangarScreens() = delete;

  /// Every screen, its managers and the menu keys that open them; `canvas` draws over the menu.
  static void Build(World& world, const GameServices& services, SceneObject& canvas);

  static void Hangar(World& world, const GameServices& services, SceneObject& canvas);
  static void Shop(World& world, const GameServices& services, SceneObject& canvas);
  static void Wheel(World& world, const GameServices& services, SceneObject& canvas);
  static void Quests(World& world, const GameServices& services, SceneObject& canvas);

  /// The item's name, description and price; every item of the hangar has one.
  static const HangarItemLook& LookOf(Item item);
  /// The picture of an item, rendered from its model (paints: nothing, they show swatches).
  static TextureRef IconOf(Item item);
  /// Renders every part's icon into a picture of its own, drawn only while shown.
  static void ItemStudio(World& world, SceneObject& canvas);

  /// An icon glyph of the game's icon font.
  static Label& Glyph(SceneObject& parent, std::string name, const char* glyph, Color tint, float size);
  /// The glyph of each stat.
  static std::string StatGlyph(Stats stat);
  /// Shows a rewarded ad through the kept ad manager; without one (a menu opened on its own), shows
  /// it here and raises its reward once it has been watched to the end.
  static void ShowRewardedAd(RewardedAds* ads, Component& owner, RewardAdType type);
  /// Opens `screen` from the menu key `key`, which comes out of its locked look.
  static void OpenWith(World& world, std::string_view key, Handle<SceneObject> screen);
};

}  // namespace Gearvolt
