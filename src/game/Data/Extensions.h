#pragma once
/// Small helpers shared by the records: JSON in UTF-16 bytes, remote records from text,
/// display names and the shuffle.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Core/Utf16.h"
#include "platform/Json/Json.h"

namespace Gearvolt {

/// The byte blocks of the network: a value's general JSON text as UTF-16 little-endian, with no
/// byte-order mark. A static class.
class ByteExtensions {
 public:
  ByteExtensions() = delete;

  template <class T>
  static std::vector<std::uint8_t> Serialize(const T& value) {
    return Utf16::EncodeLittleEndian(Json::Write(value));
  }

  /// An error result for an odd byte count or text that is not the value's JSON.
  template <class T>
  static JsonResult<T> Deserialize(const std::vector<std::uint8_t>& bytes) {
    const std::optional<std::string> text = Utf16::DecodeLittleEndian(bytes.data(), bytes.size());
    if (!text) return {std::nullopt, "odd number of bytes for UTF-16 text"};
    return Json::Read<T>(*text);
  }
};

/// A static class.
class StringExtensions {
 public:
  StringExtensions() = delete;

  /// The name without the "#" and four digits the game services append: a name of five or more
  /// characters loses its last five; a shorter one is kept. Characters are UTF-16 units.
  static std::string GetDisplayNameFromUsername(std::string_view rawName);
  static std::string GetDisplayNameFromUsername(const std::string& rawName) {
    return GetDisplayNameFromUsername(std::string_view(rawName));
  }
  static std::string GetDisplayNameFromUsername(const char* rawName) {
    return GetDisplayNameFromUsername(std::string_view(rawName));
  }
  /// An absent name shows as empty.
  static std::string GetDisplayNameFromUsername(const std::optional<std::string>& rawName) {
    return GetDisplayNameFromUsername(std::string_view(rawName ? *rawName : std::string()));
  }
};

/// Remote records from their JSON text, by the flat-record utility. A static class.
class JsonExtensions {
 public:
  JsonExtensions() = delete;

  /// A fresh record filled from `text`: missing keys keep their defaults (nested records and
  /// lists included), unknown keys are ignored; text that is not JSON gives an error result.
  template <class T>
  static JsonResult<T> GetObject(std::string_view text) {
    return FlatJson::Read<T>(text);
  }
};

/// A static class.
class ListExtensions {
 public:
  ListExtensions() = delete;

  /// Shuffles in place, every order equally likely. `drawBelow(n)` must return a whole number
  /// from 0 to n - 1; it is called once for each element past the first, and never for a list
  /// of zero or one.
  template <class T, class Draw>
  static void Shuffle(std::vector<T>& list, Draw&& drawBelow) {
    for (std::size_t n = list.size(); n > 1;) {
      const auto k = std::min(static_cast<std::size_t>(drawBelow(static_cast<int>(n))), n - 1);
      --n;
      using std::swap;
      swap(list[k], list[n]);
    }
  }
};

}  // namespace Gearvolt
