#pragma once
/// Records to JSON and back, from the one field list that BOOST_DESCRIBE_STRUCT gives each
/// record. Two conventions share the walk:
///
/// - Json, the general serializer: dictionaries keyed by enumeration names, enumeration fields
///   as numbers (names are read too), an absent optional text as null, date-times and time
///   spans as text.
/// - FlatJson, the flat-record utility: texts are never null, enumerations are numbers only.
///
/// Both write public fields (a described base's first) in declaration order, without white
/// space, and read keys in any order, ignoring unknown ones and leaving missing ones at their
/// fresh values. Text that is not JSON, or a value of the wrong kind, gives an error result;
/// nothing throws.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Json/JsonCodec.h"
#include "platform/Json/JsonValue.h"

namespace Gearvolt {

/// A value read from JSON, or why it could not be.
template <class T>
struct JsonResult {
  std::optional<T> Value;
  std::string Error;

  [[nodiscard]] bool Ok() const { return Value.has_value(); }
  explicit operator bool() const { return Ok(); }
  const T& operator*() const { return *Value; }
  T& operator*() { return *Value; }
  const T* operator->() const { return &*Value; }
  /// The value, or `fallback` when reading failed.
  [[nodiscard]] T ValueOr(T fallback) const { return Value ? *Value : std::move(fallback); }
};

template <JsonStyle Style>
class JsonConvention {
 public:
  JsonConvention() = delete;

  template <class T>
  static JsonValue ToValue(const T& value) {
    return JsonCodec::Write(value, Style);
  }
  template <class T>
  static std::string Write(const T& value) {
    return JsonText::Write(ToValue(value));
  }
  /// A fresh T filled from `json`.
  template <class T>
  static JsonResult<T> FromValue(const JsonValue& json) {
    JsonResult<T> result;
    T value{};
    if (JsonCodec::Read(json, value, Style, result.Error)) result.Value = std::move(value);
    return result;
  }
  template <class T>
  static JsonResult<T> Read(std::string_view text) {
    JsonValue json;
    JsonResult<T> result;
    if (!JsonText::Parse(text, json, result.Error)) return result;
    return FromValue<T>(json);
  }
  /// Reads over `value`: what the text lacks keeps its current value, dictionary entries
  /// included. On failure `value` is left as it was and the error is returned.
  template <class T>
  static std::string ReadInto(std::string_view text, T& value) {
    JsonValue json;
    std::string error;
    if (!JsonText::Parse(text, json, error)) return error;
    T read = value;
    if (!JsonCodec::Read(json, read, Style, error)) return error;
    value = std::move(read);
    return {};
  }
};

/// The general serializer.
using Json = JsonConvention<JsonStyle::General>;
/// The flat-record utility.
using FlatJson = JsonConvention<JsonStyle::Flat>;

}  // namespace Gearvolt
