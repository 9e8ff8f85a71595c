#pragma once
/// Text on a canvas: UTF-8, white heavy type with a dark outline by default, laid out at the
/// real pixel size so it stays sharp. Rich text reads a few tags; with RichText off (always for
/// names and anything a player typed) the text is shown exactly as written.

#include "platform/Ui/TextLayout.h"
#include "platform/Ui/Widget.h"

namespace Gearvolt {

class Label : public Widget {
 public:
  std::string Text;
  bool RichText = true;
  FontFace Face = FontFace::Game;
  float FontSize = 32.0f;  // canvas units per em
  Color Tint;
  Color Outline = Color::Hex(0x0B1024);
  float OutlineWidth = 2.5f;       // canvas units
  Vector2 DropShadow{0.0f, 3.0f};  // canvas units, drawn in the outline colour
  HorizontalAlign Horizontal = HorizontalAlign::Center;
  VerticalAlign Vertical = VerticalAlign::Middle;
  bool Wrap = true;
  /// Shrinks to fit the box, down to MinFontSize.
  bool AutoShrink = false;
  float MinFontSize = 22.0f;
  float LineSpacing = 1.0f;

  Label() { Touchable = false; }
  explicit Label(std::string text) : Label() { Text = std::move(text); }

  [[nodiscard]] std::string ScriptText() const override;
  /// The laid-out text for the current box, in pixels from the box's top left.
  const TextBlock& Block();

  /// Draws laid-out text whose box starts at `origin` (layout pixels of `box`), with an outline
  /// and a drop shadow in canvas units; what labels, fields and the console share.
  static void DrawBlock(Painter& painter, const RectTransform& box, const TextBlock& block, Vector2 origin,
                        Color outline, float outlineWidth, Vector2 dropShadow);

 protected:
  void Draw(Painter& painter) override;

 private:
  /// What the cached layout was made from, but for the text itself.
  struct Inputs {
    bool Rich = true;
    TextStyle Style;
    TextBox Box;
    std::uint32_t Epoch = 0;
    bool operator==(const Inputs& o) const;
  };
  std::string _laidText;
  Inputs _inputs;
  TextBlock _block;
  bool _cached = false;
};

}  // namespace Gearvolt
