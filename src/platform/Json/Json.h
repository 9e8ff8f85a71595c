#pragma once
/// Records to JSON and back, from the one field list that BOOST_DESCRIBE_STRUCT gives each
/// record. Two conventions share the walk:
///
/// - Json, the general serializer: dictionaries keyed by enumeration names, enumeration fields
///   as numbers (names are read too), an absent optional text as null, date-times and time
///   spans as text.
/// - FlatJson, the flat-record utility: texts are never null, enumerations are numbers only.
///
/// Both write public fields (those of described bases first) in declaration order without white space, and read keys in
/// any order, ignoring unknown ones and leaving missing ones at their fresh values. Text that is not JSON, or a value
/// of the wrong kind, gives an error result; nothing throws.

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Core/DateTime.h"
#include "platform/Core/Enum.h"
#include "platform/Json/Dictionary.h"
#include "platform/Json/JsonValue.h"

namespace Gearvolt {

enum class JsonStyle { General, Flat };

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

template <class T>
struct IsJsonList : std::false_type {};
template <class T, class A>
struct IsJsonList<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsJsonOptional : std::false_type {};
template <class T>
struct IsJsonOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsJsonDictionary : std::false_type {};
template <class K, class V>
struct IsJsonDictionary<Dictionary<K, V>> : std::true_type {};

template <class T>
constexpr bool IsJsonRecord = boost::describe::has_describe_members<T>::value;

/// The walk over a record's fields, in both directions; a static class.
class JsonCodec {
 public:
  JsonCodec() = delete;

  template <class T>
  static JsonValue Write(const T& value, JsonStyle style) {
    if constexpr (std::is_same_v<T, bool>) {
      return JsonValue::Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
      return JsonValue::Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
      return JsonValue::Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      return JsonValue::Float(value, std::is_same_v<T, float>);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return JsonValue::String(value);
    } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
      return JsonValue::String(value.ToString());
    } else if constexpr (IsJsonOptional<T>::value) {
      if (value) return Write(*value, style);
      return style == JsonStyle::Flat ? Write(typename T::value_type{}, style) : JsonValue();
    } else if constexpr (IsJsonList<T>::value) {
      JsonValue array = JsonValue::Array();
      for (const auto& item : value) array.Append(Write(item, style));
      return array;
    } else if constexpr (IsJsonDictionary<T>::value) {
      JsonValue object = JsonValue::Object();
      for (const auto& [key, item] : value) object.Add(KeyText(key), Write(item, style));
      return object;
    } else {
      static_assert(IsJsonRecord<T>, "describe the record with BOOST_DESCRIBE_STRUCT");
      JsonValue object = JsonValue::Object();
      boost::mp11::mp_for_each<
          boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>>(
          [&](auto member) { object.Add(member.name, Write(value.*member.pointer, style)); });
      return object;
    }
  }

  /// Reads `json` into `value` in place; false with `error` set on a value of the wrong kind.
  template <class T>
  static bool Read(const JsonValue& json, T& value, JsonStyle style, std::string& error) {
    if (json.IsNull()) {
      if constexpr (IsJsonOptional<T>::value) value.reset();
      if constexpr (std::is_same_v<T, std::string>) value.clear();
      return true;  // null leaves the fresh value
    }
    if constexpr (std::is_same_v<T, bool>) {
      if (json.GetKind() != JsonValue::Kind::Bool) return Fail(error, "expected true or false");
      value = json.AsBool();
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      return ReadEnum(json, value, style, error);
    } else if constexpr (std::is_integral_v<T>) {
      return ReadInteger(json, value, error);
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.IsNumber()) return Fail(error, "expected a number");
      value = static_cast<T>(json.AsDouble());
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (json.GetKind() != JsonValue::Kind::String) return Fail(error, "expected a text");
      value = json.AsString();
      return true;
    } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
      auto parsed = json.GetKind() == JsonValue::Kind::String ? T::Parse(json.AsString()) : std::nullopt;
      if (!parsed) return Fail(error, "expected a date-time or time span text");
      value = *parsed;
      return true;
    } else if constexpr (IsJsonOptional<T>::value) {
      typename T::value_type inner{};
      if (!Read(json, inner, style, error)) return false;
      value = std::move(inner);
      return true;
    } else if constexpr (IsJsonList<T>::value) {
      return ReadVector(json, value, style, error);
    } else if constexpr (IsJsonDictionary<T>::value) {
      return ReadDictionary(json, value, style, error);
    } else {
      static_assert(IsJsonRecord<T>, "describe the record with BOOST_DESCRIBE_STRUCT");
      return ReadRecord(json, value, style, error);
    }
  }

 private:
  static bool Fail(std::string& error, std::string_view why) {
    error = why;
    return false;
  }

  template <class K>
  static std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
      return std::string(EnumName(key));
    } else if constexpr (std::is_integral_v<K>) {
      return std::to_string(key);
    } else {
      return std::string(key);
    }
  }

  /// The key read back; nothing for a name the key type does not know.
  template <class K>
  static std::optional<K> ParseKey(const std::string& text) {
    if constexpr (std::is_enum_v<K>) {
      return ParseEnum<K>(text);
    } else if constexpr (std::is_integral_v<K>) {
      char* end = nullptr;
      const long long number = std::strtoll(text.c_str(), &end, 10);
      if (text.empty() || *end != '\0') return std::nullopt;
      return static_cast<K>(number);
    } else {
      return K(text);
    }
  }

  template <class T>
  static bool ReadInteger(const JsonValue& json, T& value, std::string& error) {
    if (!json.IsNumber()) return Fail(error, "expected a whole number");
    if (json.GetKind() == JsonValue::Kind::Float) {
      const double number = json.AsDouble();
      if (std::trunc(number) != number || std::abs(number) > 9.0e15) return Fail(error, "expected a whole number");
      return ReadInteger(JsonValue::Integer(static_cast<std::int64_t>(number)), value, error);
    }
    const std::int64_t number = json.AsInteger();
    if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        (number > 0 &&
         static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
      return Fail(error, "number out of range");
    }
    value = static_cast<T>(number);
    return true;
  }

  template <class E>
  static bool ReadEnum(const JsonValue& json, E& value, JsonStyle style, std::string& error) {
    if (style == JsonStyle::General && json.GetKind() == JsonValue::Kind::String) {
      const auto parsed = ParseEnum<E>(json.AsString());
      if (!parsed) return Fail(error, "unknown value name");
      value = *parsed;
      return true;
    }
    long long number = 0;
    if (!ReadInteger(json, number, error)) return false;
    if (!IsEnumValue<E>(number)) return Fail(error, "no such value");
    value = static_cast<E>(number);
    return true;
  }

  template <class T>
  static bool ReadVector(const JsonValue& json, T& value, JsonStyle style, std::string& error) {
    if (json.GetKind() != JsonValue::Kind::Array) return Fail(error, "expected a list");
    T items;
    items.reserve(json.Items().size());
    for (const JsonValue& item : json.Items()) {
      typename T::value_type read{};
      if (!Read(item, read, style, error)) return false;
      items.push_back(std::move(read));
    }
    value = std::move(items);
    return true;
  }

  template <class K, class V>
  static bool ReadDictionary(const JsonValue& json, Dictionary<K, V>& value, JsonStyle style, std::string& error) {
    if (json.GetKind() != JsonValue::Kind::Object) return Fail(error, "expected an object");
    Dictionary<K, V> read = value;  // entries the text lacks are kept
    for (const JsonMember& member : json.Members()) {
      const std::optional<K> key = ParseKey<K>(member.Key);
      if (!key) continue;  // a key this build does not know
      V item{};
      if (!Read(member.Value, item, style, error)) return Fail(error, member.Key + ": " + error);
      read[*key] = std::move(item);
    }
    value = std::move(read);
    return true;
  }

  template <class T>
  static bool ReadRecord(const JsonValue& json, T& value, JsonStyle style, std::string& error) {
    if (json.GetKind() != JsonValue::Kind::Object) return Fail(error, "expected an object");
    bool ok = true;
    boost::mp11::mp_for_each<
        boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>>(
        [&](auto member) {
          const JsonValue* field = ok ? json.Find(member.name) : nullptr;
          if (field && !Read(*field, value.*member.pointer, style, error)) {
            error = std::string(member.name) + ": " + error;
            ok = false;
          }
        });
    return ok;
  }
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
