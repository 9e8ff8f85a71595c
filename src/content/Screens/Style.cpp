/*
 * Defines the colours of the interface and the small builders that give panels, keys, labels and
 * rows the same look. Panel and Key return plain descriptions, while the others create objects
 * under a parent and return them for the caller to adjust.
 */
#include "content/Screens/Style.h"

#include "platform/Ui/Layout.h"

namespace Gearvolt {

const Color Style::Navy = Color::Hex(0x16213E);
const Color Style::NavyLight = Color::Hex(0x22305A);
const Color Style::Yellow = Color::Hex(0xFFC933);
const Color Style::Green = Color::Hex(0x3DDC84);
const Color Style::Red = Color::Hex(0xFF4D5E);
const Color Style::Blue = Color::Hex(0x3FA9FF);
const Color Style::Violet = Color::Hex(0xB66DFF);
const Color Style::Shadow = Color::Hex(0x050814, 0.45f);
const Color Style::Track = Color::Hex(0x0B1226);

Plate Style::Panel(Color face) { return {face, 22.0f, Shadow, 16.0f, {0.0f, 8.0f}}; }

// The last two values are the lip's colour and its height of 8. Captions on keys are shifted to
// suit that height, so change them together.
Plate Style::Key(Color face) { return {face, 18.0f, Shadow, 10.0f, {0.0f, 6.0f}, face.Shade(0.62f), 8.0f}; }

Label& Style::Text(SceneObject& parent, std::string name, std::string text, float size) {
  Label& label = UiBuild::Add<Label>(parent, std::move(name), std::move(text));
  label.FontSize = size;
  label.Box().Stretch();
  return label;
}

Button& Style::KeyButton(SceneObject& parent, std::string name, std::string text, Color face, float width) {
  Button& button = UiBuild::Add<Button>(parent, std::move(name), Key(face));
  button.Box().Size = {width, 84.0f};
  Label& label = Text(button.Object(), "Label", std::move(text), 30.0f);
  // The label is stretched, so its size is relative to the key: on a key 200 wide and 84 high it
  // becomes 184 by 76. Moving it up by 4, half of the lip, centres it on the face.
  label.Box().Size = {-16.0f, -8.0f};  // centred on the face, above the lip
  label.Box().Position.y = -4.0f;
  label.AutoShrink = true;
  return button;
}

SceneObject& Style::Row(SceneObject& parent, std::string name, std::string caption, float captionWidth) {
  RectTransform& row = UiBuild::Node(parent, std::move(name));
  row.Size.y = 72.0f;
  auto& list = row.Object().Add<ListLayout>();
  list.Direction = Flow::Horizontal;
  list.Spacing = 16.0f;
  Label& label = Text(row.Object(), "Caption", std::move(caption), 28.0f);
  // The fixed width lines up the controls of stacked rows: with 200 and the gap of 16 they begin
  // at 216.
  label.Box().Size = {captionWidth, 72.0f};
  label.Horizontal = HorizontalAlign::Left;
  return row.Object();
}

}  // namespace Gearvolt
