/*
 * Holds the match screens' colours and the small factories that give their plates and texts one
 * look. TextAt creates a label through Style::Text, places it and sets how it fits its box; NameAt
 * builds on TextAt and changes the font and markup handling.
 */
#include "content/Screens/Match/MatchLook.h"

namespace Gearvolt {

const Color MatchLook::Gold = Color::Hex(0xFFC933);
const Color MatchLook::Orange = Color::Hex(0xFF8A33);
const Color MatchLook::Steel = Color::Hex(0x59607A);
const Color MatchLook::Ink = Color::Hex(0x0B1024);

Plate MatchLook::Glass(float radius) {
  return {Color::Hex(0x16213E, 0.82f), radius, Style::Shadow, 12.0f, {0.0f, 5.0f}};
}

// The icon comes back without a place, so callers follow up with Box().Anchor().Place().
Label& MatchLook::Icon(SceneObject& parent, std::string name, const char* glyph, Color tint, float size) {
  Label& icon = Style::Text(parent, std::move(name), glyph, size);
  icon.Face = FontFace::Icons;
  icon.RichText = false;
  icon.Tint = tint;
  return icon;
}

Label& MatchLook::TextAt(SceneObject& parent, std::string name, std::string text, float fontSize, Vector2 anchor,
                         Vector2 position, Vector2 size) {
  Label& label = Style::Text(parent, std::move(name), std::move(text), fontSize);
  label.Box().Anchor(anchor).Place(position, size);
  // With wrapping off as well, a text too long for its box shrinks on a single line instead of
  // breaking into two.
  label.AutoShrink = true;
  label.Wrap = false;
  return label;
}

Label& MatchLook::NameAt(SceneObject& parent, std::string name, float fontSize, Vector2 anchor, Vector2 position,
                         Vector2 size) {
  Label& label = TextAt(parent, std::move(name), "", fontSize, anchor, position, size);
  label.RichText = false;
  label.Face = FontFace::Names;
  return label;
}

}  // namespace Gearvolt
