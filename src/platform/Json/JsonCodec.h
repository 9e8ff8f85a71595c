/*
 * Converts C++ values to JsonValue trees and back, picking a branch at compile time from the
 * value's type; lists, dictionaries, optionals and records recurse into their parts. Reading stops
 * at the first bad value, and each dictionary or record on the way out puts its key or field name
 * before the error, which yields a path such as "Stats: Speed: expected a number". The style
 * matters in just two places: how an absent optional is written and whether an enumeration may be
 * read from its name.
 */
#pragma once
/// The walk over a described record's fields that both JSON conventions share. Included
/// through Json.h; see there for what each convention writes.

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

// These traits are false by default and true only for the matching template, so Write and Read can
// choose a container branch without any registration.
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

// True for types described to Boost.Describe; the description has to be visible wherever the
// record is written or read.
template <class T>
constexpr bool IsJsonRecord = boost::describe::has_describe_members<T>::value;

/// The walk over a record's fields, in both directions; a static class.
class JsonCodec {
 public:
  JsonCodec() = delete;

  template <class T>
  static JsonValue Write(const T& value, JsonStyle style) {
    // The order of the branches matters: bool also counts as an integral type, so testing integers
    // first would write true as 1.
    if constexpr (std::is_same_v<T, JsonValue>) {
      return value;  // a document of its own, passed through whole
    } else if constexpr (std::is_same_v<T, bool>) {
      return JsonValue::Bool(value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      return JsonValue::Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      return JsonValue::Float(value, std::is_same_v<T, float>);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return JsonValue::String(value);
    } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
      return JsonValue::String(value.ToString());
    } else if constexpr (IsJsonOptional<T>::value) {
      if (value) return Write(*value, style);
      // In the flat style an absent number is written as 0 and an absent text as an empty one, so
      // it reads back as present. The general style writes null, which Read turns into an absent
      // optional again.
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
      // Reached by types that no branch above takes; one without a description stops the build
      // here with this message.
      static_assert(IsJsonRecord<T>, "describe the record with BOOST_DESCRIBE_STRUCT");
      JsonValue object = JsonValue::Object();
      // Calls the lambda once for each public member, inherited ones included; private fields are
      // neither written nor read.
      boost::mp11::mp_for_each<
          boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>>(
          [&](auto member) { object.Add(member.name, Write(value.*member.pointer, style)); });
      return object;
    }
  }

  /// Reads `json` into `value` in place; false with `error` set on a value of the wrong kind.
  template <class T>
  static bool Read(const JsonValue& json, T& value, JsonStyle style, std::string& error) {
    // Null is accepted for every type. Optionals and texts are emptied, but a number or list keeps
    // what it held, so a field at 7 stays 7 when ReadInto meets null. In a list, where items start
    // fresh, [1, null] reads as 1, 0.
    if (json.IsNull()) {
      if constexpr (IsJsonOptional<T>::value) value.reset();
      if constexpr (std::is_same_v<T, std::string>) value.clear();
      if constexpr (std::is_same_v<T, JsonValue>) value = json;
      return true;  // null leaves the fresh value
    }
    if constexpr (std::is_same_v<T, JsonValue>) {
      value = json;
      return true;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (json.GetKind() != JsonValue::Kind::Bool) return Fail(error, "expected true or false");
      value = json.AsBool();
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      return ReadEnum(json, value, style, error);
    } else if constexpr (std::is_integral_v<T>) {
      return ReadInteger(json, value, error);
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.IsNumber()) return Fail(error, "expected a number");
      const double number = json.AsDouble();
      // Checked before the cast, because converting a double beyond the target's range is
      // undefined: 1e39 is refused for a float, whose maximum is about 3.4e38.
      if (std::abs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
        return Fail(error, "number out of range");
      }
      value = static_cast<T>(number);
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (json.GetKind() != JsonValue::Kind::String) return Fail(error, "expected a text");
      value = json.AsString();
      return true;
    } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
      // A value that is not a text and a text that does not parse both end up as an empty result,
      // so one check covers them.
      auto parsed = json.GetKind() == JsonValue::Kind::String ? T::Parse(json.AsString()) : std::nullopt;
      if (!parsed) return Fail(error, "expected a date-time or time span text");
      value = *parsed;
      return true;
    } else if constexpr (IsJsonOptional<T>::value) {
      // The content starts fresh, so a record inside an optional is replaced whole, while a plain
      // record field is read over its current contents.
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
  // Returns false every time, so callers can set the error and leave in one statement.
  static bool Fail(std::string& error, std::string_view why) {
    error = why;
    return false;
  }

  template <class K>
  static std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
      // Keys are names in both styles, although enumeration values are written as numbers.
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
      // strtoll stops at the first character it cannot use, so "12x" is refused; an empty text
      // needs its own test because it leaves end on the terminator too.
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
      // Accepts 3.0 as 3 and refuses 2.5. The limit lies just under 2 to the power 53, up to which
      // a double holds every whole number exactly, and it also keeps the cast to 64 bits in range.
      // NaN fails the first comparison, as it differs from itself.
      if (std::trunc(number) != number || std::abs(number) > 9.0e15) return Fail(error, "expected a whole number");
      // Goes round once more as an integer, so the range check below covers both kinds.
      return ReadInteger(JsonValue::Integer(static_cast<std::int64_t>(number)), value, error);
    }
    const std::int64_t number = json.AsInteger();
    // The lower bound is compared as signed and the upper one as unsigned, since the largest
    // 64-bit unsigned value would turn into -1 if cast to signed. For an 8-bit unsigned field, -1
    // fails the first test and 300 the second.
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
    // In the flat style a text falls through to ReadInteger, which refuses it.
    if (style == JsonStyle::General && json.GetKind() == JsonValue::Kind::String) {
      const auto parsed = ParseEnum<E>(json.AsString());
      if (!parsed) return Fail(error, "unknown value name");
      value = *parsed;
      return true;
    }
    long long number = 0;
    // Read at full width first, so that a number too big for the enumeration's own type is checked
    // before the cast could cut it down to a valid one.
    if (!ReadInteger(json, number, error)) return false;
    if (!IsEnumValue<E>(number)) return Fail(error, "no such value");
    value = static_cast<E>(number);
    return true;
  }

  template <class T>
  static bool ReadVector(const JsonValue& json, T& value, JsonStyle style, std::string& error) {
    if (json.GetKind() != JsonValue::Kind::Array) return Fail(error, "expected a list");
    // Built aside, so a bad item leaves the old list untouched; a good list replaces the old one
    // rather than adding to it.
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
    // For example, a: 1, b: 2 read over with b: 5, c: 3 gives a: 1, b: 5, c: 3. Working on a copy
    // also means a failure changes nothing.
    Dictionary<K, V> read = value;  // entries the text lacks are kept
    for (const JsonMember& member : json.Members()) {
      const std::optional<K> key = ParseKey<K>(member.Key);
      // The value under such a key is not looked at, so one of the wrong kind there is no error.
      if (!key) continue;  // a key this build does not know
      // Starts fresh rather than from the existing entry, so a record under a known key is
      // replaced whole and fields the text lacks get their defaults.
      V item{};
      if (!Read(member.Value, item, style, error)) return Fail(error, member.Key + ": " + error);
      read[*key] = std::move(item);
    }
    value = std::move(read);
    return true;
  }

  // Writes straight into value, so after a failure the fields before the bad one are already
  // changed. The functions in Json.h therefore read into a separate object and hand it over only
  // on success; anyone calling Read directly needs the same care.
  template <class T>
  static bool ReadRecord(const JsonValue& json, T& value, JsonStyle style, std::string& error) {
    if (json.GetKind() != JsonValue::Kind::Object) return Fail(error, "expected an object");
    bool ok = true;
    boost::mp11::mp_for_each<
        boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>>(
        [&](auto member) {
          // mp_for_each cannot be left early, so once ok is false the remaining fields are
          // skipped, which preserves the first error. A field missing from the text gives no
          // pointer and keeps its value.
          const JsonValue* field = ok ? json.Find(member.name) : nullptr;
          if (field && !Read(*field, value.*member.pointer, style, error)) {
            error = std::string(member.name) + ": " + error;
            ok = false;
          }
        });
    return ok;
  }
};

}  // namespace Gearvolt
