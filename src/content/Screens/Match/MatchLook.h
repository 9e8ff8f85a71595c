#pragma once
/// The match screens' shared look: icons, plates and the small builders they are made from.

#include <string>

#include "content/Screens/Style.h"
#include "platform/Ui/Image.h"

namespace Gearvolt {

/// A static class.
class MatchLook {
 public:
  MatchLook() = delete;

  // Icon glyphs of the icon font.
  static constexpr const char* Kills = "\uF1A3";
  static constexpr const char* Deaths = "\uF2D4";
  static constexpr const char* Streak = "\uF238";
  static constexpr const char* Crown = "\uF1A5";
  static constexpr const char* Coin = "\uF1B3";
  static constexpr const char* Video = "\uF40B";
  static constexpr const char* Clock = "\uF51B";
  static constexpr const char* Trophy = "\uF538";
  static constexpr const char* Player = "\uF004";

  static const Color Gold, Orange, Steel, Ink;

  /// A translucent navy plate for things that sit over the arena.
  static Plate Glass(float radius = 16.0f);
  static Label& Icon(SceneObject& parent, std::string name, const char* glyph, Color tint, float size);
  /// A label placed at `position` with `size` from the anchor `anchor`.
  static Label& TextAt(SceneObject& parent, std::string name, std::string text, float fontSize, Vector2 anchor,
                       Vector2 position, Vector2 size);
  /// A name as a player typed it: never read as tags.
  static Label& NameAt(SceneObject& parent, std::string name, float fontSize, Vector2 anchor, Vector2 position,
                       Vector2 size);
};

}  // namespace Gearvolt
