// What a test of the page reads: the widgets shown now, as the drive tool's `screen` lists
// them, in canvas pixels from the top left. It reads and never changes anything.
#include <emscripten/emscripten.h>

#include <string>

#include "devices/Browser/Page/PageApplication.h"
#include "platform/Json/JsonValue.h"

namespace Gearvolt {

const UiSystem*& PageApplication::Shown() {
  static const UiSystem* shown = nullptr;
  return shown;
}

}  // namespace Gearvolt

extern "C" EMSCRIPTEN_KEEPALIVE const char* GearvoltPageScreen() {
  using namespace Gearvolt;
  static std::string text;
  JsonValue widgets = JsonValue::Array();
  if (const UiSystem* ui = PageApplication::Shown()) {
    for (const WidgetInfo& info : ui->Shown()) {
      JsonValue widget = JsonValue::Object();
      widget.Add("name", JsonValue::String(info.Name));
      widget.Add("text", JsonValue::String(info.Text));
      JsonValue rect = JsonValue::Array();
      for (float v : {info.Box.X, info.Box.Y, info.Box.Width, info.Box.Height}) rect.Append(JsonValue::Float(v, true));
      widget.Add("rect", std::move(rect));
      widget.Add("interactable", JsonValue::Bool(info.Interactable));
      widgets.Append(std::move(widget));
    }
  }
  text = JsonText::Write(widgets);
  return text.c_str();
}
