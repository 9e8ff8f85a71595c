#pragma once
/// A parsed JSON document, small enough to include anywhere. Objects keep their key order.
/// Text goes in and out through JsonText; records convert through Json and FlatJson.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Gearvolt {

struct JsonMember;

class JsonValue {
 public:
  enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

  JsonValue() = default;
  static JsonValue Bool(bool value);
  static JsonValue Integer(std::int64_t value);
  /// `single` numbers are written with the fewest digits that read back as the same float.
  static JsonValue Float(double value, bool single = false);
  static JsonValue String(std::string value);
  static JsonValue Array();
  static JsonValue Object();

  [[nodiscard]] Kind GetKind() const { return _kind; }
  [[nodiscard]] bool IsNull() const { return _kind == Kind::Null; }
  [[nodiscard]] bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Float; }
  [[nodiscard]] bool AsBool() const { return _bool; }
  [[nodiscard]] std::int64_t AsInteger() const { return _integer; }
  [[nodiscard]] double AsDouble() const { return _kind == Kind::Integer ? static_cast<double>(_integer) : _float; }
  [[nodiscard]] bool IsSingle() const { return _single; }
  [[nodiscard]] const std::string& AsString() const { return _string; }

  [[nodiscard]] const std::vector<JsonValue>& Items() const { return _items; }
  [[nodiscard]] const std::vector<JsonMember>& Members() const { return _members; }
  void Append(JsonValue item);
  /// Adds a key at the end; keys are not checked for repeats.
  void Add(std::string key, JsonValue value);
  /// The value of the first member called `key`, or null.
  [[nodiscard]] const JsonValue* Find(std::string_view key) const;

 private:
  Kind _kind = Kind::Null;
  bool _bool = false;
  bool _single = false;
  std::int64_t _integer = 0;
  double _float = 0.0;
  std::string _string;
  std::vector<JsonValue> _items;
  std::vector<JsonMember> _members;
};

struct JsonMember {
  std::string Key;
  JsonValue Value;
};

/// Text conversion; a static class.
class JsonText {
 public:
  JsonText() = delete;

  static constexpr int MaxDepth = 64;

  /// Compact text: no white space, members in order.
  static std::string Write(const JsonValue& value);
  /// Parses one JSON document. On malformed text (or nesting beyond MaxDepth) returns false
  /// and says why in `error`.
  static bool Parse(std::string_view text, JsonValue& out, std::string& error);
};

}  // namespace Gearvolt
