#pragma once
/// Conversion between UTF-8 (how the game keeps text) and UTF-16 (how some formats carry it).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Gearvolt {

/// Text conversions; a static class.
class Utf16 {
 public:
  Utf16() = delete;

  /// UTF-8 to UTF-16 code units; an invalid byte sequence becomes U+FFFD.
  static std::u16string FromUtf8(std::string_view utf8);
  /// UTF-16 code units to UTF-8; a lone surrogate becomes U+FFFD.
  static std::string ToUtf8(std::u16string_view utf16);

  /// UTF-8 text as UTF-16 little-endian bytes, without a byte-order mark.
  static std::vector<std::uint8_t> EncodeLittleEndian(std::string_view utf8);
  /// UTF-16 little-endian bytes as UTF-8 text; empty when the byte count is odd.
  static std::optional<std::string> DecodeLittleEndian(const std::uint8_t* bytes, std::size_t count);
};

}  // namespace Gearvolt
