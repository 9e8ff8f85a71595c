/*
 * Parses character by character without any locale: "-2.5" sets the sign, builds 2, then adds 5
 * times 0.1.
 */
#include "game/Frontend/Startup/DecimalText.h"

namespace Gearvolt {

std::optional<double> DecimalText::Parse(std::string_view text, bool commaToo) {
  double sign = 1.0;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    sign = text.front() == '-' ? -1.0 : 1.0;
    text.remove_prefix(1);
  }
  double value = 0.0;
  double scale = 0.0;  // 0 before the separator, then the weight of the next digit
  int digits = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
      if (scale == 0.0) {
        value = value * 10.0 + (c - '0');
      } else {
        value += (c - '0') * scale;
        scale /= 10.0;
      }
    } else if ((c == '.' || (commaToo && c == ',')) && scale == 0.0) {
      // A second separator finds `scale` no longer zero and is rejected below.
      scale = 0.1;
    } else {
      return std::nullopt;
    }
  }
  // Catches text without digits, such as "", "-" or ".".
  if (digits == 0) return std::nullopt;
  return sign * value;
}

}  // namespace Gearvolt
