#pragma once
/// One line of text that the player types: a tap focuses it, typed text and Backspace edit
/// its end, Enter submits. What is typed is shown exactly as written, never read as tags.

#include "platform/Ui/Image.h"
#include "platform/Ui/TextLayout.h"

namespace Gearvolt {

class TextField : public Widget {
 public:
  std::string Text;
  std::string Placeholder;
  std::size_t MaxLength = 24;  // characters
  Plate Look{Color::Hex(0x0E1630), 14.0f};
  Color FocusBorder = Color::Hex(0x3FA9FF);
  Color TextColor = Color::Hex(0xFFFFFF);
  Color PlaceholderColor = Color::Hex(0x8A93B8);
  FontFace Face = FontFace::Names;
  float FontSize = 30.0f;  // canvas units
  float Margin = 18.0f;    // canvas units left and right of the text

  Event<const std::string&> Changed;
  Event<const std::string&> Submitted;

  [[nodiscard]] bool HasFocus() const { return _focused; }
  [[nodiscard]] std::string ScriptText() const override { return Text; }
  [[nodiscard]] bool WantsPointer() const override { return true; }

 protected:
  void Draw(Painter& painter) override;
  void OnText(std::string_view text) override;
  void OnKey(Key key) override;
  void OnFocus(bool focused) override;
  [[nodiscard]] bool TakesFocus() const override { return true; }

 private:
  const TextBlock& Laid(Vector2 area, float fontPixels);

  TextBlock _block;
  std::string _laidText;
  Vector2 _laidArea{-1.0f};
  float _laidFont = 0.0f;
  bool _laidEmpty = true;
  float _focusTime = 0.0f;
  bool _focused = false;
};

}  // namespace Gearvolt
