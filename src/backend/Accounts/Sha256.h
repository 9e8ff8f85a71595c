#pragma once
/// SHA-256, for what the backend must keep without being able to give it back.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Gearvolt {

class Sha256 {
 public:
  Sha256() = delete;
  static std::array<std::uint8_t, 32> Digest(std::string_view data);
  /// The digest as 64 lower-case hexadecimal digits.
  static std::string Hex(std::string_view data);
};

}  // namespace Gearvolt
