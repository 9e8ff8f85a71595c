/*
 * Cuts the last five UTF-16 units off a username.
 */
#include "game/Data/Extensions.h"

namespace Gearvolt {

std::string StringExtensions::GetDisplayNameFromUsername(std::string_view rawName) {
  const std::u16string units = Utf16::FromUtf8(rawName);
  // Exactly five units give an empty name; fewer come back unchanged.
  if (units.size() < 5) return std::string(rawName);
  return Utf16::ToUtf8(std::u16string_view(units).substr(0, units.size() - 5));
}

}  // namespace Gearvolt
