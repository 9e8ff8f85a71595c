#pragma once
/// The interface's house style: deep navy panels, bright keys with a lip, white heavy type.

#include <string>

#include "platform/Ui/Button.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

/// A static class.
class Style {
 public:
  Style() = delete;

  static const Color Navy, NavyLight, Yellow, Green, Red, Blue, Violet, Shadow, Track;

  /// A rounded panel with a soft shadow.
  static Plate Panel(Color face);
  /// A key's face with its darker lip.
  static Plate Key(Color face);

  /// A label that fills its parent unless placed otherwise.
  static Label& Text(SceneObject& parent, std::string name, std::string text, float size);
  /// A key with a caption; 84 units high.
  static Button& KeyButton(SceneObject& parent, std::string name, std::string text, Color face, float width);
  /// A horizontal row with a caption on the left, for a control and its name.
  static SceneObject& Row(SceneObject& parent, std::string name, std::string caption, float captionWidth = 200.0f);
};

}  // namespace Gearvolt
