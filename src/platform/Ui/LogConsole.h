#pragma once
/// The in-game log console: a panel with the log's most recent lines, newest at the bottom,
/// coloured by level.

#include "platform/Core/Log.h"
#include "platform/Ui/Image.h"
#include "platform/Ui/TextLayout.h"

namespace Gearvolt {

class LogConsole : public Widget {
 public:
  Plate Look{Color::Hex(0x0A0F1F, 0.82f), 12.0f};
  float FontSize = 22.0f;
  float Margin = 12.0f;

  [[nodiscard]] std::string ScriptText() const override;

 protected:
  void Draw(Painter& painter) override;

 private:
  TextBlock _block;
  std::uint64_t _revision = 0;
  Vector2 _size{0.0f};
};

}  // namespace Gearvolt
