#pragma once
/// Opens web pages in the desktop's browser, without a shell: only http and https addresses,
/// handed to the desktop's opener as one argument.

#include <string>
#include <string_view>

namespace Gearvolt {

/// A static class.
class Browser {
 public:
  Browser() = delete;

  /// An http or https address with a host and no white space or control characters.
  [[nodiscard]] static bool CanOpen(std::string_view url);
  /// Starts the opener and returns at once; false, with the reason in `why`, when the address is
  /// refused or the opener cannot start.
  static bool Open(const std::string& url, std::string* why = nullptr);
};

}  // namespace Gearvolt
