#pragma once
/// Decimal numbers written as text, read the same way whatever the device's language.

#include <optional>
#include <string_view>

namespace Gearvolt {

/// A static class.
class DecimalText {
 public:
  DecimalText() = delete;

  /// Digits with at most one separator and an optional leading sign ("1.10", "-2", ".5"); any
  /// other text, white space included, gives nothing. `commaToo` also takes "1,5".
  static std::optional<double> Parse(std::string_view text, bool commaToo = false);
};

}  // namespace Gearvolt
